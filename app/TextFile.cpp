#include "app/TextFile.h"

#include "platform/Exceptions.h"

#include <QStringDecoder>

#include <array>
#include <optional>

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

// The text in the encoding, or none when the bytes do not follow it: a
// replacement character or a lone surrogate would lose a byte for good at
// the next write.
std::optional<QString> decodeExactly(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    // The decoder reports no error for a byte left over at the end of
    // UTF-16, nor for a lone surrogate.
    if (encoding != QStringConverter::Utf8 && bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError() || !text.isValidUtf16())
        return std::nullopt;
    return text;
}

} // namespace

namespace TextFile {

QString decode(const QByteArray &bytes)
{
    // A mark whose encoding the text behind it does not follow was no mark.
    std::optional<QString> text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = decodeExactly(QStringConverter::Utf8, bytes.sliced(3));
    else if (bytes.startsWith("\xFF\xFE"))
        text = decodeExactly(QStringConverter::Utf16LE, bytes.sliced(2));
    else if (bytes.startsWith("\xFE\xFF"))
        text = decodeExactly(QStringConverter::Utf16BE, bytes.sliced(2));
    else
        text = decodeExactly(QStringConverter::Utf8, bytes);
    // One invalid sequence means another encoding wrote the file.
    return text ? *text : fromWindows1252(bytes);
}

Reader::Reader(const QString &path)
    : m_file(path)
{
}

QString Reader::readAll()
{
    return decode(readBytes());
}

QByteArray Reader::readBytes()
{
    return m_file.readAll();
}

Writer::Writer(const QString &path)
    : m_file(path)
{
    // Its reading was reported; a write would put the program's text in
    // the place of what the user keeps there.
    if (RegularFile::wasRefused(path))
        throw IOException(QStringLiteral("\"%1\" was not read, so it is not replaced.").arg(path));
    // The write would put a regular file in the place of a device or a
    // pipe that a link leads to; such a thing is not the program's.
    RegularFile::checkReplaceable(path);
    if (!m_file.open(QIODevice::WriteOnly))
        throw IOException(QStringLiteral("Cannot create \"%1\": %2").arg(path, m_file.errorString()));
}

void Writer::writeAll(const QString &text)
{
    writeBytes(text.toUtf8());
}

void Writer::writeBytes(const QByteArray &bytes)
{
    // A file the next start would refuse to read is worse than the old
    // one kept.
    RegularFile::checkReadableSize(m_file.fileName(), bytes.size());
    // Flushed apart: commit() puts a file in place even when its buffer
    // went to disk only in part (a full disk, a size limit).
    if (m_file.write(bytes) == bytes.size() && m_file.flush()) {
        // Judged again as it is put in place: the name may have been given
        // to something else while the text was written.
        RegularFile::checkReplaceable(m_file.fileName());
        if (m_file.commit())
            return;
    }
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
