#include "app/TextFile.h"

#include "platform/Exceptions.h"

#include <QStringDecoder>

#include <array>

namespace {

// Windows-1252 from 0x80 to 0x9F; every other byte is the Latin-1 code
// point of its value. The five bytes the code page leaves undefined stand
// for themselves, so that writing the text back keeps them.
constexpr std::array<char16_t, 32> kWindows1252From80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        const bool fromTable = byte >= 0x80 && byte < 0xA0;
        text[i] = fromTable ? QChar(kWindows1252From80.at(byte - 0x80)) : QChar(byte);
    }
    return text;
}

QString decodeWith(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

} // namespace

namespace TextFile {

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringConverter::Utf8, bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringConverter::Utf16LE, bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringConverter::Utf16BE, bytes.sliced(2));
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    // A replacement character would lose the byte for good at the next
    // write; one invalid sequence means another encoding wrote the file.
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

Reader::Reader(const QString &path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Cannot open \"%1\": %2").arg(path, m_file.errorString()));
}

QString Reader::readAll()
{
    return decode(readBytes());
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
