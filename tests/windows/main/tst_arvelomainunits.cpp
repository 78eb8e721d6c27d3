#include "app/MySettings.h"
#include "app/ReportCheck.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

class ArveloMainTestAccess
{
public:
    // The window as the opening leaves it in the given system, with the
    // materials list filled from the given text.
    static void open(ArveloMain &w, bool metric, const QString &materials)
    {
        w.AllPrefs = &MySettings::getInstance();
        w.AllPrefs->Metric = metric;
        w.isMetric = metric;
        w.SettingsMetric()->setChecked(metric);
        w.SettingsImperial()->setChecked(!metric);
        w.ApplyUnitLabels();
        ArveloMain::MatData = materials;
        w.FillMatlist(w.lstMat());
    }
    static void forgetMaterials() { ArveloMain::MatData.clear(); }
    static void SetInputAsAllPrefs(ArveloMain &w) { w.SetInputAsAllPrefs(); }
    static void setMaterials(const QString &text) { ArveloMain::MatData = text; }
    static void dropSettings(ArveloMain &w) { w.AllPrefs = nullptr; }
    static void setMetric(ArveloMain &w, bool metric) { w.isMetric = metric; }
    static bool isMetric(const ArveloMain &w) { return w.isMetric; }
    static void ApplyUnitLabels(ArveloMain &w) { w.ApplyUnitLabels(); }
    static void ShowNilResult(ArveloMain &w) { w.ShowNilResult(); }
};

namespace {

using Access = ArveloMainTestAccess;
using W = const ArveloMain &;

// Four materials; the imperial values are whole, so that they read alike
// in every locale.
const QString kMaterials = QStringLiteral("Name,Code,E,S,Ei,Si\r\n"
                                          "Alpha,A,70,200,10153,29008\r\n"
                                          "Beta,B,110,500,15954,72519\r\n"
                                          "Gamma,G,210,315,30458,45687\r\n"
                                          "Delta,D,200,1360,29008,197252");

// One unit text of the window: a label's text or a field's Unit.
struct UnitText
{
    QString what;
    std::function<QString(W)> read;
    QString metric;
    QString imperial;
};

QList<UnitText> unitTexts()
{
    QList<UnitText> texts;
    const auto add = [&](const QString &what, std::function<QString(W)> read, const char *metric,
                         const char *imperial) {
        texts.append({what, std::move(read), QString::fromUtf8(metric), QString::fromUtf8(imperial)});
    };
    for (qint64 i = 0; i <= 5; ++i)
        add(QStringLiteral("lblMM(%1)").arg(i), [i](W w) { return w.lblMM(i)->text(); }, "mm", "mil");
    for (qint64 i = 0; i <= 3; ++i)
        add(QStringLiteral("lblN_m(%1)").arg(i), [i](W w) { return w.lblN_m(i)->text(); }, "N/m", "Lbf/ft");
    for (qint64 i = 0; i <= 2; ++i)
        add(QStringLiteral("lblNm_rad(%1)").arg(i), [i](W w) { return w.lblNm_rad(i)->text(); }, "Nm/rad",
            "Lbf.ft/rad");
    add(QStringLiteral("lblMpa(0)"), [](W w) { return w.lblMpa(0)->text(); }, "MPa", "psi");
    add(QStringLiteral("lblMpa(1)"), [](W w) { return w.lblMpa(1)->text(); }, "MPa", "psi");
    add(QStringLiteral("lblGpa"), [](W w) { return w.lblGpa()->text(); }, "GPa", "ksi");
    add(QStringLiteral("lblN"), [](W w) { return w.lblN()->text(); }, "N", "Lbf");
    add(QStringLiteral("lblmrad"), [](W w) { return w.lblmrad()->text(); }, "mrad", "mrad");

    const std::array<std::function<NumTextFieldDimension *(W)>, 6> dimensions{
        [](W w) { return w.txtD1(); }, [](W w) { return w.txtD2(); }, [](W w) { return w.txtH(); },
        [](W w) { return w.txtL(); },  [](W w) { return w.txtT(); },  [](W w) { return w.txtDZ(); }};
    for (const auto &field : dimensions)
        add(QStringLiteral("dimension field"), [field](W w) { return field(w)->Unit(); }, "mm", "mil");
    add(QStringLiteral("txtEmod"), [](W w) { return w.txtEmod()->Unit(); }, "GPa", "ksi");
    add(QStringLiteral("txtMaxS"), [](W w) { return w.txtMaxS()->Unit(); }, "MPa", "psi");

    const std::array<std::function<ResultTextField *(W)>, 4> linear{
        [](W w) { return w.ResultCx(); }, [](W w) { return w.ResultCy(); }, [](W w) { return w.ResultCz(); },
        [](W w) { return w.ResultCs(); }};
    for (const auto &field : linear)
        add(QStringLiteral("linear stiffness"), [field](W w) { return field(w)->Unit(); }, "N/m", "Lbf/ft");
    const std::array<std::function<ResultTextField *(W)>, 3> rotational{
        [](W w) { return w.ResultCxx(); }, [](W w) { return w.ResultCyy(); }, [](W w) { return w.ResultCzz(); }};
    for (const auto &field : rotational)
        add(QStringLiteral("rotational stiffness"), [field](W w) { return field(w)->Unit(); }, "Nm/rad",
            "Lbf.ft/rad");
    add(QStringLiteral("ResultForce"), [](W w) { return w.ResultForce()->Unit(); }, "N", "Lbf");
    add(QStringLiteral("ResultStress"), [](W w) { return w.ResultStress()->Unit(); }, "MPa", "psi");
    add(QStringLiteral("ResultRotation"), [](W w) { return w.ResultRotation()->Unit(); }, "mrad", "mrad");
    return texts;
}

QList<ResultTextField *> resultFields(W w)
{
    return {w.ResultCx(),  w.ResultCy(),  w.ResultCz(),    w.ResultCs(),     w.ResultCxx(),
            w.ResultCyy(), w.ResultCzz(), w.ResultForce(), w.ResultStress(), w.ResultRotation()};
}

// A window with results on show: values in every result field, Calculate
// disabled, the validity warning shown.
void showSomeResults(ArveloMain &w)
{
    for (ResultTextField *field : resultFields(w))
        field->setText(QStringLiteral("12.3"));
    w.cmdCalculate()->setEnabled(false);
    w.lblNonValidFlexure()->setVisible(true);
    w.bDoCalculations = false;
}

void verifyInputsChangedState(W w)
{
    for (ResultTextField *field : resultFields(w))
        QCOMPARE(field->text(), QStringLiteral("-"));
    QVERIFY(w.cmdCalculate()->isEnabled());
    QVERIFY(w.lblNonValidFlexure()->isHidden());
    QVERIFY(w.bDoCalculations);
}

using Choice = QAction *(ArveloMain::*)() const;

} // namespace

