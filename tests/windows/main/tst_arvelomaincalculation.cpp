/*
 * Tests when the main window asks for a calculation and how it shows the results. For the request
 * table, CountingWindow overrides ShowResults to count requests without computing; the other tests
 * use a plain ArveloMain that ArveloMainTestAccess::open prepares in metric units. Inputs are set
 * as text, Calculate is pressed, and the test reads the ten result texts, their backgrounds and
 * the inputs' text colours through ControlColours. ScriptedDialogs answers any dialog the window
 * shows, and FakeMachine is set up where an error report can appear. initTestCase sets the locale
 * once, before every other slot, because all typed numbers use a decimal point.
 */
#include "app/MySettings.h"
#include "app/ReportCheck.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "model/theHinge.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/MainWindowTesting.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using W = ArveloMain &;
using FieldOf = std::function<QLineEdit *(W)>;
using Action = std::function<void(W)>;

// Background of the nine coloured result fields when the flexure is valid.
const QColor kPaleYellow(255, 255, 225);
// Background of those fields when it is not valid.
const QColor kPaleRed(255, 204, 204);
// Text colour of an input whose limit is exceeded.
const QColor kRed(255, 0, 0);
// Text colour of an input within its limits.
const QColor kBlack(0, 0, 0);

// Counts the calculations asked for, and runs none.
class CountingWindow : public ArveloMain
{
public:
    // Number of times ShowResults was reached.
    int requests = 0;
    // Replaces the whole calculation, so nothing of the base ShowResults runs. What
    // windowSpaceBarAllowsAndDisables then sees of bDoCalculations and of the button is therefore
    // done before ShowResults is called.
    void ShowResults() override { ++requests; }
};

// Stiffnesses first, then force and stress, with the rotation last; colourRules relies on that
// order when it takes the first nine by mid(0, 9).
QList<ResultTextField *> resultFields(W w)
{
    return {w.ResultCx(),  w.ResultCy(),  w.ResultCz(),    w.ResultCs(),     w.ResultCxx(),
            w.ResultCyy(), w.ResultCzz(), w.ResultForce(), w.ResultStress(), w.ResultRotation()};
}

// The texts in resultFields' order, for comparing all ten results at once.
QStringList resultTexts(W w)
{
    QStringList texts;
    for (ResultTextField *field : resultFields(w))
        texts.append(field->text());
    return texts;
}

// The seven fields whose change clears the results, by name.
QList<QPair<QString, FieldOf>> changeHandledFields()
{
    // txtMaxS is left out: its change neither clears the results nor enables Calculate (see
    // inputChangeClearsResults).
    return {
        {QStringLiteral("txtEmod"), [](W w) { return w.txtEmod(); }},
        {QStringLiteral("txtD1"), [](W w) { return w.txtD1(); }},
        {QStringLiteral("txtD2"), [](W w) { return w.txtD2(); }},
        {QStringLiteral("txtH"), [](W w) { return w.txtH(); }},
        {QStringLiteral("txtT"), [](W w) { return w.txtT(); }},
        {QStringLiteral("txtL"), [](W w) { return w.txtL(); }},
        {QStringLiteral("txtDZ"), [](W w) { return w.txtDZ(); }},
    };
}

// One set of inputs as the texts the fields receive. Plain const char * keeps it constexpr for
// kExample and kInvalid.
struct Hinge
{
    // The lengths are in the window's length unit, mm when metric; emod and maxStress are in GPa
    // and MPa in metric, as kExample's comment gives them.
    const char *d1;
    const char *d2;
    const char *h;
    const char *t;
    const char *l;
    const char *dz;
    const char *emod;
    const char *maxStress;
};

// Typed as the user would, in the fields' order on the screen.
void type(W w, const Hinge &hinge)
{
    // setText rather than key clicks: each change still goes through the window's change handling,
    // so any results shown are cleared as the fields fill.
    w.txtD1()->setText(QString::fromLatin1(hinge.d1));
    w.txtD2()->setText(QString::fromLatin1(hinge.d2));
    w.txtH()->setText(QString::fromLatin1(hinge.h));
    w.txtT()->setText(QString::fromLatin1(hinge.t));
    w.txtL()->setText(QString::fromLatin1(hinge.l));
    w.txtDZ()->setText(QString::fromLatin1(hinge.dz));
    w.txtEmod()->setText(QString::fromLatin1(hinge.emod));
    w.txtMaxS()->setText(QString::fromLatin1(hinge.maxStress));
}

