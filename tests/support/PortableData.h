#pragma once

#include "support/FakeMachine.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A portable folder "Data" that came from someone else: its files may be
// links to anywhere, and a write by name that a link would lead out of the
// folder is refused with a notice.
namespace PortableData {

// The notice of a refused write to the file at path, word for word.
inline QString refusalOf(const QString &path)
{
    return QStringLiteral("Arvelo writes only inside its folder \"Data\". This file there is a link to a place "
                          "outside the folder, so Arvelo has left it as it is:\n\n")
        + path;
}

// Makes a link at linkPath to targetPath, written relative to the link's
// folder as an archive carries it, the folder made first; false when
// either cannot be made.
inline bool link(const QString &linkPath, const QString &targetPath)
{
    const QFileInfo entry(linkPath);
    return QDir().mkpath(entry.path()) && QFile::link(entry.dir().relativeFilePath(targetPath), linkPath);
}

// A temporary folder that stands for the machine's root while it lives: the
// program lies in its "opt/arvelo" on a fake machine, and the per-user data
// folder (XDG_DATA_HOME) is the folder given, relative to it. Neither
// exists until a test makes it. At the end XDG_DATA_HOME is put back as it
// was, or unset where it was not set.
class Root
{
public:
    explicit Root(const QString &dataHome)
    {
        if (qEnvironmentVariableIsSet("XDG_DATA_HOME"))
            m_dataHomeBefore = qgetenv("XDG_DATA_HOME");
        machine.folder = appFolder();
        qputenv("XDG_DATA_HOME", at(dataHome).toUtf8());
    }
    ~Root()
    {
        if (m_dataHomeBefore)
            qputenv("XDG_DATA_HOME", *m_dataHomeBefore);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    Root(const Root &) = delete;
    Root &operator=(const Root &) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString at(const QString &relative) const { return m_folder.filePath(relative); }
    QString appFolder() const { return at(QStringLiteral("opt/arvelo")); }

    FakeMachine machine;

private:
    QTemporaryDir m_folder;
    std::optional<QByteArray> m_dataHomeBefore;
};

} // namespace PortableData