Q_DECLARE_METATYPE(QList<Choice>)

class TestArveloMainUnits : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeMachine> machine;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<ArveloMain> window;

private Q_SLOTS:
    void init()
    {
        machine = std::make_unique<FakeMachine>();
        dialogs = std::make_unique<ScriptedDialogs>();
        window = std::make_unique<ArveloMain>();
        Access::open(*window, true, kMaterials);
    }

    void cleanup()
    {
        window.reset();
        dialogs.reset();
        machine.reset();
        Access::forgetMaterials();
    }

    // The two items act as one toggle; every unit text, the setting and the
    // flag follow the Metric item's mark.
    void unitItemsSwitchTheSystem_data()
    {
        QTest::addColumn<QList<Choice>>("choices");
        QTest::addColumn<bool>("metric");
        const Choice imperial = &ArveloMain::SettingsImperial;
        const Choice si = &ArveloMain::SettingsMetric;
        QTest::newRow("imperial chosen") << QList<Choice>{imperial} << false;
        QTest::newRow("and SI again") << QList<Choice>{imperial, si} << true;
        QTest::newRow("imperial chosen twice") << QList<Choice>{imperial, imperial} << true;
        QTest::newRow("SI chosen while metric") << QList<Choice>{si} << false;
        QTest::newRow("SI chosen twice") << QList<Choice>{si, si} << true;
        QTest::newRow("three switches") << QList<Choice>{imperial, si, imperial} << false;
    }

    void unitItemsSwitchTheSystem()
    {
        QFETCH(QList<Choice>, choices);
        QFETCH(bool, metric);
        for (const Choice choice : choices)
            (window.get()->*choice)()->trigger();

        QCOMPARE(window->SettingsMetric()->isChecked(), metric);
        QCOMPARE(window->SettingsImperial()->isChecked(), !metric);
        QCOMPARE(MySettings::getInstance().Metric, metric);
        QCOMPARE(Access::isMetric(*window), metric);
        QCOMPARE(window->ResultForce()->isUnitSystemSI(), metric);
        for (const UnitText &unit : unitTexts())
            QCOMPARE(unit.read(*window), metric ? unit.metric : unit.imperial);
        QVERIFY(dialogs->shown().isEmpty());
    }

    // The list shows the values of the new system, the selected row stays
    // selected, and its values reach the two material fields.
    void selectedRowSurvivesTheRefill_data()
    {
        QTest::addColumn<qint64>("row");
        QTest::addColumn<QString>("emod");
        QTest::addColumn<QString>("maxStress");
        QTest::newRow("row 3") << qint64(3) << QStringLiteral("29008") << QStringLiteral("197252");
        QTest::newRow("row 0") << qint64(0) << QStringLiteral("10153") << QStringLiteral("29008");
        QTest::newRow("none") << qint64(-1) << QStringLiteral("5") << QStringLiteral("6");
    }

    void selectedRowSurvivesTheRefill()
    {
        QFETCH(qint64, row);
        QFETCH(QString, emod);
        QFETCH(QString, maxStress);
        MyDesktopListBox *list = window->lstMat();
        window->txtEmod()->setText(QStringLiteral("5"));
        window->txtMaxS()->setText(QStringLiteral("6"));
        list->setSelectedRow(row);

        window->SettingsImperial()->trigger();
        QCOMPARE(list->rowCount(), 4);
        QCOMPARE(list->selectedRow(), row);
        QCOMPARE(list->cellText(3, 2), QStringLiteral("29008"));
        QCOMPARE(list->cellText(3, 3), QStringLiteral("197252"));
        QCOMPARE(window->txtEmod()->text(), emod);
        QCOMPARE(window->txtMaxS()->text(), maxStress);
    }

    // A list sorted by the user comes back in the file's order with the
    // same material selected, and that material's values in the fields;
    // the settings name it by its place in the file, where the next start
    // shows it.
    void sortedSelectionSurvivesTheRefill()
    {
        MyDesktopListBox *list = window->lstMat();
        list->sort(2); // Alpha 70, Beta 110, Delta 200, Gamma 210
        QCOMPARE(list->cellText(2, 0), QStringLiteral("Delta"));
        list->setSelectedRow(2);

        window->SettingsImperial()->trigger();
        QVERIFY(!list->header()->isSortIndicatorShown());
        QCOMPARE(list->cellText(list->selectedRow(), 0), QStringLiteral("Delta"));
        QCOMPARE(window->txtEmod()->text(), QStringLiteral("29008"));
        QCOMPARE(window->txtMaxS()->text(), QStringLiteral("197252"));

        list->sort(0); // Alpha, Beta, Delta, Gamma
        list->setSelectedRow(3);
        Access::SetInputAsAllPrefs(*window);
        QCOMPARE(MySettings::getInstance().SelectedMaterial, qint64(2));
    }

    // A number in a field keeps its digits and is read in the new unit.
    void typedDimensionIsReadInTheNewUnit()
    {
        window->txtD1()->setText(QStringLiteral("7"));
        QCOMPARE(window->UserInputD1(), 0.007);
        window->SettingsImperial()->trigger();
        QCOMPARE(window->txtD1()->text(), QStringLiteral("7"));
        QCOMPARE(window->UserInputD1(), 7 * 25.4e-6);
        window->SettingsMetric()->trigger();
        QCOMPARE(window->UserInputD1(), 0.007);
    }

    // A result computed in one system never stands beside the other's unit
    // labels: the switch clears the results as an input change does.
    void switchClearsTheResults()
    {
        window->lblN()->setText(QStringLiteral("kN"));
        showSomeResults(*window);
        const QColor invalid(255, 204, 204);
        ControlColours::setBackground(window->ResultCx(), invalid);

        window->SettingsImperial()->trigger();
        verifyInputsChangedState(*window);
        QCOMPARE(window->lblN()->text(), QStringLiteral("Lbf"));
        QCOMPARE(ControlColours::background(window->ResultCx()), invalid);
    }

    // The unit labels alone, as the opening applies them, leave the results
    // as they are.
    void applyingTheLabelsKeepsTheResults()
    {
        showSomeResults(*window);
        Access::ApplyUnitLabels(*window);
        QCOMPARE(window->ResultCx()->text(), QStringLiteral("12.3"));
        QVERIFY(!window->cmdCalculate()->isEnabled());
    }

    // Each reports its own failure at position 0; the labels already set
    // keep their new units.
    void failuresAreReported()
    {
        Access::dropSettings(*window);
        dialogs->click(kReportCancel);
        QVERIFY(!window->SettingsImperial_Action());
        QCOMPARE(dialogs->shown().size(), 1);
        QVERIFY(isReportOf(dialogs->shown().at(0), QStringLiteral("ArveloMain.SettingsImperial"), 0));

        // The force field's system comes last, from the settings.
        Access::setMetric(*window, false);
        dialogs->click(kReportCancel);
        Access::ApplyUnitLabels(*window);
        QCOMPARE(dialogs->shown().size(), 2);
        QVERIFY(isReportOf(dialogs->shown().at(1), QStringLiteral("ArveloMain.ApplyUnitLabels"), 0));
        QCOMPARE(window->lblMM(0)->text(), QStringLiteral("mil"));
        QCOMPARE(window->lblN_m(3)->text(), QStringLiteral("Lbf/ft"));
        QCOMPARE(window->ResultRotation()->Unit(), QStringLiteral("mrad"));
        QVERIFY(window->ResultForce()->isUnitSystemSI());
    }

    // ShowNilResult: "-" in all ten result fields, Calculate enabled,
    // recalculation allowed, the warning hidden; colours and the force label
    // stay.
    void nilResult()
    {
        window->lblN()->setText(QStringLiteral("kN"));
        showSomeResults(*window);
        const QColor invalid(255, 204, 204);
        for (ResultTextField *field : resultFields(*window))
            ControlColours::setBackground(field, invalid);
        ControlColours::setText(window->txtL(), Qt::red);

        Access::ShowNilResult(*window);
        verifyInputsChangedState(*window);
        for (ResultTextField *field : resultFields(*window))
            QCOMPARE(ControlColours::background(field), invalid);
        QCOMPARE(ControlColours::text(window->txtL()), QColor(Qt::red));
        QCOMPARE(window->lblN()->text(), QStringLiteral("kN"));
    }

    // A row whose value cells are empty or hold no number gives the fields
    // nothing: they keep what they hold, also when a switch selects it again.
    void selectingARowWithoutNumbersKeepsTheFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("reported");
        QTest::newRow("too few fields") << QStringLiteral("Zeta,Z,70") << true;
        QTest::newRow("not numbers") << QStringLiteral("Eta,H,abc,NaN,x,y") << false;
        QTest::newRow("empty stress") << QStringLiteral("Theta,T,70,,10153,") << false;
    }

    void selectingARowWithoutNumbersKeepsTheFields()
    {
        QFETCH(QString, line);
        QFETCH(bool, reported);
        if (reported)
            dialogs->click(kReportCancel);
        Access::open(*window, true, QStringLiteral("Name,Code,E,S,Ei,Si\r\n") + line);
        QCOMPARE(dialogs->shown().size(), reported ? 1 : 0);
        MyDesktopListBox *list = window->lstMat();
        window->txtEmod()->setText(QStringLiteral("5"));
        window->txtMaxS()->setText(QStringLiteral("6"));

        list->setSelectedRow(0);
        QCOMPARE(window->txtEmod()->text(), QStringLiteral("5"));
        QCOMPARE(window->txtMaxS()->text(), QStringLiteral("6"));
        window->SettingsImperial()->trigger();
        QCOMPARE(list->selectedRow(), 0);
        QCOMPARE(window->txtEmod()->text(), QStringLiteral("5"));
        QCOMPARE(window->txtMaxS()->text(), QStringLiteral("6"));
        QCOMPARE(dialogs->shown().size(), reported ? 1 : 0);
    }

    // The last row selected, then the shared list became shorter (another
    // window wrote it): the switch refills without that row, quietly, and
    // the fields keep the values they had.
    void switchAfterTheListBecameShorter()
    {
        MyDesktopListBox *list = window->lstMat();
        list->setSelectedRow(3);
        QCOMPARE(window->txtEmod()->text(), QStringLiteral("200"));
        Access::setMaterials(kMaterials.section(QStringLiteral("\r\n"), 0, 2));

        window->SettingsImperial()->trigger();
        QVERIFY2(dialogs->shown().isEmpty(), qPrintable(dialogs->shown().value(0).text));
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->selectedRow(), -1);
        QCOMPARE(list->cellText(1, 2), QStringLiteral("15954"));
        QCOMPARE(window->txtEmod()->text(), QStringLiteral("200"));
        QCOMPARE(window->txtMaxS()->text(), QStringLiteral("1360"));
        QVERIFY(!window->SettingsMetric()->isChecked());
    }

    // The selected row's cells go to the two material fields as they stand;
    // no row selected changes nothing.
    void selectionFillsTheMaterialFields()
    {
        MyDesktopListBox *list = window->lstMat();
        list->setSelectedRow(2);
        QCOMPARE(window->txtEmod()->text(), QStringLiteral("210"));
        QCOMPARE(window->txtMaxS()->text(), QStringLiteral("315"));

        window->txtEmod()->setText(QStringLiteral("1"));
        window->txtMaxS()->setText(QStringLiteral("2"));
        list->setSelectedRow(-1);
        window->lstMat_SelectionChanged(list);
        QCOMPARE(window->txtEmod()->text(), QStringLiteral("1"));
        QCOMPARE(window->txtMaxS()->text(), QStringLiteral("2"));

        list->removeAllRows();
        window->lstMat_SelectionChanged(list);
        QCOMPARE(window->txtEmod()->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestArveloMainUnits)
#include "tst_arvelomainunits.moc"
