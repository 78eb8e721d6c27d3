/*
 * Checks DocumentText, which builds a design's plain-text document from its shown values and a set
 * of labels: a heading with the date, the material block, the input block, the results block and a
 * footer that includes the version line passed in, each line closed by CR LF. The German labels
 * and the numbered values feed the tests; since every value and unit differs, a value put in the
 * wrong line changes the compared text. materialBlock and resultsBlock are also checked alone, for
 * an unselected or empty material and for result fields not yet calculated.
 */
#include "app/DocumentText.h"

#include <QtTest>

namespace {

DocumentText::Labels germanLabels()
{
    // Braced initialization fills the Labels fields in their declared order, so this list must
    // keep that order; the expected document shows where each label lands.
    return {QStringLiteral("Design: "),  QStringLiteral("Material"),   QStringLiteral("Eingabe"),
            QStringLiteral("Ergebnisse"), QStringLiteral("E-Modul"),    QStringLiteral("Max. Spannung"),
            QStringLiteral("Höhe"),      QStringLiteral("Dicke"),      QStringLiteral("Länge"),
            QStringLiteral("Auslenkung"), QStringLiteral("Kraft"),      QStringLiteral("Spannung"),
            QStringLiteral("Drehung")};
}

// Every value its own text, so that a value in the wrong line shows.
DocumentText::Shown numberedValues()
{
    DocumentText::Shown shown;
    shown.youngsModulus = {QStringLiteral("1"), QStringLiteral("GPa")};
    shown.maxStress = {QStringLiteral("2"), QStringLiteral("MPa")};
    shown.d1 = {QStringLiteral("3"), QStringLiteral("mm1")};
    shown.d2 = {QStringLiteral("4"), QStringLiteral("mm2")};
    shown.height = {QStringLiteral("5"), QStringLiteral("mm3")};
    shown.thickness = {QStringLiteral("6"), QStringLiteral("mm4")};
    shown.length = {QStringLiteral("7"), QStringLiteral("mm5")};
    shown.deflection = {QStringLiteral("8"), QStringLiteral("mm6")};
    shown.cx = {QStringLiteral("9"), QStringLiteral("u0")};
    shown.cy = {QStringLiteral("10"), QStringLiteral("u1")};
    shown.cz = {QStringLiteral("11"), QStringLiteral("u2")};
    shown.cs = {QStringLiteral("12"), QStringLiteral("u3")};
    shown.cxx = {QStringLiteral("13"), QStringLiteral("r0")};
    shown.cyy = {QStringLiteral("14"), QStringLiteral("r1")};
    shown.czz = {QStringLiteral("15"), QStringLiteral("r2")};
    shown.force = {QStringLiteral("16"), QStringLiteral("kN")};
    shown.stress = {QStringLiteral("17"), QStringLiteral("MPa1")};
    // The rotation has only a value here; the expected texts show "mrad" after it in both tests
    // that check it.
    shown.rotation = QStringLiteral("18");
    return shown;
}

} // namespace

class TestDocumentText : public QObject
{
    Q_OBJECT

private slots:
    void wholeDocument()
    {
        DocumentText::Shown shown = numberedValues();
        // Setting a material adds its "name, code" line under the material heading; without one
        // that line is left out, as materialLine shows.
        shown.material = DocumentText::Material{QStringLiteral("Stahl"), QStringLiteral("1.4542")};
        // The heading puts the date in ISO form after the title label; each value line joins
        // label, " =\t", value, a blank and the unit; D1 to Dz carry fixed names or letters after
        // the label (D1, D2, H, T, L, dZ); the text ends in a single blank with no line end.
        const QString expected = QStringLiteral(
            "Design: 2024-03-05 - ...\r\n"
            "\r\n"
            "   Material:\r\n"
            "Stahl, 1.4542\r\n"
            "E-Modul =\t1 GPa\r\n"
            "Max. Spannung =\t2 MPa\r\n"
            "\r\n"
            "   Eingabe:\r\n"
            "D1 =\t3 mm1\r\n"
            "D2 =\t4 mm2\r\n"
            "Höhe H =\t5 mm3\r\n"
            "Dicke T =\t6 mm4\r\n"
            "Länge L =\t7 mm5\r\n"
            "Auslenkung dZ =\t8 mm6\r\n"
            "\r\n"
            "   Ergebnisse:\r\n"
            "Cx =\t9 u0\r\n"
            "Cy =\t10 u1\r\n"
            "Cz =\t11 u2\r\n"
            "Cs =\t12 u3\r\n"
            "Cxx =\t13 r0\r\n"
            "Cyy =\t14 r1\r\n"
            "Czz =\t15 r2\r\n"
            "\r\n"
            "Kraft =\t16 kN\r\n"
            "Spannung =\t17 MPa1\r\n"
            "Drehung =\t18 mrad\r\n"
            "\r\n"
            "- - - - - - - - - - - - - - - - -\r\n"
            "\r\n"
            "Arvelo - 9.8.7 \r\n"
            "Copyright (c) 2019-2026 Example Org\r\n"
            "www.example.org\r\n"
            " ");
        // The version line is passed in as it stands, trailing blank included, and appears
        // unchanged near the end of the footer.
        QCOMPARE(DocumentText::create(shown, germanLabels(), QDate(2024, 3, 5), QStringLiteral("Arvelo - 9.8.7 ")),
                 expected);
    }

    void materialLine_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("expected");
        // With no material selected the block holds only the heading and the two value lines, then
        // an empty line.
        QTest::newRow("no row selected") << false
                                         << "   Material:\r\nE-Modul =\t1 GPa\r\nMax. Spannung =\t2 MPa\r\n\r\n";
        // An empty material still writes its line: empty name and code joined by ", " give just ",
        // ".
        QTest::newRow("name and code empty")
            << true << "   Material:\r\n, \r\nE-Modul =\t1 GPa\r\nMax. Spannung =\t2 MPa\r\n\r\n";
    }

    void materialLine()
    {
        QFETCH(bool, selected);
        QFETCH(QString, expected);
        DocumentText::Shown shown = numberedValues();
        if (selected)
            shown.material = DocumentText::Material{};
        QCOMPARE(DocumentText::materialBlock(shown, germanLabels()), expected);
    }

    // Before any calculation the result fields are empty: the blank before
    // the unit stays.
    void emptyValueKeepsItsBlank()
    {
        DocumentText::Shown shown;
        // Only the unit is set and the value stays empty, so the line reads label, tab, blank,
        // unit.
        shown.cx.unit = QStringLiteral("N/m");
        const QString results = DocumentText::resultsBlock(shown, germanLabels());
        QVERIFY(results.contains(QStringLiteral("\r\nCx =\t N/m\r\n")));
        // The rotation's unit is not a field of Shown, yet "mrad" follows the empty value.
        QVERIFY(results.contains(QStringLiteral("\r\nDrehung =\t mrad\r\n")));
    }
};

QTEST_GUILESS_MAIN(TestDocumentText)
#include "tst_documenttext.moc"
