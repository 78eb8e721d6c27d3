#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

// An icon made of one picture file per size, each read only when a size is
// first asked for. A window icon in four sizes otherwise costs the decoding
// of every file at start-up, also where nothing ever shows it.
namespace LazyFileIcon {

struct File
{
    QSize size;
    QString path;
};

QIcon make(const QList<File> &files);

} // namespace LazyFileIcon
