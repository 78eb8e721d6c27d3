#include "app/TextFile.h"

#include "platform/Exceptions.h"

namespace TextFile {

Reader::Reader(const QString &path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Cannot open \"%1\": %2").arg(path, m_file.errorString()));
}

QString Reader::readAll()
{
    // fromUtf8 skips a leading byte-order mark.
    return QString::fromUtf8(readBytes());
}

QByteArray Reader::readBytes()
{
    const QByteArray bytes = m_file.readAll();
    if (m_file.error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Cannot read \"%1\": %2").arg(m_file.fileName(), m_file.errorString()));
    m_file.close();
    return bytes;
}

Writer::Writer(const QString &path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw IOException(QStringLiteral("Cannot create \"%1\": %2").arg(path, m_file.errorString()));
}

void Writer::writeAll(const QString &text)
{
    writeBytes(text.toUtf8());
}

void Writer::writeBytes(const QByteArray &bytes)
{
    // Flushed apart: commit() puts a file in place even when its buffer
    // went to disk only in part (a full disk, a size limit).
    if (m_file.write(bytes) != bytes.size() || !m_file.flush() || !m_file.commit())
        throw IOException(QStringLiteral("Cannot write \"%1\": %2").arg(m_file.fileName(), m_file.errorString()));
}

QString read(const QString &path)
{
    return Reader(path).readAll();
}

void write(const QString &path, const QString &text)
{
    Writer(path).writeAll(text);
}

void copy(const QString &from, const QString &to)
{
    const QByteArray bytes = Reader(from).readBytes();
    Writer(to).writeBytes(bytes);
}

} // namespace TextFile
