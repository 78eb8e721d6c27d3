/*
 * Reads, writes and moves files in the settings folder held in the shared sFilePath, which
 * MySettings sets before the first read. Each method catches every failure and passes it to
 * ErrorHook::reportOrRethrow with its name and the position reached, then answers empty text or
 * false. Writes first pass PortableWrites::admit, so in portable mode a file that is a link
 * leading outside "Data" is left as it is.
 */
#include "app/RWfiles.h"

#include "app/PortableWrites.h"
#include "app/TextFile.h"
#include "platform/ErrorHook.h"
#include "platform/Exceptions.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>

QString RWfiles::sFilePath;

namespace {

// The settings folder; an empty path must never mean the working directory.
QDir settingsFolder()
{
    // An empty path throws here, so SaveFile reports it at position 0 and returns false.
    if (RWfiles::sFilePath.isEmpty())
        throw IOException(QStringLiteral("The settings folder is unknown."));
    return QDir(RWfiles::sFilePath);
}

} // namespace

QString RWfiles::ReadFile(const QString &fileName)
{
    // FileExists is set before the refusal check and the read, so it stays true for an existing
    // file that gives no text.
    FileExists = false;
    qint64 position = 10;
    try {
        // Unlike SaveFile, an unknown folder is not reported: the empty text reads in MySettings
        // as an empty object.
        if (sFilePath.isEmpty())
            return QString();
        const QDir folder = settingsFolder();
        position = 20;
        const QFileInfo file(folder.filePath(fileName));
        if (!file.exists())
            return QString();
        FileExists = true;
        // Reported when it was refused; a second reading of the settings
        // (the first start's) says nothing new.
        if (RegularFile::wasRefused(file.filePath()))
            return QString();
        TextFile::Reader reader(file.filePath());
        position = 30;
        return reader.readAll();
    } catch (...) {
        ErrorHook::reportOrRethrow(QStringLiteral("RWfiles.ReadFile"), position);
        return QString();
    }
}

bool RWfiles::SaveFile(const QString &text, const QString &fileName, Asked asked)
{
    qint64 position = 0;
    try {
        const QDir folder = settingsFolder();
        position = 10;
        const QString path = folder.filePath(fileName);
        // Any value other than Asked::ByUser tells the user only the folder's first refusal.
        const PortableWrites::Notice notice = asked == Asked::ByUser ? PortableWrites::Notice::EachRefusal
                                                                     : PortableWrites::Notice::FirstOfTheFolder;
        if (!PortableWrites::admit(path, notice))
            return false;
        TextFile::Writer writer(path);
        position = 30;
        writer.writeAll(text);
        return true;
    } catch (...) {
        ErrorHook::reportOrRethrow(QStringLiteral("RWfiles.SaveFile"), position);
        return false;
    }
}

void RWfiles::MoveFileOld(const QString &oldFolderPath, const QString &newFolderPath, const QString &fileName)
{
    qint64 position = 0;
    try {
        // Neither folder may fall back to the working directory.
        if (oldFolderPath.isEmpty() || newFolderPath.isEmpty())
            throw IOException(QStringLiteral("A folder to move \"%1\" between is unknown.").arg(fileName));
        // The folder is joined without a separator, so it must end with one: "/a/b" and "x.ini"
        // give "/a/bx.ini".
        const QFileInfo oldFile(oldFolderPath + fileName);
        position = 10;
        const QDir newFolder(newFolderPath);
        position = 20;
        // A missing old file is no error; QFile::rename does not overwrite an existing target, so
        // that case throws.
        if (oldFile.exists() && !QFile::rename(oldFile.filePath(), newFolder.filePath(fileName)))
            throw IOException(QStringLiteral("Cannot move \"%1\" to \"%2\"").arg(oldFile.filePath(), newFolderPath));
    } catch (...) {
        ErrorHook::reportOrRethrow(QStringLiteral("RWfiles.MoveFileOld"), position);
    }
}
