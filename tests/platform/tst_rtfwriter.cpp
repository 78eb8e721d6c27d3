/*
 * Checks RtfWriter::fromDocument by building small QTextDocuments, writing them and reading the
 * RTF back with RtfReading. RtfReading reports what a reader would see: the text, paragraph ends,
 * bold runs, fonts, sizes and colours. It also reports whether the file is ASCII, has balanced
 * braces and delimits every control word. documentOf builds each document in DejaVu Sans at 12
 * points, so 24 half points is the base size in the expectations. The table rows also list literal
 * pieces the RTF must contain, which pin down how backslashes, braces, non-ASCII and control
 * characters are escaped.
 */
#include "platform/RtfWriter.h"
#include "support/RtfReading.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

using Range = QPair<int, int>; // start, length
using FontRun = std::pair<QString, QString>; // family, text

// A document in one font at 12 points, with the given ranges bold.
std::unique_ptr<QTextDocument> documentOf(const QString &text, const QList<Range> &bold = {})
{
    // Returned through unique_ptr because QTextDocument is a QObject and can be neither copied nor
    // moved.
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QTextCursor cursor(document.get());
    cursor.insertText(text);
    for (const Range &range : bold) {
        cursor.setPosition(range.first);
        // Ranges are character positions in the text as inserted, where a newline counts as one
        // position, so offsets can be counted straight from the string.
        cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(format);
    }
    return document;
}

} // namespace

class TestRtfWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void table_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Range>>("bold");
        QTest::addColumn<QStringList>("written");  // pieces the RTF holds literally
        QTest::addColumn<QStringList>("boldRuns"); // as a reader finds them

        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600
        QTest::newRow("plain ASCII") << QStringLiteral("Hinge 1") << QList<Range>{}
                                     << QStringList{QStringLiteral("Hinge 1")} << QStringList{};
        // A backslash is put in front of each backslash, opening brace and closing brace.
        QTest::newRow("backslash and braces")
            << QStringLiteral("a\\b{c}d") << QList<Range>{} << QStringList{QStringLiteral("a\\\\b\\{c\\}d")}
            << QStringList{};
        // A name that looks like an RTF header is escaped like any other text, so it cannot open a
        // group.
        QTest::newRow("a literal RTF header as a name")
            << QStringLiteral("{\\rtf1 x}") << QList<Range>{} << QStringList{QStringLiteral("\\{\\\\rtf1 x\\}")}
            << QStringList{};
        QTest::newRow("e acute") << QString::fromUtf8("Acier tremp\xC3\xA9") << QList<Range>{}
                                 << QStringList{QStringLiteral("tremp\\u233?")} << QStringList{};
        QTest::newRow("euro, above the signed range")
            << QString::fromUtf8("5 \xE2\x82\xAC") << QList<Range>{} << QStringList{QStringLiteral("5 \\u8364?")}
            << QStringList{};
        // The emoji is written as two UTF-16 units. Each unit above 0x7FFF is written as its value
        // minus 65536, so both numbers are negative.
        QTest::newRow("emoji as a surrogate pair, negative numbers")
            << QStringLiteral("x") + emoji + QStringLiteral("y") << QList<Range>{}
            << QStringList{QStringLiteral("x\\u-10179?\\u-8704?y")} << QStringList{};
        QTest::newRow("unit above 0x7FFF, below the surrogates")
            << QString(QChar(0xFB01)) << QList<Range>{} << QStringList{QStringLiteral("\\u-1279?")} << QStringList{};
        // A TAB becomes \tab followed by a space. The space ends the control word and is not part
        // of the text.
        QTest::newRow("TABs") << QStringLiteral("D1\t=\t2 mm") << QList<Range>{}
                              << QStringList{QStringLiteral("D1\\tab =\\tab 2 mm")} << QStringList{};
        QTest::newRow("control characters escaped")
            << QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0x7F) << QList<Range>{}
            << QStringList{QStringLiteral("a\\u1?b\\u127?")} << QStringList{};
        // QChar::LineSeparator, a break inside a paragraph, becomes \line rather than a paragraph
        // end.
        QTest::newRow("line break inside a paragraph")
            << QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b") << QList<Range>{}
            << QStringList{QStringLiteral("a\\line b")} << QStringList{};
        // The offsets are Material: at 0 with length 9, Input: at 16 with length 6 and Results: at
        // 39 with length 8. The second Material:, at 23, stays plain, so exactly three bold runs
        // are found.
        QTest::newRow("bold titles, first occurrence")
            << QStringLiteral("Material:\nSteel\nInput:\nMaterial: again\nResults:\n")
            << QList<Range>{{0, 9}, {16, 6}, {39, 8}} << QStringList{QStringLiteral("\\b Material:")}
            << QStringList{QStringLiteral("Material:"), QStringLiteral("Input:"), QStringLiteral("Results:")};
        // After the bold run the writer restores font 0, size 24, colour 1 and \b0. The doubled
        // space is \b0's delimiter followed by the text's own space.
        QTest::newRow("bold in the middle of a line")
            << QStringLiteral("one two three") << QList<Range>{{4, 3}}
            << QStringList{QStringLiteral("\\b two\\f0 \\fs24 \\cf1 \\b0  three")} << QStringList{QStringLiteral("two")};
        QTest::newRow("bold non-ASCII") << QString::fromUtf8("R\xC3\xA9sultats:") << QList<Range>{{0, 10}}
                                        << QStringList{QStringLiteral("\\b R\\u233?sultats:")}
                                        << QStringList{QString::fromUtf8("R\xC3\xA9sultats:")};
        // Each newline is one paragraph end, empty paragraphs included, so this row expects four.
        QTest::newRow("empty paragraphs kept")
            << QStringLiteral("a\n\n\nb\n") << QList<Range>{} << QStringList{} << QStringList{};
        // An empty document gives no text and no paragraph end, yet it must still be a valid file
        // with balanced braces.
        QTest::newRow("empty document") << QString() << QList<Range>{} << QStringList{} << QStringList{};
    }

    // What a reader finds is the text, paragraph for paragraph, with the
    // bold runs; the file stays pure ASCII, balanced and strictly delimited.
    void table()
    {
        QFETCH(QString, text);
        QFETCH(QList<Range>, bold);
        QFETCH(QStringList, written);
        QFETCH(QStringList, boldRuns);

        const auto document = documentOf(text, bold);
        const QString rtf = RtfWriter::fromDocument(*document);
        const RtfReading read = RtfReading::read(rtf);

        // Every file begins with the RTF header group followed by a space.
        QVERIFY(rtf.startsWith(QStringLiteral("{\\rtf1 ")));
        QVERIFY2(read.asciiOnly, qPrintable(rtf));
        QVERIFY2(read.bracesBalanced, qPrintable(rtf));
        // undelimitedWords lists control words that run into the text after them, and it must be
        // empty.
        QVERIFY2(read.undelimitedWords.isEmpty(), qPrintable(read.undelimitedWords.join(u' ')));
        QCOMPARE(read.text, text);
        // There is one paragraph end for each newline in the source text.
        QCOMPARE(read.paragraphEnds, text.count(QLatin1Char('\n')));
        QCOMPARE(read.boldRuns, boldRuns);
        // The literal pieces pin down the escaping exactly, beyond what a reader's decoded text
        // shows.
        for (const QString &piece : written)
            QVERIFY2(rtf.contains(piece), qPrintable(piece + QStringLiteral(" not in\n") + rtf));
    }

    // The font table names the document's font first; a run in another
    // font and size gets an entry of its own and its size in half points.
    void fontsAndSizes()
    {
        auto document = documentOf(QStringLiteral("body small"));
        QTextCursor cursor(document.get());
        cursor.setPosition(5);
        // Positions 5 to 10 select "small".
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("Liberation Mono")});
        format.setFontPointSize(9);
        cursor.mergeCharFormat(format);

        const RtfReading read = RtfReading::read(RtfWriter::fromDocument(*document));
        // The document's font is entry 0 of the font table, and the run's family is added after
        // it.
        QCOMPARE(read.fonts, (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono")}));
        // Sizes are in half points: 12 points gives 24, and the 9-point run gives 18.
        QCOMPARE(read.fontSizes, (QList<int>{24, 24, 18}));
        QCOMPARE(read.text, QStringLiteral("body small"));
    }

    void eachRunNamesItsFont_data()
    {
        QTest::addColumn<QList<FontRun>>("runs"); // an empty family: the document's font
        const QString mono = QStringLiteral("Liberation Mono");
        const QString serif = QStringLiteral("Liberation Serif");
        QTest::newRow("the document's font alone") << QList<FontRun>{{QString(), QStringLiteral("body")}};
        QTest::newRow("another family between")
            << QList<FontRun>{{QString(), QStringLiteral("body ")}, {mono, QStringLiteral("small")},
                              {QString(), QStringLiteral(" again")}};
        QTest::newRow("two other families, one first")
            << QList<FontRun>{{serif, QStringLiteral("serif ")}, {QString(), QStringLiteral("body\n")},
                              {mono, QStringLiteral("mono")}, {serif, QStringLiteral(" serif")}};
    }

    // The font a reader gives each run is the one the text has: the run's
    // number names that family in the font table.
    void eachRunNamesItsFont()
    {
        QFETCH(QList<FontRun>, runs);
        auto document = documentOf(QString());
        QTextCursor cursor(document.get());
        QList<FontRun> expected;
        for (const FontRun &run : runs) {
            QTextCharFormat format;
            if (!run.first.isEmpty())
                format.setFontFamilies({run.first});
            cursor.insertText(run.second, format);
            // An empty family leaves the format without one, so the run falls back to the
            // document's font, DejaVu Sans.
            expected.append({run.first.isEmpty() ? QStringLiteral("DejaVu Sans") : run.first, run.second});
        }

        const QString rtf = RtfWriter::fromDocument(*document);
        // fontRuns pairs each run's text with the family that its font number resolves to in the
        // table. A wrong number would show up here as the wrong family.
        QCOMPARE(RtfReading::read(rtf).fontRuns, expected);
    }

    // A family name is plain text: a TAB or a line separator in it stays in
    // the font table's name and puts no break into the text a reader shows.
    void fontNamesArePlainText_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("TAB") << QStringLiteral("Odd\tSans");
        QTest::newRow("line separator") << QStringLiteral("Odd") + QChar(QChar::LineSeparator) + QStringLiteral("Sans");
    }

    void fontNamesArePlainText()
    {
        QFETCH(QString, family);
        auto document = documentOf(QStringLiteral("body"));
        // Setting the default font after the text is inserted gives the whole body the odd family,
        // so it is the only entry in the font table.
        document->setDefaultFont(QFont(family, 12));

        const QString rtf = RtfWriter::fromDocument(*document);
        const RtfReading read = RtfReading::read(rtf);
        // The text is still just "body": a break produced from the family name would show up here.
        QCOMPARE(read.text, QStringLiteral("body"));
        QCOMPARE(read.fonts, QStringList{family});
        QVERIFY2(read.asciiOnly, qPrintable(rtf));
        QVERIFY2(read.undelimitedWords.isEmpty(), qPrintable(read.undelimitedWords.join(u' ')));
    }

    // Colours shown on the screen (dark mode, a pasted colour) never reach
    // the file: the text is black.
    void textIsBlack()
    {
        auto document = documentOf(QStringLiteral("red text"));
        QTextCursor cursor(document.get());
        cursor.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setForeground(QColor(255, 0, 0));
        format.setBackground(QColor(5, 5, 5));
        // Foreground and background colours are set on all the text; the writer must ignore both.
        cursor.mergeCharFormat(format);

        const RtfReading read = RtfReading::read(RtfWriter::fromDocument(*document));
        // The table holds an empty default entry and then black, which makes black colour 1.
        QCOMPARE(read.colourTable, QStringLiteral(";\\red0 \\green0 \\blue0 ;"));
        // Both colour references name entry 1, the black one.
        QCOMPARE(read.colours, (QList<int>{1, 1}));
    }

    // The program's texts end their lines with CR LF; each ends one
    // paragraph, not two.
    void crLfEndsOneParagraph()
    {
        const auto document = documentOf(QStringLiteral("Material:\r\nSteel\r\n"));
        const RtfReading read = RtfReading::read(RtfWriter::fromDocument(*document));
        // Each CR LF pair comes back as one newline and one paragraph end.
        QCOMPARE(read.text, QStringLiteral("Material:\nSteel\n"));
        QCOMPARE(read.paragraphEnds, 2);
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
