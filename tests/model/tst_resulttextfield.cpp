/*
 * Tests the read-only result fields for stiffness, force, stress and rotation. It covers how
 * ShowResult turns an SI value into text, a protected exponent and a number pattern under the
 * field's unit. It also checks that the widget refuses every edit while still allowing copy. Each
 * showResult row runs under an English and a German default locale, and texts are compared after
 * swapping the decimal point. Protected state is read through Peek, and cleanup resets the locale
 * to C after each test.
 */
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The exponent a field is expected to hold when no table entry applied: zero, negative, NaN and
// infinite results.
const qint64 kNoExponent = std::numeric_limits<qint64>::min();
// The pattern expected for exponents with no entry of their own and for zero, negative and
// non-finite values; its third section shows zero as a dash.
const QString kDefault = QStringLiteral("0.00E00;-0.00E00;\\-");

// Reads the protected state of any result field.
class Peek : public ResultTextField
{
public:
    // Taking &Peek::Exponent inside a derived class is allowed and yields a pointer to a member of
    // ResultTextField, so it can be applied to any field, not only a Peek.
    static qint64 exponent(const ResultTextField &field) { return field.*(&Peek::Exponent); }
    static QString format(const ResultTextField &field) { return field.*(&Peek::ResultFormat); }
};

// Any kind other than the three named gives a rotation field.
std::unique_ptr<ResultTextField> makeField(const QString &kind)
{
    if (kind == u"stiffness")
        return std::make_unique<ResultTextFieldStiffness>();
    if (kind == u"force")
        return std::make_unique<ResultTextFieldForce>();
    if (kind == u"stress")
        return std::make_unique<ResultTextFieldStress>();
    return std::make_unique<ResultTextFieldRotation>();
}

// A stiffness field on screen, showing "123.5".
bool showStiffness(ResultTextFieldStiffness &field)
{
    field.setUnit(QStringLiteral("N/m"));
    field.ShowResult(123.456);
    field.show();
    // Key, copy and menu tests need the field exposed on screen; each caller verifies this result
    // before sending input.
    return QTest::qWaitForWindowExposed(&field);
}

QString unitLabel(const ResultTextField &field)
{
    // Only force fields carry a unit label; every other kind gives an empty string, which
    // showResult leaves unchecked.
    const auto *force = qobject_cast<const ResultTextFieldForce *>(&field);
    return force ? force->UnitLabel() : QString();
}

} // namespace

