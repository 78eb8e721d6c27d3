#include "app/PortableWrites.h"

#include "app/LanguageCode.h"
#include "platform/CautionHook.h"
#include "platform/LocalisedConstant.h"

#include <QDir>
#include <QFileInfo>

ARVELO_LOCALISED(PortableWrites, kLeadsOutside,
                 "Arvelo writes only inside its folder \"Data\". This file there is a link to a place outside the "
                 "folder, so Arvelo has left it as it is:")

namespace {

struct State
{
    QString folder;
    // The folder whose refusal the user has been told of.
    QString reportedFor;
};

State &state()
{
    static State current;
    return current;
}

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A folder's path with one final "/", so that "Data2" is not taken for a
// file inside "Data".
QString asFolderPrefix(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The resolved path of the file a write of the path replaces; empty when its
// folder does not exist. QSaveFile follows a chain of links to its end,
// whether a file is there or not, and replaces the link itself only when the
// chain does not end within 128 steps; the same is done here.
QString landingPlace(const QString &path)
{
    QFileInfo file(path);
    int depth = 128;
    while (--depth > 0 && file.isSymLink())
        file.setFile(file.symLinkTarget());
    if (depth == 0)
        file.setFile(path);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QString();
    return asFolderPrefix(folder) + file.fileName();
}

} // namespace

void PortableWrites::setFolder(const QString &folder)
{
    state().folder = folder;
}

bool PortableWrites::allows(const QString &path)
{
    const QString &folder = state().folder;
    if (folder.isEmpty() || !cleanAbsolute(path).startsWith(asFolderPrefix(cleanAbsolute(folder))))
        return true;
    // A place that cannot be resolved is not known to lie inside.
    const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
    const QString place = landingPlace(path);
    return !resolvedFolder.isEmpty() && !place.isEmpty() && place.startsWith(asFolderPrefix(resolvedFolder));
}

bool PortableWrites::admit(const QString &path, Notice notice)
{
    if (allows(path))
        return true;
    State &current = state();
    if (notice == Notice::EachRefusal || current.reportedFor != current.folder) {
        current.reportedFor = current.folder;
        CautionHook::show(kLeadsOutside(LanguageCode::current()) + QStringLiteral("\n\n")
                          + QDir::toNativeSeparators(QDir::cleanPath(path)));
    }
    return false;
}
