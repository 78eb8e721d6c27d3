#include "app/TextFile.h"

#include "platform/Exceptions.h"

#include <QFile>
#include <QSaveFile>

namespace TextFile {

QString read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    return QString::fromUtf8(bytes);
}

void write(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IOException(QStringLiteral("Cannot create \"%1\": %2").arg(path, file.errorString()));
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw IOException(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
}

} // namespace TextFile