// The metric example: 7, 7, 0.5, 20, 30, 0.25 mm, 210 GPa, 315 MPa.
constexpr Hinge kExample{"7", "7", "0.5", "20", "30", "0.25", "210", "315"};
// h/D 1.0: invalid results.
constexpr Hinge kInvalid{"7", "7", "7", "20", "30", "0.25", "210", "315"};

// Builds the event by hand so that its auto-repeat flag can be set, which the rows for a held key
// need; QTest::keyClick sends only plain presses.
void pressKey(QWidget *widget, bool autoRepeat = false)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
    QCoreApplication::sendEvent(widget, &press);
}

// Like pressKey for the release, so that a row can send a press and a release separately or mark a
// release as repeated.
void releaseKey(QWidget *widget, bool autoRepeat = false)
{
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

// Lets Action be a column of the data tables.
Q_DECLARE_METATYPE(Action)

class TestArveloMainCalculation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The typed numbers below use a decimal point.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Who asks for a calculation, and when: the button; the space bar
    // pressed anywhere in the window but the seven fields and the push
    // buttons while Calculate is enabled, once per press; the space bar let
    // go in one of the seven fields while calculations are allowed,
    // whatever the button says.
    void requests_data()
    {
        QTest::addColumn<bool>("calculateEnabled");
        QTest::addColumn<bool>("calculationsAllowed");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("requests");

        // A click asks once, whatever else the row does.
        QTest::newRow("button") << true << true << Action([](W w) { w.cmdCalculate()->click(); }) << 1;
        QTest::newRow("button, its own space bar")
            << true << true << Action([](W w) { QTest::keyClick(w.cmdCalculate(), Qt::Key_Space); }) << 1;

        // Adds two rows for a target that is neither one of the seven fields nor a push button:
        // one request while Calculate is enabled, none while it is off.
        const auto pressedOn = [](const char *where, std::function<QWidget *(W)> target) {
            for (const bool enabled : {true, false}) {
                QTest::newRow(qPrintable(QStringLiteral("space on %1, Calculate %2")
                                             .arg(QLatin1String(where), enabled ? u"enabled" : u"disabled")))
                    << enabled << true << Action([target](W w) { QTest::keyClick(target(w), Qt::Key_Space); })
                    << (enabled ? 1 : 0);
            }
        };
        pressedOn("the list", [](W w) { return w.lstMat(); });
        pressedOn("txtMaxS", [](W w) { return w.txtMaxS(); });
        pressedOn("a result field", [](W w) { return w.ResultCx(); });
        pressedOn("a label", [](W w) { return w.lblEmod(); });
        pressedOn("a group box", [](W w) { return w.grpDimensions(); });
        // The window itself, with no child involved.
        pressedOn("the window", [](W w) { return &w; });

        // A release in any of the seven fields calculates even with the button off, while a press
        // alone does not. A field's request therefore comes from the release, not from the press.
        for (const auto &[name, field] : changeHandledFields()) {
            QTest::newRow(qPrintable(QStringLiteral("space let go in %1, Calculate disabled").arg(name)))
                << false << true << Action([field](W w) { QTest::keyClick(field(w), Qt::Key_Space); }) << 1;
            QTest::newRow(qPrintable(QStringLiteral("space pressed in %1, Calculate enabled").arg(name)))
                << true << true << Action([field](W w) { pressKey(field(w)); }) << 0;
        }
        // With bDoCalculations false the field's release asks for nothing, even though the button
        // is enabled.
        QTest::newRow("space let go in a field, calculations blocked")
            << true << false << Action([](W w) { QTest::keyClick(w.txtD1(), Qt::Key_Space); }) << 0;
        // txtMaxS is not one of the seven: its release alone asks for nothing; only its press,
        // while Calculate is enabled, reaches the window (the pressedOn rows).
        QTest::newRow("space let go in txtMaxS, Calculate disabled")
            << false << true << Action([](W w) { releaseKey(w.txtMaxS()); }) << 0;

        // The first press asks and turns the button off. It is turned on again so that the
        // repeated presses could ask if they were taken: they are not, so the count stays at 1.
        QTest::newRow("space held on the list")
            << true << true << Action([](W w) {
                   pressKey(w.lstMat());
                   w.cmdCalculate()->setEnabled(true);
                   pressKey(w.lstMat(), true);
                   pressKey(w.lstMat(), true);
                   releaseKey(w.lstMat());
               })
            << 1;
        // A release marked as repeated does not count; only the last real release asks.
        QTest::newRow("space held in a field")
            << true << true << Action([](W w) {
                   pressKey(w.txtH());
                   releaseKey(w.txtH(), true);
                   pressKey(w.txtH(), true);
                   releaseKey(w.txtH());
               })
            << 1;
        // Two separate presses, each with the button on, ask twice; without the re-enabling the
        // second would find Calculate off.
        QTest::newRow("two presses on the list")
            << true << true << Action([](W w) {
                   QTest::keyClick(w.lstMat(), Qt::Key_Space);
                   w.cmdCalculate()->setEnabled(true);
                   QTest::keyClick(w.lstMat(), Qt::Key_Space);
               })
            << 2;
        // Only the space bar asks; other keys on the list do not.
        QTest::newRow("another key on the list")
            << true << true << Action([](W w) { QTest::keyClick(w.lstMat(), Qt::Key_A); }) << 0;
        // The focused button keeps its space bar: it loads the example.
        QTest::newRow("space on Load Example")
            << true << true << Action([](W w) { QTest::keyClick(w.cmdLoadExample(), Qt::Key_Space); }) << 0;
    }

    void requests()
    {
        QFETCH(bool, calculateEnabled);
        QFETCH(bool, calculationsAllowed);
        QFETCH(Action, action);
        QFETCH(int, requests);
        CountingWindow window;
        // Metric units, a model and calculations allowed, as after opening.
        ArveloMainTestAccess::open(window, true);
        // One row so that the list holds an entry the space bar could act on.
        window.lstMat()->addRow(
            {QStringLiteral("Steel"), QStringLiteral("S"), QStringLiteral("210"), QStringLiteral("315")});
        // Set after open, so that each row starts from its own button state.
        window.cmdCalculate()->setEnabled(calculateEnabled);
        window.bDoCalculations = calculationsAllowed;
        action(window);
        QCOMPARE(window.requests, requests);
    }

    // The space bar with the focus in the materials list is the window's:
    // it calculates while Calculate is enabled and does nothing otherwise.
    // The list itself never takes it, so the user's modulus and stress stay.
    void spaceBarOnTheListOnlyCalculates_data()
    {
        QTest::addColumn<bool>("calculateFirst");
        // The row names give the button's state when the space bar comes: a click before it leaves
        // Calculate disabled.
        QTest::newRow("Calculate enabled") << false;
        QTest::newRow("Calculate disabled") << true;
    }

    void spaceBarOnTheListOnlyCalculates()
    {
        QFETCH(bool, calculateFirst);
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        // Two rows; the first, Aluminium, becomes the current row when the focus arrives, and its
        // modulus and stress differ from the typed ones.
        window.lstMat()->addRow(
            {QStringLiteral("Aluminium"), QStringLiteral("A"), QStringLiteral("70.3"), QStringLiteral("193")});
        window.lstMat()->addRow(
            {QStringLiteral("Steel"), QStringLiteral("S"), QStringLiteral("210"), QStringLiteral("315")});
        type(window, kExample);
        if (calculateFirst)
            window.cmdCalculate()->click();
        // The focus comes to the list as by the Tab key: Qt makes its first
        // row the current one, selecting none.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        // Sent straight to the list, so no shown window is needed.
        QCoreApplication::sendEvent(window.lstMat(), &focusIn);

        QTest::keyClick(window.lstMat(), Qt::Key_Space);
        // Ctrl+Space is the key that toggles the current item's selection in a Qt item view; it
        // must not select either.
        QTest::keyClick(window.lstMat(), Qt::Key_Space, Qt::ControlModifier);

        // The example's rotation is shown in both rows: calculated by the space bar, or kept from
        // the earlier click.
        QCOMPARE(window.ResultRotation()->text(), QStringLiteral("8.333"));
        QVERIFY(!window.cmdCalculate()->isEnabled());
        QCOMPARE(window.lstMat()->selectedRow(), -1);
        // Had the list taken the space bar and selected Aluminium, these would read 70.3 and 193.
        QCOMPARE(window.txtEmod()->text(), QStringLiteral("210"));
        QCOMPARE(window.txtMaxS()->text(), QStringLiteral("315"));
    }

    // The window's space bar sets calculations allowed, and the button is
    // off afterwards, whichever way the request came.
    void windowSpaceBarAllowsAndDisables()
    {
        // Not opened: the counting window needs no model, and the button starts enabled.
        CountingWindow window;
        window.bDoCalculations = false;
        QVERIFY(window.cmdCalculate()->isEnabled());
        // Event_KeyDown returns false for every key tried here.
        QCOMPARE(window.Event_KeyDown(QStringLiteral(" ")), false);
        QCOMPARE(window.requests, 1);
        QVERIFY(window.bDoCalculations);
        QVERIFY(!window.cmdCalculate()->isEnabled());
        // The button is now off, so the second space asks for nothing.
        QCOMPARE(window.Event_KeyDown(QStringLiteral(" ")), false);
        QCOMPARE(window.Event_KeyDown(QStringLiteral("a")), false);
        QCOMPARE(window.requests, 1);
    }

    // A key as the keyboard sends it, through the window system to the
    // focused list.
    void spaceBarFromTheKeyboard()
    {
        // Shown and active, so that keys go through the window handle to whichever widget has the
        // focus.
        CountingWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.lstMat()->setFocus();
        QTRY_VERIFY(window.lstMat()->hasFocus());
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QCOMPARE(window.requests, 1);
        window.txtD1()->setFocus();
        QTRY_VERIFY(window.txtD1()->hasFocus());
        // The focus is now in txtD1, and Calculate is off after the first request. The request
        // comes from the release in the field, which bDoCalculations, set by the first request,
        // allows.
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QCOMPARE(window.requests, 2);
        // The space bar is not typed into the field.
        QCOMPARE(window.txtD1()->text(), QString());
        window.hide();
    }

    // The metric example: the ten results as the fields write them, and
    // the force's unit.
    void metricExample()
    {
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        type(window, kExample);
        window.cmdCalculate()->click();
        // The ten texts in resultFields' order: seven stiffnesses, the force, the stress and the
        // rotation.
        QCOMPARE(resultTexts(window), (QStringList{"5.39E08", "2.00E07", "2.90E04", "4.14E07", "1379", "26.10",
                                                   "1.80E04", "7.249", "271.3", "8.333"}));
        QCOMPARE(window.lblN()->text(), QStringLiteral("N"));
        QVERIFY(!window.cmdCalculate()->isEnabled());
        // The warning stays hidden for a valid flexure.
        QVERIFY(window.lblNonValidFlexure()->isHidden());
    }

    void forceUnit_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("force");
        QTest::addColumn<QString>("unit");
        // Each pair of rows scales the thickness while keeping the other inputs. In metric, 2000
        // times the thickness gives 2000 × 7.249 N = 14498 N, shown as 14.50 kN.
        QTest::newRow("N") << true << "20" << "7.249" << "N";
        QTest::newRow("kN") << true << "40000" << "14.50" << "kN";
        // In imperial, 10000 times the thickness gives 10000 × 1.906 Lbf = 19060 Lbf, shown as
        // 19.06 kLbf.
        QTest::newRow("Lbf") << false << "900" << "1.906" << "Lbf";
        QTest::newRow("kLbf") << false << "9000000" << "19.06" << "kLbf";
    }

    // The force's unit follows each calculation, and stays when an input
    // changes.
    void forceUnit()
    {
        QFETCH(bool, metric);
        QFETCH(QString, thickness);
        QFETCH(QString, force);
        QFETCH(QString, unit);
        ArveloMain window;
        ArveloMainTestAccess::open(window, metric);
        // In imperial units the example's metric numbers do not apply, so a hinge of its own is
        // typed.
        type(window, metric ? kExample : Hinge{"275", "275", "20", "900", "1200", "10", "30400", "43500"});
        window.txtT()->setText(thickness);
        window.cmdCalculate()->click();
        QCOMPARE(window.ResultForce()->text(), force);
        QCOMPARE(window.lblN()->text(), unit);
        // The change clears the results but leaves the unit label as the last calculation set it.
        window.txtD1()->setText(QStringLiteral("8"));
        QCOMPARE(window.lblN()->text(), unit);
    }

    // Strict comparisons, and NaN exceeds nothing.
    void colourRules_data()
    {
        // T is not among the inputs; colourRules gives it 20 for every row.
        QTest::addColumn<QStringList>("inputs"); // D1, D2, H, L, dZ, Emod, MaxStress
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("lengthRed");
        QTest::addColumn<bool>("stressRed");
        const auto row = [](const char *name, QStringList inputs, bool valid, bool lengthRed, bool stressRed) {
            QTest::newRow(name) << inputs << valid << lengthRed << stressRed;
        };
        // An h/D of exactly 0.5 is still valid: the comparison is strict.
        row("example", {"7", "7", "0.5", "30", "0.25", "210", "315"}, true, false, false);
        row("h/D 0.5", {"1", "1", "0.5", "30", "1", "210", "100000"}, true, false, false);
        row("h/D just above 0.5", {"1", "1", "0.5000001", "30", "1", "210", "100000"}, false, false, false);
        // 0.5 / 0 is infinite, which exceeds 0.5.
        row("D1 and D2 0: h/D infinite", {"0", "0", "0.5", "30", "1", "210", "100000"}, false, false, false);
        // 0 / 0 is NaN, which exceeds nothing, so the flexure counts as valid.
        row("D1, D2 and h 0: h/D NaN", {"0", "0", "0", "30", "1", "210", "100000"}, true, false, false);
        row("dZ/L 0.5", {"7", "7", "0.5", "30", "15", "210", "100000"}, true, false, false);
        // dZ/L above 0.5 turns both L and dZ red, while the flexure stays valid.
        row("dZ/L just above 0.5", {"7", "7", "0.5", "30", "15.00001", "210", "100000"}, true, true, false);
        row("L 0: dZ/L infinite", {"7", "7", "0.5", "0", "1", "210", "100000"}, true, true, false);
        row("L and dZ 0: dZ/L NaN", {"7", "7", "0.5", "0", "0", "210", "100000"}, true, false, false);
        // h/D 0.25 and dZ/L 0.25 give exactly 0.0725 E: 21750 MPa.
        row("stress equal to the maximum", {"4", "4", "1", "4", "1", "300", "21750"}, true, false, false);
        // 21749.999999 MPa lies 0.000001 MPa, one pascal, below the 21750 MPa stress, so the
        // maximum is exceeded.
        row("stress one pascal above", {"4", "4", "1", "4", "1", "300", "21749.999999"}, true, false, true);
        // A negative height, which only a paste can bring, gives a NaN
        // stress.
        row("stress NaN", {"7", "7", "-1", "30", "1", "210", "100000"}, true, false, false);
    }

    void colourRules()
    {
        QFETCH(QStringList, inputs);
        QFETCH(bool, valid);
        QFETCH(bool, lengthRed);
        QFETCH(bool, stressRed);
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        // Fills every field first, with T at 20 and the rest empty, so that the rows below set
        // everything but T.
        const Hinge hinge{"", "", "", "20", "", "", "", ""};
        type(window, hinge);
        window.txtD1()->setText(inputs[0]);
        window.txtD2()->setText(inputs[1]);
        window.txtH()->setText(inputs[2]);
        window.txtL()->setText(inputs[3]);
        window.txtDZ()->setText(inputs[4]);
        window.txtEmod()->setText(inputs[5]);
        window.txtMaxS()->setText(inputs[6]);
        // The rotation's background, whatever the results, is the one it
        // was given; a colour of its own proves that nothing touches it.
        const QColor rotation(1, 2, 3);
        // Set before the click, so any change by the calculation would show.
        ControlColours::setBackground(window.ResultRotation(), rotation);

        window.cmdCalculate()->click();

        // Only the first nine fields follow validity; the rotation is left out of the colouring.
        for (ResultTextField *field : resultFields(window).mid(0, 9))
            QCOMPARE(ControlColours::background(field), valid ? kPaleYellow : kPaleRed);
        QCOMPARE(ControlColours::background(window.ResultRotation()), rotation);
        QCOMPARE(window.lblNonValidFlexure()->isHidden(), valid);
        // L and dZ are coloured together, by the dZ/L test.
        QCOMPARE(ControlColours::text(window.txtL()), lengthRed ? kRed : kBlack);
        QCOMPARE(ControlColours::text(window.txtDZ()), lengthRed ? kRed : kBlack);
        QCOMPARE(ControlColours::text(window.txtMaxS()), stressRed ? kRed : kBlack);
        QVERIFY(!window.cmdCalculate()->isEnabled());
    }

    // A valid calculation after an invalid one turns the backgrounds back;
    // only a change hides the warning, never a calculation.
    void coloursFollowEachCalculation()
    {
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        // h/D 1.0 makes the flexure invalid; a dZ of 20 over L 30 turns L red, and a maximum of 1
        // MPa turns the stress red.
        type(window, kInvalid);
        window.txtDZ()->setText(QStringLiteral("20"));
        window.txtMaxS()->setText(QStringLiteral("1"));
        window.cmdCalculate()->click();
        QVERIFY(!window.lblNonValidFlexure()->isHidden());
        QCOMPARE(ControlColours::text(window.txtL()), kRed);
        QCOMPARE(ControlColours::text(window.txtMaxS()), kRed);

        // Let go in txtMaxS: no request; let go in txtH: one.
        window.txtMaxS()->setText(QStringLiteral("100000"));
        // Calculate is off after the click, and txtMaxS is not one of the seven fields, so this
        // asks for nothing and its red stays.
        QTest::keyClick(window.txtMaxS(), Qt::Key_Space);
        QCOMPARE(ControlColours::text(window.txtMaxS()), kRed);
        // The change clears the results and hides the warning, but the backgrounds and L's red
        // stay until the next calculation.
        window.txtH()->setText(QStringLiteral("0.5"));
        window.txtDZ()->setText(QStringLiteral("0.25"));
        QVERIFY(window.lblNonValidFlexure()->isHidden());
        QCOMPARE(ControlColours::background(window.ResultCx()), kPaleRed);
        QCOMPARE(ControlColours::text(window.txtL()), kRed);
        // The release in one of the seven fields calculates: h/D is now 0.5 / 7, dZ/L 0.25 / 30,
        // and every colour returns to normal.
        QTest::keyClick(window.txtH(), Qt::Key_Space);
        QCOMPARE(ControlColours::background(window.ResultCx()), kPaleYellow);
        QCOMPARE(ControlColours::text(window.txtL()), kBlack);
        QCOMPARE(ControlColours::text(window.txtMaxS()), kBlack);
        QVERIFY(window.lblNonValidFlexure()->isHidden());
    }

    // NaN and infinite results show the formatter's fixed texts.
    void notANumberResults()
    {
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        type(window, kExample);
        // A dZ of 20 against L of 30, dZ/L above 0.5, gives a NaN rotation.
        window.txtDZ()->setText(QStringLiteral("20"));
        window.cmdCalculate()->click();
        QCOMPARE(window.ResultRotation()->text(), QStringLiteral("NaN"));

        // A thickness of 1e306 mm overflows the stiffnesses.
        window.txtDZ()->setText(QStringLiteral("0.25"));
        // "1" followed by 306 zeros.
        window.txtT()->setText(QStringLiteral("1") + QString(306, QLatin1Char('0')));
        window.cmdCalculate()->click();
        QCOMPARE(window.ResultCx()->text(), QStringLiteral("Infinity"));
        // The rotation does not depend on the thickness and keeps the example's value.
        QCOMPARE(window.ResultRotation()->text(), QStringLiteral("8.333"));
    }

    // A modulus at the field's limit is no error: the field's caution, and
    // the calculation goes on with a modulus of 0.
    void modulusTooBig()
    {
        ScriptedDialogs dialogs;
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        type(window, kExample);
        window.txtEmod()->setText(QStringLiteral("5000"));
        // Scripted before the click, since the caution is modal and must be answered for the click
        // to return.
        dialogs.click(QStringLiteral("OK"));
        window.cmdCalculate()->click();
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).text, QStringLiteral("Young's modulus is to big!"));
        // Under a modulus of 0 Cx shows "-", while the rotation is still computed as in the
        // example.
        QCOMPARE(window.ResultCx()->text(), QStringLiteral("-"));
        QCOMPARE(window.ResultRotation()->text(), QStringLiteral("8.333"));
        QVERIFY(!window.cmdCalculate()->isEnabled());
    }

    // A field that holds no number: the report, nothing shown, colours
    // kept; the button ends disabled, the release in a field leaves it.
    void notANumberInAField_data()
    {
        QTest::addColumn<Action>("request");
        QTest::addColumn<bool>("calculateAfterwards");
        QTest::newRow("button") << Action([](W w) { w.cmdCalculate()->click(); }) << false;
        QTest::newRow("space on the list") << Action([](W w) { QTest::keyClick(w.lstMat(), Qt::Key_Space); })
                                           << false;
        QTest::newRow("space let go in txtD1") << Action([](W w) { QTest::keyClick(w.txtD1(), Qt::Key_Space); })
                                               << true;
    }

    void notANumberInAField()
    {
        QFETCH(Action, request);
        QFETCH(bool, calculateAfterwards);
        // The report about the failed calculation needs the fake machine's setting.
        FakeMachine machine;
        ScriptedDialogs dialogs;
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        type(window, kInvalid);
        // An invalid calculation first, so that there are pale red backgrounds and a shown warning
        // to watch.
        window.cmdCalculate()->click();
        // The change clears the results and hides the warning before the request.
        window.txtH()->setText(QStringLiteral("abc"));

        // Answers the report so that the request returns.
        dialogs.click(kReportCancel);
        request(window);

        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("ArveloMain.ShowResults"), 0),
                 qPrintable(dialogs.shown().at(0).text));
        // Nothing is shown: all ten fields keep "-".
        QCOMPARE(resultTexts(window), QStringList(10, QStringLiteral("-")));
        // The failed calculation leaves the earlier invalid colours in place.
        QCOMPARE(ControlColours::background(window.ResultCx()), kPaleRed);
        QVERIFY(window.lblNonValidFlexure()->isHidden());
        // The button ends off after the button and list routes; the field route leaves it as the
        // change set it, on.
        QCOMPARE(window.cmdCalculate()->isEnabled(), calculateAfterwards);
    }

    // An empty field is a 0 of its own: no deflection gives no force, and
    // the stiffnesses are still computed.
    void emptyFieldCalculatesWithZero()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        type(window, kExample);
        window.txtDZ()->clear();
        window.cmdCalculate()->click();

        QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.shown().value(0).text));
        // A dZ of 0 gives no force, shown as "-".
        QCOMPARE(window.ResultForce()->text(), QStringLiteral("-"));
        QVERIFY(window.ResultCx()->text() != QStringLiteral("-"));
        QVERIFY(!window.cmdCalculate()->isEnabled());
    }

    // Any change of the seven fields, typed or set, clears the results and
    // enables Calculate; the maximum stress changes nothing.
    void inputChangeClearsResults_data()
    {
        QTest::addColumn<FieldOf>("field");
        QTest::addColumn<bool>("clears");
        for (const auto &[name, field] : changeHandledFields())
            QTest::newRow(qPrintable(name)) << field << true;
        QTest::newRow("txtMaxS") << FieldOf([](W w) { return w.txtMaxS(); }) << false;
    }

    void inputChangeClearsResults()
    {
        QFETCH(FieldOf, field);
        QFETCH(bool, clears);
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        // An invalid calculation first, so the warning is shown and the backgrounds are pale red.
        type(window, kInvalid);
        window.cmdCalculate()->click();
        const QStringList shown = resultTexts(window);
        // Cleared so that the test can see the change set it again.
        window.bDoCalculations = false;

        // A real key in the field, so the typed route is checked as well as setText.
        QTest::keyClick(field(window), Qt::Key_1);

        QCOMPARE(resultTexts(window), clears ? QStringList(10, QStringLiteral("-")) : shown);
        QCOMPARE(window.cmdCalculate()->isEnabled(), clears);
        QCOMPARE(window.bDoCalculations, clears);
        QCOMPARE(window.lblNonValidFlexure()->isHidden(), clears);
        // Clearing the results does not reset their backgrounds.
        QCOMPARE(ControlColours::background(window.ResultStress()), kPaleRed);
        // The force's unit label stays as the last calculation left it.
        QCOMPARE(window.lblN()->text(), QStringLiteral("N"));
    }
};

// Creates the application object and runs every private slot; each data row gets its own window.
QTEST_MAIN(TestArveloMainCalculation)
#include "tst_arvelomaincalculation.moc"
