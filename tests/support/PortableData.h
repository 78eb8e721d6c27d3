#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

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

} // namespace PortableData
