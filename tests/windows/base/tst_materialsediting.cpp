/*
 * Tests the MaterialsEditing functions on plain string lists, without any widget. typedMaterial
 * checks and trims six typed fields under a locale. add and change judge those fields against the
 * rows already listed and return an Outcome. fileText joins a header and the rows into the
 * materials file's text, with CRLF between lines. A row is a name, a code and four non-negative
 * numbers. The numbers are read with the locale's decimal separator and written to the file with a
 * point.
 */
#include "windows/base/MaterialsEditing.h"

#include <QtTest>

using MaterialsEditing::Outcome;
using MaterialsEditing::Rows;

namespace {

// US English takes a point as its decimal separator, German a comma; the rows below pair each
// separator with its locale.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// The two listed rows that add and change are judged against. kBrass is a valid row that is not
// among them.
const Rows kRows{{"Steel", "S235", "210", "235", "30458", "34084"},
                 {"Aluminium", "AlMg3", "70.3", "80", "10196", "11603"}};

const QStringList kBrass{"Brass", "CuZn37", "110", "250", "15954", "36259"};

// Takes the fields by value, so kBrass and kRows stay as they are. For example, with(kBrass, 2,
// "70,3") is Brass with its third field replaced. index must be below fields.size().
QStringList with(QStringList fields, qsizetype index, const QString &text)
{
    fields[index] = text;
    return fields;
}

} // namespace

// Lets Outcome and ListedRow serve as data columns and be compared by QCOMPARE.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(MaterialsEditing::ListedRow)

class TestMaterialsEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedMaterial_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("expected"); // empty: none

        // Name and code lose their outer blanks, but numbers keep their text as typed: "250.0" is
        // not rewritten.
        QTest::newRow("as typed, name and code trimmed")
            << QStringList{"  Brass ", " CuZn37", "110", "250.0", "15954", "36259"} << kEnglish
            << QStringList{"Brass", "CuZn37", "110", "250.0", "15954", "36259"};
        QTest::newRow("decimal comma under German")
            << with(kBrass, 2, "70,3") << kGerman << with(kBrass, 2, "70,3");
        // Zero is accepted. A negative value, "1e999", a lone point, a comma grouping under
        // English, a point under German or only five fields are each refused.
        QTest::newRow("zero is a value") << with(kBrass, 3, "0") << kEnglish << with(kBrass, 3, "0");
        QTest::newRow("name of blanks") << with(kBrass, 0, "   ") << kEnglish << QStringList{};
        QTest::newRow("empty code") << with(kBrass, 1, "") << kEnglish << QStringList{};
        QTest::newRow("empty value") << with(kBrass, 5, "") << kEnglish << QStringList{};
        QTest::newRow("lone point") << with(kBrass, 4, ".") << kEnglish << QStringList{};
        QTest::newRow("negative") << with(kBrass, 2, "-5") << kEnglish << QStringList{};
        QTest::newRow("no number") << with(kBrass, 3, "abc") << kEnglish << QStringList{};
        QTest::newRow("infinite") << with(kBrass, 3, "1e999") << kEnglish << QStringList{};
        QTest::newRow("grouped") << with(kBrass, 5, "36,259") << kEnglish << QStringList{};
        QTest::newRow("point under German") << with(kBrass, 2, "70.3") << kGerman << QStringList{};
        QTest::newRow("five fields") << kBrass.mid(0, 5) << kEnglish << QStringList{};
    }

    void typedMaterial()
    {
        QFETCH(QStringList, fields);
        QFETCH(QLocale, locale);
        QFETCH(QStringList, expected);
        const std::optional<QStringList> material = MaterialsEditing::typedMaterial(fields, locale);
        // A refusal (nullopt) becomes an empty list here, which the empty expected column stands
        // for.
        QCOMPARE(material.value_or(QStringList{}), expected);
    }

    void add_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("new") << kBrass << Outcome::Done;
        // AlreadyInList only when all six texts equal a listed row as written. "210.0" against
        // "210", or "steel" against "Steel", counts as a new material.
        QTest::newRow("same six texts") << kRows.at(0) << Outcome::AlreadyInList;
        QTest::newRow("same name, other stress") << with(kRows.at(0), 3, "240") << Outcome::Done;
        QTest::newRow("number written otherwise") << with(kRows.at(0), 2, "210.0") << Outcome::Done;
        QTest::newRow("other letter case") << with(kRows.at(0), 0, "steel") << Outcome::Done;
        QTest::newRow("empty field") << with(kBrass, 2, "") << Outcome::EmptyField;
    }

    void add()
    {
        QFETCH(QStringList, fields);
        QFETCH(Outcome, outcome);
        const MaterialsEditing::Edit edit = MaterialsEditing::add(kRows, fields, kEnglish);
        QCOMPARE(edit.outcome, outcome);
        // The material is returned only with Done. The second check shows that against an empty
        // list any valid row is Done.
        QCOMPARE(edit.material, outcome == Outcome::Done ? fields : QStringList{});
        QCOMPARE(MaterialsEditing::add({}, kRows.at(0), kEnglish).outcome, Outcome::Done);
    }

    void change_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<qsizetype>("row"); // -1: none chosen
        QTest::addColumn<Outcome>("outcome");
        // change compares against the chosen row only. Fields equal to it give AlreadyInList. No
        // row, or index 2 past the two rows, gives NoRow. The last row shows that an empty field
        // is reported before a missing row.
        QTest::newRow("edited stress") << with(kRows.at(1), 3, "90") << qsizetype(1) << Outcome::Done;
        QTest::newRow("nothing edited") << kRows.at(1) << qsizetype(1) << Outcome::AlreadyInList;
        QTest::newRow("no row chosen") << kBrass << qsizetype(-1) << Outcome::NoRow;
        QTest::newRow("row gone") << kBrass << qsizetype(2) << Outcome::NoRow;
        QTest::newRow("empty field first") << with(kBrass, 0, "") << qsizetype(-1) << Outcome::EmptyField;
    }

    void change()
    {
        QFETCH(QStringList, fields);
        QFETCH(qsizetype, row);
        QFETCH(Outcome, outcome);
        // The -1 in the data column becomes nullopt, meaning no row is chosen.
        const std::optional<qsizetype> chosen = row < 0 ? std::nullopt : std::optional<qsizetype>(row);
        QCOMPARE(MaterialsEditing::change(kRows, fields, chosen, kEnglish).outcome, outcome);
    }

    void fileText_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("expected");
        // With no rows the text is the header plus CRLF. With rows, lines are joined by CRLF and
        // the last has no line break after it.
        QTest::newRow("no rows") << Rows{} << kEnglish << QByteArray("H,h\r\n");
        QTest::newRow("rows in their order")
            << kRows << kEnglish
            << QByteArray("H,h\r\nSteel,S235,210,235,30458,34084\r\nAluminium,AlMg3,70.3,80,10196,11603");
        // Values typed with the locale's separator are written with a point, so German "70,3"
        // becomes "70.3".
        QTest::newRow("decimal comma becomes a point")
            << Rows{{"Al", "x", "70,3", "80", "10196", "11603"}} << kGerman
            << QByteArray("H,h\r\nAl,x,70.3,80,10196,11603");
        const QString arabicPoint(QChar(0x066B));
        // Only the four numbers are converted; the same separator inside the name is left as it
        // is.
        QTest::newRow("Arabic decimal separator in the values becomes a point, in a name it stays")
            << Rows{{"Al" + arabicPoint + "1", "x", "70" + arabicPoint + "3", "80", "10196", "1" + arabicPoint + "5"}}
            << QLocale(QLocale::Arabic, QLocale::Egypt)
            << ("H,h\r\nAl" + arabicPoint + "1,x,70.3,80,10196,1.5").toUtf8();
        // Each tab, CR or LF inside a field becomes one blank, so "C\rD\nE" is written "C D E" and
        // the row stays one line.
        QTest::newRow("tab, CR and LF become blanks")
            << Rows{{"A\tB", "C\rD\nE", "1", "2", "3", "4"}} << kEnglish << QByteArray("H,h\r\nA B,C D E,1,2,3,4");
    }

    void fileText()
    {
        QFETCH(Rows, rows);
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, expected);
        QCOMPARE(MaterialsEditing::fileText(QStringLiteral("H,h"), rows, locale).toUtf8(), expected);
    }

    // A row read from the materials text goes back as its line, whatever its
    // cells show; a row without one (added or changed) is written from its
    // cells.
    void fileTextKeepsReadLines_data()
    {
        QTest::addColumn<QList<MaterialsEditing::ListedRow>>("rows");
        QTest::addColumn<QByteArray>("expected");
        // A read line is written back verbatim even where its cells differ, as with the quoted
        // name split over two cells or values shown rounded.
        const QString longer = QStringLiteral("\"Steel, hardened\",S1,210,235,30460,34100");
        const QString tiny = QStringLiteral("Tiny,T,0.00000001,0.123456789,1e-9,5e-8");
        QTest::newRow("read lines unchanged")
            << QList<MaterialsEditing::ListedRow>{{{"\"Steel", " hardened\"", "S1", "210", "235", "30460"}, longer},
                                                  {{"Tiny", "T", "0", "0,1234568", "0", "0,0000001"}, tiny}}
            << ("H,h\r\n" + longer + "\r\n" + tiny).toUtf8();
        QTest::newRow("rows without a line from their cells, beside read ones")
            << QList<MaterialsEditing::ListedRow>{{{"Al", "x", "70,3", "80", "10196", "11603"}, std::nullopt},
                                                  {{"Tiny", "T", "0", "0,1234568", "0", "0,0000001"}, tiny}}
            << ("H,h\r\nAl,x,70.3,80,10196,11603\r\n" + tiny).toUtf8();
    }

    void fileTextKeepsReadLines()
    {
        QFETCH(QList<MaterialsEditing::ListedRow>, rows);
        QFETCH(QByteArray, expected);
        // Always German here, so the row without a line shows its "70,3" written as "70.3", while
        // read lines keep their own text.
        QCOMPARE(MaterialsEditing::fileText(QStringLiteral("H,h"), rows, kGerman).toUtf8(), expected);
    }
};

// GUI-less main: only strings and locales are used.
QTEST_GUILESS_MAIN(TestMaterialsEditing)
#include "tst_materialsediting.moc"
