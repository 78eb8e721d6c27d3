#include "app/FileIconsByName.h"

#include <QFileInfo>
#include <QIcon>

QIcon FileIconsByName::icon(const QFileInfo &info) const
{
    if (info.isDir())
        return icon(info.isRoot() ? Drive : Folder);
    if (!info.isFile())
        return icon(File);
    const QMimeType type = typeByName(info);
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(File)));
}

QString FileIconsByName::type(const QFileInfo &info) const
{
    // Qt's own words for a folder, a drive or a link that leads nowhere:
    // only for a file does Qt look inside.
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType type = typeByName(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

QMimeType FileIconsByName::typeByName(const QFileInfo &file) const
{
    // The name alone: asked about the file itself, the database opens it.
    const QList<QMimeType> types = m_types.mimeTypesForFileName(file.fileName());
    return types.isEmpty() ? m_types.mimeTypeForName(QStringLiteral("application/octet-stream")) : types.first();
}
