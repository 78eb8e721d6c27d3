#include "platform/Exceptions.h"
#include "windows/base/MaterialsList.h"

#include <QtTest>

namespace {

// The locales are passed explicitly, so results do not depend on the machine's settings: kPoint
// writes 70.3 with a decimal point and kComma writes 70,3 with a decimal comma.
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::German, QLocale::Germany);

// Collects one field of every material line and skips the header at index 0. value(field) gives an
// empty string where a line has fewer fields, so a short line still adds an entry and the result
// has one entry per material.
QStringList column(const QString &list, qsizetype field)
{
    QStringList values;
    const QStringList lines = MaterialsList::splitLines(list);
    for (qsizetype i = 1; i < lines.size(); ++i)
        values.append(MaterialsList::splitFields(lines.at(i)).value(field));
    return values;
}

} // namespace

class TestMaterialsList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The built-in list is one header plus sixteen materials: 17 lines joined by line ends, with
    // no trailing line end and no empty line, so splitLines yields no blank entries. The header
    // has seven fields and every material has exactly six, so each material line is already
    // complete.
    void builtInListIsSixteenCompleteMaterials()
    {
        const QString list = MaterialsList::defaultList();
        QVERIFY(!list.endsWith(MaterialsList::lineEnd()));
        QVERIFY(!list.contains(QStringLiteral("\r\n\r\n")));
        const QStringList lines = MaterialsList::splitLines(list);
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.first(), QStringLiteral("Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],"
                                              "Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!"));
        for (qsizetype i = 1; i < lines.size(); ++i)
            QVERIFY2(MaterialsList::splitFields(lines.at(i)).size() == 6, qPrintable(lines.at(i)));
        QCOMPARE(lines.at(1), QStringLiteral("Aluminum,5052-H32 HV=68,70.3,193,10200,28000"));
        QCOMPARE(lines.at(16), QStringLiteral("Tool Steel,AISI 440C HV=620,200,1900,29000,275570"));
        // Nothing to clean up or complete: the built-in list is never written back.
        QString copy = list;
        QVERIFY(!MaterialsList::cleanUp(copy));
    }

    // The Dutch built-in list differs from the English one only in the name column. The sixteen
    // names are replaced one for one in the same order, while codes, values and header match field
    // by field. builtInList picks it only for "nl"; any other language, German and the empty
    // string included, gets the English list.
    void dutchNamesReplaceInOrder()
    {
        const QString dutch = MaterialsList::defaultListNL();
        const QStringList names{
            "Aluminium", "Aluminium", "Aluminium", "Aluminium", "Aluminium", "Aluminium",
            "Silicon Carbide", "Silicon Nitride", "RVS", "RVS", "RVS",
            "Staal S235", "Staal S275", "Staal S355", "Gereedschapsstaal", "Gereedschapsstaal"};
        QCOMPARE(column(dutch, 0), names);
        // Codes, values and the header stay as they are.
        for (qsizetype field = 1; field < 6; ++field)
            QCOMPARE(column(dutch, field), column(MaterialsList::defaultList(), field));
        QCOMPARE(MaterialsList::splitLines(dutch).first(), MaterialsList::splitLines(MaterialsList::defaultList()).first());
        QCOMPARE(MaterialsList::builtInList(QStringLiteral("nl")), dutch);
        QCOMPARE(MaterialsList::builtInList(QStringLiteral("de")), MaterialsList::defaultList());
        QCOMPARE(MaterialsList::builtInList(QString()), MaterialsList::defaultList());
    }

    // Each row holds the input text, the text cleanUp should leave in place, and whether cleanUp
    // reports a change. Every line end becomes CR LF, a run of line ends shrinks to one, and
    // trailing line ends go. A leading run keeps one CR LF, so "\r\n\r\nH" keeps an empty first
    // line.
    void cleanUp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<bool>("changed");
        QTest::newRow("clean") << "H\r\nA\r\nB" << "H\r\nA\r\nB" << false;
        QTest::newRow("trailing line end") << "H\r\nA\r\n" << "H\r\nA" << true;
        QTest::newRow("trailing run") << "H\r\nA\r\n\r\n\r\n" << "H\r\nA" << true;
        QTest::newRow("doubled") << "H\r\nA\r\n\r\nB" << "H\r\nA\r\nB" << true;
        QTest::newRow("run of five") << "H\r\n\r\n\r\n\r\n\r\nA" << "H\r\nA" << true;
        QTest::newRow("two at the start keep one") << "\r\n\r\nH\r\nA" << "\r\nH\r\nA" << true;
        QTest::newRow("one at the start stays") << "\r\nH\r\nA" << "\r\nH\r\nA" << false;
        // Text of nothing but line ends becomes empty, not a single line end, unlike a leading run
        // that comes before a header.
        QTest::newRow("only line ends") << "\r\n\r\n\r\n" << "" << true;
        QTest::newRow("LF only") << "H\nA\nB\n" << "H\r\nA\r\nB" << true;
        QTest::newRow("CR only") << "H\rA\rB" << "H\r\nA\r\nB" << true;
        QTest::newRow("mixed") << "H\r\nA\nB\r" << "H\r\nA\r\nB" << true;
        // LF followed by CR counts as two separate line ends, not one reversed pair, so the run of
        // two shrinks to one CR LF.
        QTest::newRow("LF CR is two line ends") << "H\n\rA" << "H\r\nA" << true;
        QTest::newRow("header only") << "H" << "H" << false;
        QTest::newRow("header and line end") << "H\r\n" << "H" << true;
        // Empty text needs no change, so cleanUp returns false and the string stays empty.
        QTest::newRow("empty") << "" << "" << false;
    }

    // cleanUp changes its argument in place and returns whether it changed it, so the test
    // compares both the return value and the text.
    void cleanUp()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QFETCH(bool, changed);
        QCOMPARE(MaterialsList::cleanUp(text), changed);
        QCOMPARE(text, cleaned);
    }

    // An empty string gives no lines at all, not one empty line. A leading CR LF gives an empty
    // first entry, which then sits where the header would.
    void splitLines()
    {
        QCOMPARE(MaterialsList::splitLines(QString()), QStringList());
        QCOMPARE(MaterialsList::splitLines(QStringLiteral("H")), QStringList{"H"});
        QCOMPARE(MaterialsList::splitLines(QStringLiteral("\r\nH")), (QStringList{"", "H"}));
    }

    // A line counts as complete from six fields on. 70 GPa gives 10152 ksi and 260 MPa gives 37709
    // psi, a factor near 145.04 with the fraction dropped (70 × 145.04 ≈ 10152.6). −1 gives −145,
    // so the fraction is dropped toward zero. A five-field line keeps its own ksi, such as 10150,
    // and only gains the psi.
    void completion_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("completed"); // empty: out of bounds; "-": invalid argument
        QTest::newRow("four fields")
            << "Aluminum,6082-T6 HV=99,70,260" << "Aluminum,6082-T6 HV=99,70,260,10152,37709";
        QTest::newRow("four fields, whole value converted")
            << "Aluminum,5052-H32 HV=68,70.3,193" << "Aluminum,5052-H32 HV=68,70.3,193,10196,27992";
        QTest::newRow("five fields get their psi only")
            << "Aluminum,6082-T6 HV=99,70,260,10150" << "Aluminum,6082-T6 HV=99,70,260,10150,37709";
        QTest::newRow("six fields stay") << "A,c,70,260,1,2" << "A,c,70,260,1,2";
        QTest::newRow("seven fields stay") << "A,c,70,260,1,2,note" << "A,c,70,260,1,2,note";
        QTest::newRow("negative value") << "A,c,-1,0" << "A,c,-1,0,-145,0";
        QTest::newRow("empty values are no numbers") << "A,c,," << "-";
        QTest::newRow("letters are no numbers") << "A,c,70,abc" << "-";
        QTest::newRow("a unit is no number") << "A,c,70 GPa,200" << "-";
        QTest::newRow("an infinity is no number") << "A,c,inf,200" << "-";
        // The kept ksi is still checked as a number although only the psi is computed, so a
        // non-number there fails the whole line.
        QTest::newRow("kept ksi no number") << "A,c,70,260,x" << "-";
        // Fewer than four fields leave no stress to convert, which gives an out-of-bounds error
        // rather than an invalid argument.
        QTest::newRow("three fields") << "Aluminum,6082-T6 HV=99,70" << "";
        QTest::newRow("two fields") << "Aluminum,6082-T6 HV=99" << "";
        QTest::newRow("one field") << "Aluminum" << "";
    }

    void completion()
    {
        QFETCH(QString, line);
        QFETCH(QString, completed);
        const QStringList fields = MaterialsList::splitFields(line);
        // For every row, isComplete must match a plain count of at least six fields, lines that
        // cannot be completed included.
        QCOMPARE(MaterialsList::isComplete(line), fields.size() >= 6);
        if (completed.isEmpty())
            QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, MaterialsList::completedFields(fields));
        else if (completed == QStringLiteral("-"))
            QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, MaterialsList::completedFields(fields));
        else
            QCOMPARE(MaterialsList::completedFields(fields).join(QLatin1Char(',')), completed);
    }

    // Results too large for a 64-bit whole number are refused. 1e17 times about 145 is about
    // 1.45e19, past the signed 64-bit limit of about 9.22e18, while 1e15 gives about 1.45e17 and
    // is written out in full with no exponent. 1e400 does not even fit a double.
    void imperialBeyondAnyNumberIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, MaterialsList::toImperial(QStringLiteral("1e400")));
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, MaterialsList::toImperial(QStringLiteral("1e17")));
        QCOMPARE(MaterialsList::toImperial(QStringLiteral("1e15")), QStringLiteral("145037737730209248"));
    }

    // localeNumber reads a number written with a decimal point and writes it in the given locale,
    // with at most seven decimals, no digit grouping and no trailing zeros. Reading stops at the
    // first character that cannot continue the number, so "70.3 GPa" gives 70.3 and "70,3" gives
    // 70 even under the comma locale. Text with no number gives 0.
    void localeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("whole") << "193" << "193" << "193";
        QTest::newRow("fraction") << "68.9" << "68.9" << "68,9";
        QTest::newRow("no grouping") << "10200" << "10200" << "10200";
        QTest::newRow("large, no grouping") << "1234567.5" << "1234567.5" << "1234567,5";
        QTest::newRow("seven decimals, rounded") << "0.123456789" << "0.1234568" << "0,1234568";
        // 1.99999999 rounded to seven decimals is 2.0000000; with the zeros dropped, a whole 2
        // remains with no separator.
        QTest::newRow("rounds up to whole") << "1.99999999" << "2" << "2";
        QTest::newRow("trailing zeros dropped") << "70.300" << "70.3" << "70,3";
        QTest::newRow("reading ends with the number") << "70.3 GPa" << "70.3" << "70,3";
        QTest::newRow("comma ends the reading") << "70,3" << "70" << "70";
        QTest::newRow("no number") << "abc" << "0" << "0";
        QTest::newRow("negative") << "-2.5" << "-2.5" << "-2,5";
    }

    void localeNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        QCOMPARE(MaterialsList::localeNumber(text, kPoint), point);
        QCOMPARE(MaterialsList::localeNumber(text, kComma), comma);
    }

    // cells builds one list row with exactly the given number of columns. Six columns show all six
    // fields whatever the unit. Four columns show name, code and either the metric pair (fields 2
    // and 3) or the imperial pair (fields 4 and 5). Numbers follow the locale, so 70.3 becomes
    // 70,3 under kComma.
    void cells_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QStringList>("cells");
        const QString line = QStringLiteral("Aluminum,5052-H32 HV=68,70.3,193,10200,28000");
        QTest::newRow("six columns") << line << 6 << true
                                     << QStringList{"Aluminum", "5052-H32 HV=68", "70,3", "193", "10200", "28000"};
        QTest::newRow("six columns, units aside") << line << 6 << false
                                                  << QStringList{"Aluminum", "5052-H32 HV=68", "70,3", "193", "10200", "28000"};
        QTest::newRow("four columns, metric") << line << 4 << true
                                              << QStringList{"Aluminum", "5052-H32 HV=68", "70,3", "193"};
        QTest::newRow("four columns, imperial") << line << 4 << false
                                                << QStringList{"Aluminum", "5052-H32 HV=68", "10200", "28000"};
        // Missing fields become empty cells, so a short line still fills a full row.
        QTest::newRow("short line keeps its row") << "Aluminum,x,70" << 6 << true
                                                  << QStringList{"Aluminum", "x", "70", "", "", ""};
        QTest::newRow("short line, imperial") << "Aluminum" << 4 << false << QStringList{"Aluminum", "", "", ""};
        QTest::newRow("further fields unseen") << "A,c,1,2,3,4,5" << 6 << true << QStringList{"A", "c", "1", "2", "3", "4"};
        // A field is localised only when the whole field is a number. NaN, the overflowing 1e999
        // and "70.3 GPa" stay as the text they are, although localeNumber alone would read 70.3
        // from the last one.
        QTest::newRow("no numbers shown as they stand")
            << "A,c,NaN,1e999,70.3 GPa," << 6 << true << QStringList{"A", "c", "NaN", "1e999", "70.3 GPa", ""};
    }

    void cells()
    {
        QFETCH(QString, line);
        QFETCH(int, columns);
        QFETCH(bool, metric);
        QFETCH(QStringList, cells);
        QCOMPARE(MaterialsList::cells(line, columns, metric, kComma), cells);
    }

    // compareValueCells returns −1, 0 or 1 by numeric value, not by text, so "410" sorts after
    // "70.3". Under kComma both a comma and a point are read as the decimal mark, so "1.100" is
    // 1.1, less than 250. Under kPoint a comma ends the number, so "70,3" equals 70. An empty cell
    // equals another empty cell and sorts before any number.
    void compareValueCells_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("order");
        QTest::newRow("smaller") << kPoint << "250" << "1100" << -1;
        QTest::newRow("numbers, not texts") << kPoint << "410" << "70.3" << 1;
        QTest::newRow("point: fraction counts") << kPoint << "70.3" << "70" << 1;
        QTest::newRow("equal") << kPoint << "70" << "70" << 0;
        QTest::newRow("comma: fraction counts") << kComma << "70,3" << "70" << 1;
        QTest::newRow("comma: 68,9 before 70,3") << kComma << "68,9" << "70,3" << -1;
        QTest::newRow("comma: a point cell still reads") << kComma << "70.3" << "70,2" << 1;
        QTest::newRow("comma: no grouping") << kComma << "1.100" << "250" << -1;
        QTest::newRow("point: comma ends the number") << kPoint << "70,3" << "70" << 0;
        QTest::newRow("empty cells") << kPoint << "" << "" << 0;
        QTest::newRow("empty before a number") << kPoint << "" << "5" << -1;
    }

    void compareValueCells()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, order);
        QCOMPARE(MaterialsList::compareValueCells(first, second, locale), order);
        // Each row is also checked with its cells swapped, so the order must be antisymmetric: 1
        // one way is −1 the other way, and 0 stays 0.
        QCOMPARE(MaterialsList::compareValueCells(second, first, locale), -order);
    }

    // Only the four number columns, 2 to 5, count as value columns; name, code, anything past 5
    // and negative indexes do not.
    void valueColumns()
    {
        QVERIFY(!MaterialsList::isValueColumn(0));
        QVERIFY(!MaterialsList::isValueColumn(1));
        QVERIFY(MaterialsList::isValueColumn(2));
        QVERIFY(MaterialsList::isValueColumn(5));
        QVERIFY(!MaterialsList::isValueColumn(6));
        QVERIFY(!MaterialsList::isValueColumn(-1));
    }
};

// QTEST_GUILESS_MAIN runs the tests with a core application only, since none of them needs
// widgets.
QTEST_GUILESS_MAIN(TestMaterialsList)
#include "tst_materialslist.moc"
