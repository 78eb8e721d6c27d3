// The RTF writer over any styled text: runs of any characters (lone
// surrogates, control characters, braces and backslashes included), bold or
// not, in fonts of any name and size, across paragraphs.
//
// The document is pure ASCII with balanced braces and every control word
// delimited, and a reader of RTF finds in it exactly the text of the
// document, paragraph by paragraph, and every font by its name.

#include "platform/RtfWriter.h"

#include "fuzz/FuzzCheck.h"
#include "support/RtfReading.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

namespace {

// Fonts need the application object; the offscreen platform serves.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

QString runText(FuzzedDataProvider &data)
{
    if (data.ConsumeBool()) {
        const std::string utf8 = data.ConsumeRandomLengthString(64);
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }
    // Any UTF-16 units, lone surrogates and control characters among them.
    QString text;
    const int length = data.ConsumeIntegralInRange(0, 16);
    for (int i = 0; i < length; ++i)
        text += QChar(data.ConsumeIntegral<char16_t>());
    return text;
}

QString family(FuzzedDataProvider &data)
{
    static const QStringList names{QStringLiteral("DejaVu Sans"), QStringLiteral("Courier"),
                                   QStringLiteral("Brace{d}"), QStringLiteral("semi;colon"),
                                   QStringLiteral("back\\slash"), QStringLiteral("Ünïcode \u2603"),
                                   QString()};
    if (data.ConsumeBool())
        return names.at(data.ConsumeIntegralInRange<qsizetype>(0, names.size() - 1));
    const std::string raw = data.ConsumeRandomLengthString(12);
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

QTextCharFormat format(FuzzedDataProvider &data)
{
    QTextCharFormat format;
    format.setFontFamilies({family(data)});
    format.setFontWeight(data.ConsumeBool() ? QFont::Bold : QFont::Normal);
    if (data.ConsumeBool())
        format.setFontPointSize(data.ConsumeFloatingPointInRange(0.5, 400.0));
    else if (data.ConsumeBool())
        format.setProperty(QTextFormat::FontPixelSize, data.ConsumeIntegralInRange(1, 500));
    return format;
}

// The document's text as a reader of its RTF sees it: paragraphs ended by
// a line feed (all but the last).
QString expectedText(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks.append(block.text());
    return blocks.join(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    ensureApplication();
    FuzzedDataProvider data(bytes, size);
    QTextDocument document;
    QTextCursor cursor(&document);
    const int runs = data.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < runs && data.remaining_bytes() > 0; ++i) {
        if (i > 0 && data.ConsumeIntegralInRange(0, 3) == 0)
            cursor.insertBlock();
        cursor.insertText(runText(data), format(data));
    }

    const QString rtf = RtfWriter::fromDocument(document);
    const RtfReading reading = RtfReading::read(rtf);
    FUZZ_CHECK(reading.asciiOnly, rtf);
    FUZZ_CHECK(reading.bracesBalanced, rtf);
    FUZZ_CHECK(reading.undelimitedWords.isEmpty(), reading.undelimitedWords.join(QLatin1Char(' ')) + QLatin1Char('\n') + rtf);
    const QString expected = expectedText(document);
    FUZZ_CHECK(reading.text == expected, QStringLiteral("read back: %1\nexpected:  %2\n%3")
                                             .arg(QString::fromLatin1(reading.text.toUtf8().toHex(' ')),
                                                  QString::fromLatin1(expected.toUtf8().toHex(' ')), rtf));
    FUZZ_CHECK(reading.paragraphEnds == document.blockCount() - 1, rtf);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QString name = it.fragment().charFormat().font().resolve(document.defaultFont()).family();
            FUZZ_CHECK(reading.fonts.contains(QString(name).remove(QLatin1Char(';'))), name + QLatin1Char('\n') + rtf);
        }
    }
    return 0;
}