class TestResultTextField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // showResult leaves the default locale set to German; resetting it keeps later tests comparing
    // texts written with a point.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Texts are written with a point; every row also runs under a comma
    // locale, where only the point changes. An empty pattern or label is not
    // checked.
    void showResult_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("isSI");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("exponent");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("label");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        auto row = [](const char *name, const char *kind, const char *unit, bool isSI, double value,
                      const char *text, qint64 exponent, const QString &pattern = {}, const char *label = "") {
            QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(unit) << isSI << value
                                << QString::fromUtf8(text) << exponent << pattern << QString::fromUtf8(label);
        };

        row("stiffness 123.456", "stiffness", "N/m", true, 123.456, "123.5", 2, QStringLiteral("#.0;-#.0;\\-"));
        row("stiffness 1000 falls one exponent short", "stiffness", "N/m", true, 1000, "1000.0", 2);
        row("stiffness exponent 4 not in table", "stiffness", "N/m", true, 12345.6, "1.23E04", 4, kDefault);
        row("stiffness exponent -3 not in table", "stiffness", "Nm/rad", true, 0.00123, "1.23E-03", -3, kDefault);
        row("stiffness 0.05", "stiffness", "N/m", true, 0.05, "0.0500", -2);
        row("stiffness Lbf/ft", "stiffness", "Lbf/ft", false, 1459.3902937206362, "100.0", 2);
        row("stiffness Lbf.ft/rad", "stiffness", "Lbf.ft/rad", false, 13.558179483314003, "10.00", 1);
        // With an empty unit the conversion divides by zero, so the text is Infinity and no
        // exponent is set; the 0/0 row further down gives NaN.
        row("stiffness empty unit divides by 0", "stiffness", "", true, 5.0, "Infinity", kNoExponent, kDefault);
        // 9.9996 has exponent 0, whose pattern shows three decimals; rounding carries the text to
        // 10.000 but the stored exponent stays 0.
        row("stiffness carry into next decade", "stiffness", "N/m", true, 9.9996, "10.000", 0);

        // From 25000 N the field steps to kN, so 25000 shows as 25.00 with exponent 1, while 1500
        // and 9999.9 stay in N.
        row("force kilo step", "force", "N", true, 25000, "25.00", 1, QString(), "kN");
        row("force 1500", "force", "N", true, 1500, "1500", 3, QString(), "N");
        row("force 9999.9 stays in N", "force", "N", true, 9999.9, "10000", 3, QStringLiteral("#;-#;\\-"), "N");
        // 1e9 N becomes 1000000 kN with exponent 5, not 6, matching exponentOf falling one short
        // at 1000000.
        row("force 1e9", "force", "N", true, 1e9, "1000000", 5, QStringLiteral("#;-#;\\-"), "kN");
        row("force pound-force", "force", "Lbf", false, 44.482216152605, "10.00", 1, QString(), "Lbf");
        row("force kilo pound-force", "force", "Lbf", false, 44482.216152605, "10.00", 1, QString(), "kLbf");
        // The label follows setUnitSystemSI alone: unit N with the SI flag off still shows Lbf.
        row("force label follows unit system alone", "force", "N", false, 1500, "1500", 3, QString(), "Lbf");
        row("force 0.0005", "force", "N", true, 0.0005, "0.000500", -4);
        // After the kilo step the value 1.5e7 has exponent 7, which has no entry, so the default
        // pattern applies while the label stays kN.
        row("force beyond the table after kilo", "force", "N", true, 1.5e10, "1.50E07", 7, kDefault, "kN");

        row("stress 1 MPa", "stress", "MPa", true, 1000000, "1.000", 0);
        row("stress 1 psi", "stress", "psi", false, 6894.75729316836, "1.000", 0);
        row("stress exponent 5 not in table", "stress", "MPa", true, 1.23456e11, "1.23E05", 5, kDefault);
        row("rotation mrad", "rotation", "mrad", true, 0.0123, "12.30", 1);
        row("rotation urad", "rotation", "urad", true, 0.0000123, "12.30", 1);
        row("rotation radians", "rotation", "rad", true, 0.5, "0.5000", -1);
        row("rotation NaN", "rotation", "mrad", true, nan, "NaN", kNoExponent, kDefault);

        // In all four kinds, zero, NaN and every negative value skip the exponent table: they keep
        // the minimum exponent and the default pattern, so negatives show in E notation.
        row("stiffness zero", "stiffness", "N/m", true, 0.0, "-", kNoExponent, kDefault);
        row("force zero", "force", "N", true, 0.0, "-", kNoExponent, kDefault, "N");
        row("stress zero", "stress", "MPa", true, 0.0, "-", kNoExponent, kDefault);
        row("rotation zero", "rotation", "mrad", true, 0.0, "-", kNoExponent, kDefault);
        row("stiffness zero, empty unit, 0 / 0", "stiffness", "", true, 0.0, "NaN", kNoExponent, kDefault);
        row("stiffness negative", "stiffness", "N/m", true, -123.456, "-1.23E02", kNoExponent, kDefault);
        row("force negative", "force", "N", true, -25000, "-2.50E04", kNoExponent, kDefault, "N");
        row("stress negative", "stress", "MPa", true, -2.5e8, "-2.50E02", kNoExponent, kDefault);
        row("rotation negative", "rotation", "mrad", true, -0.0123, "-1.23E01", kNoExponent, kDefault);
    }

    void showResult()
    {
        QFETCH(QString, kind);
        QFETCH(QString, unit);
        QFETCH(bool, isSI);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(qint64, exponent);
        QFETCH(QString, pattern);
        QFETCH(QString, label);

        // A fresh field is made after each setDefault, and the expected text swaps its point for
        // the locale's, e.g. 123.5 becomes 123,5 under German.
        for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
            QLocale::setDefault(locale);
            const std::unique_ptr<ResultTextField> field = makeField(kind);
            field->setUnit(unit);
            field->setUnitSystemSI(isSI);
            field->ShowResult(value);

            QString expected = text;
            expected.replace(QLatin1Char('.'), locale.decimalPoint());
            QCOMPARE(field->text(), expected);
            QCOMPARE(Peek::exponent(*field), exponent);
            if (!pattern.isEmpty())
                QCOMPARE(Peek::format(*field), pattern);
            if (!label.isEmpty())
                QCOMPARE(unitLabel(*field), label);
            // The SI value is kept exactly as given; NaN is accepted separately because it never
            // equals itself.
            QVERIFY(field->MetricSIvalue() == value || (std::isnan(value) && std::isnan(field->MetricSIvalue())));
        }
    }

    void stateChangesOnlyThroughFormatting()
    {
        ResultTextFieldForce field;
        field.setUnit(QStringLiteral("N"));
        field.ShowResult(25000);

        // The owner clears the text when an input changes; the state stays.
        field.setText(QStringLiteral("-"));
        QCOMPARE(field.MetricSIvalue(), 25000.0);
        QCOMPARE(field.UnitLabel(), QStringLiteral("kN"));
        QCOMPARE(Peek::exponent(field), qint64(1));

        // Reading ResultNiceFomat formats anew but shows nothing.
        field.setMetricSIvalue(1500);
        QCOMPARE(field.ResultNiceFomat(), QStringLiteral("1500"));
        QCOMPARE(field.text(), QStringLiteral("-"));
        QCOMPARE(field.UnitLabel(), QStringLiteral("N"));
        // Exponent 3 and label N match the 1500 row of showResult, so this getter leaves the same
        // state as ShowResult would, apart from the text.
        QCOMPARE(Peek::exponent(field), qint64(3));
    }

    void unitTakesEffectAtNextShow()
    {
        ResultTextFieldStress field;
        field.setUnit(QStringLiteral("MPa"));
        field.ShowResult(2e6);
        // setUnit alone does not reformat: the text keeps the MPa result until ShowResult runs
        // again.
        field.setUnit(QStringLiteral("psi"));
        QCOMPARE(field.text(), QStringLiteral("2.000"));
        field.ShowResult(6894.75729316836);
        QCOMPARE(field.text(), QStringLiteral("1.000"));
    }

    void baseFieldShowsNothing()
    {
        ResultTextField field;
        field.setText(QStringLiteral("x"));
        // On the base class ShowResult clears any earlier text instead of formatting.
        field.ShowResult(5);
        QCOMPARE(field.text(), QString());
    }

    void keysAreRefused_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("digit") << QKeySequence(Qt::Key_5);
        QTest::newRow("letter") << QKeySequence(Qt::Key_A);
        QTest::newRow("space") << QKeySequence(Qt::Key_Space);
        QTest::newRow("backspace") << QKeySequence(Qt::Key_Backspace);
        QTest::newRow("delete") << QKeySequence(Qt::Key_Delete);
        QTest::newRow("paste") << QKeySequence(QKeySequence::Paste);
        QTest::newRow("cut") << QKeySequence(QKeySequence::Cut);
        QTest::newRow("delete word") << QKeySequence(QKeySequence::DeleteStartOfWord);
    }

    void keysAreRefused()
    {
        QFETCH(QKeySequence, keys);
        ResultTextFieldStiffness field;
        QVERIFY(showStiffness(field));
        // The clipboard holds 999, so a paste that got through would change the text.
        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
        field.selectAll();
        // Each sequence is sent twice: once over a full selection and once with the cursor at the
        // end, so both replacing and editing at the cursor must be refused.
        QTest::keySequence(&field, keys);
        field.end(false);
        QTest::keySequence(&field, keys);
        QCOMPARE(field.text(), QStringLiteral("123.5"));
    }

    void copyStaysPossible()
    {
        ResultTextFieldStiffness field;
        QVERIFY(showStiffness(field));
        // Clearing first means the later comparison can only pass through the copy itself.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(&field, QKeySequence::SelectAll);
        QTest::keySequence(&field, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123.5"));
    }

    void contextMenuOffersOnlyCopyAndSelectAll()
    {
        ResultTextFieldStiffness field;
        QVERIFY(showStiffness(field));
        field.selectAll();
        // The event is sent directly, and the test then looks up the menu the field created as its
        // child.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&field, &event);
        auto *menu = field.findChild<QMenu *>();
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(texts, QStringList({"&Copy", "Select All"}));
        // With the text selected, Copy must be enabled, and triggering it must put 123.5 on the
        // clipboard.
        QVERIFY(menu->actions().at(0)->isEnabled());
        menu->actions().at(0)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123.5"));
        menu->close();
    }

    void noInputMethodNoDrops()
    {
        ResultTextFieldRotation field;
        field.setText(QStringLiteral("12.30"));
        field.show();
        field.setFocus();
        // Input methods, drops and drags are all off, and a committed input-method string must
        // leave the text unchanged.
        QVERIFY(!field.testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(!field.acceptDrops());
        QVERIFY(!field.dragEnabled());
        QInputMethodEvent event;
        event.setCommitString(QStringLiteral("7"));
        QApplication::sendEvent(&field, &event);
        QCOMPARE(field.text(), QStringLiteral("12.30"));
    }
};

QTEST_MAIN(TestResultTextField)
#include "tst_resulttextfield.moc"
