/*
 * Checks the window's accessors for its controls and menu items, and the lookup behind them. Each
 * data row pairs an accessor, held as a std::function, with the object name and class it must
 * give. The test slot calls that accessor on a window that init builds afresh for every row, then
 * compares name, exact class and identity across calls. Control accessors must raise
 * NilObjectException once the control is gone, and menu accessors must give the same QAction that
 * MainMenuBar::instance() finds by that name. The bar belongs to the window built last, so a
 * second window takes it from the fixture's.
 */
#include "app/MainMenuBar.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "platform/Exceptions.h"
#include "platform/UrlConnection.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

// Reaches the window's templated lookup from the test. With the default index of -1 no set member
// is asked for. A member of a control set such as lblMM is found only when its index is given, as
// lookupRaisesForMissingOrOtherClass shows.
class ArveloMainTestAccess
{
public:
    template <typename T>
    static T *control(const ArveloMain &window, const QString &name, qint64 index = -1)
    {
        return window.control<T>(name, index);
    }
};

namespace {

using ControlAccessor = std::function<QObject *(const ArveloMain &)>;
using MenuAccessor = std::function<QAction *(const ArveloMain &)>;

} // namespace

// Registers both std::function types, so that QTest::addColumn and QFETCH can carry them as row
// data.
Q_DECLARE_METATYPE(ControlAccessor)
Q_DECLARE_METATYPE(MenuAccessor)

class TestArveloMainAccessors : public QObject
{
    Q_OBJECT

private:
    // Built again before every row: the menu bar follows the window built last, so each row's
    // window holds the bar unless the row itself builds another.
    std::unique_ptr<ArveloMain> window;

private Q_SLOTS:
    void init() { window = std::make_unique<ArveloMain>(); }
    // Destroys the row's window before init builds the next one.
    void cleanup() { window.reset(); }

    // Each accessor gives the control of its name, of the class the layout
    // declares; a set's accessor a member of that set.
    void controlAccessors_data()
    {
        QTest::addColumn<ControlAccessor>("accessor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // The row's name doubles as the object name the control must carry.
        const auto add = [](const char *name, const char *className, ControlAccessor accessor) {
            QTest::newRow(name) << accessor << QString::fromLatin1(name) << QString::fromLatin1(className);
        };
        using W = const ArveloMain &;
        add("grpMaterial", "QGroupBox", [](W w) { return w.grpMaterial(); });
        add("txtEmod", "NumTextFieldYoungsMod", [](W w) { return w.txtEmod(); });
        add("txtMaxS", "NumTextFieldYieldStress", [](W w) { return w.txtMaxS(); });
        add("cmdMaterial", "QPushButton", [](W w) { return w.cmdMaterial(); });
        add("lblGpa", "QLabel", [](W w) { return w.lblGpa(); });
        // Members of a control set take their index, and their class is ControlSetLabel rather
        // than QLabel.
        add("lblMpa", "ControlSetLabel", [](W w) { return w.lblMpa(1); });
        add("lblEmod", "QLabel", [](W w) { return w.lblEmod(); });
        add("lblMaxS", "QLabel", [](W w) { return w.lblMaxS(); });
        add("lstMat", "MyDesktopListBox", [](W w) { return w.lstMat(); });
        add("grpResults", "QGroupBox", [](W w) { return w.grpResults(); });
        add("grpStiffness", "QGroupBox", [](W w) { return w.grpStiffness(); });
        add("lblNm_rad", "ControlSetLabel", [](W w) { return w.lblNm_rad(2); });
        add("lblCzz", "QLabel", [](W w) { return w.lblCzz(); });
        add("lblCyy", "QLabel", [](W w) { return w.lblCyy(); });
        add("lblCxx", "QLabel", [](W w) { return w.lblCxx(); });
        add("lblN_m", "ControlSetLabel", [](W w) { return w.lblN_m(3); });
        add("lblCz", "QLabel", [](W w) { return w.lblCz(); });
        add("lblCy", "QLabel", [](W w) { return w.lblCy(); });
        add("lblCx", "QLabel", [](W w) { return w.lblCx(); });
        add("lblCs", "QLabel", [](W w) { return w.lblCs(); });
        add("ResultCs", "ResultTextFieldStiffness", [](W w) { return w.ResultCs(); });
        add("ResultCz", "ResultTextFieldStiffness", [](W w) { return w.ResultCz(); });
        add("ResultCy", "ResultTextFieldStiffness", [](W w) { return w.ResultCy(); });
        add("ResultCx", "ResultTextFieldStiffness", [](W w) { return w.ResultCx(); });
        add("ResultCxx", "ResultTextFieldStiffness", [](W w) { return w.ResultCxx(); });
        add("ResultCzz", "ResultTextFieldStiffness", [](W w) { return w.ResultCzz(); });
        add("ResultCyy", "ResultTextFieldStiffness", [](W w) { return w.ResultCyy(); });
        add("lblNonValidFlexure", "QLabel", [](W w) { return w.lblNonValidFlexure(); });
        add("lblForce", "QLabel", [](W w) { return w.lblForce(); });
        add("lblStress", "QLabel", [](W w) { return w.lblStress(); });
        add("ResultForce", "ResultTextFieldForce", [](W w) { return w.ResultForce(); });
        add("ResultStress", "ResultTextFieldStress", [](W w) { return w.ResultStress(); });
        add("lblN", "QLabel", [](W w) { return w.lblN(); });
        add("lblmrad", "QLabel", [](W w) { return w.lblmrad(); });
        add("lblRotation", "QLabel", [](W w) { return w.lblRotation(); });
        add("ResultRotation", "ResultTextFieldRotation", [](W w) { return w.ResultRotation(); });
        add("cnvVariables", "Canvas", [](W w) { return w.cnvVariables(); });
        add("lblKemo", "QLabel", [](W w) { return w.lblKemo(); });
        add("cnvWeb", "Canvas", [](W w) { return w.cnvWeb(); });
        add("cnvMail", "Canvas", [](W w) { return w.cnvMail(); });
        add("grpDimensions", "QGroupBox", [](W w) { return w.grpDimensions(); });
        add("lblD1", "QLabel", [](W w) { return w.lblD1(); });
        add("lblL", "QLabel", [](W w) { return w.lblL(); });
        add("lblT", "QLabel", [](W w) { return w.lblT(); });
        add("lblD2", "QLabel", [](W w) { return w.lblD2(); });
        add("lblH", "QLabel", [](W w) { return w.lblH(); });
        add("lblDZ", "QLabel", [](W w) { return w.lblDZ(); });
        add("lblMM", "ControlSetLabel", [](W w) { return w.lblMM(5); });
        add("txtD1", "NumTextFieldDimension", [](W w) { return w.txtD1(); });
        add("txtD2", "NumTextFieldDimension", [](W w) { return w.txtD2(); });
        add("txtH", "NumTextFieldDimension", [](W w) { return w.txtH(); });
        add("txtT", "NumTextFieldDimension", [](W w) { return w.txtT(); });
        add("txtL", "NumTextFieldDimension", [](W w) { return w.txtL(); });
        add("txtDZ", "NumTextFieldDimension", [](W w) { return w.txtDZ(); });
        add("cmdExit", "QPushButton", [](W w) { return w.cmdExit(); });
        add("cmdCalculate", "ColouredPushButton", [](W w) { return w.cmdCalculate(); });
        add("cmdClearAllInput", "QPushButton", [](W w) { return w.cmdClearAllInput(); });
        add("cmdLoadExample", "QPushButton", [](W w) { return w.cmdLoadExample(); });
        add("myURLConnection", "UrlConnection", [](W w) { return w.myURLConnection(); });
    }

    void controlAccessors()
    {
        QFETCH(ControlAccessor, accessor);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QObject *control = accessor(*window);
        // The class is compared by its exact metaObject name, so a subclass of the layout's class
        // would fail here even where the lookup accepts it.
        QCOMPARE(control->objectName(), name);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
        // A second call gives the same pointer: the accessor hands back the window's existing
        // control each time.
        QCOMPARE(accessor(*window), control);
        // A control the window no longer has is not found.
        delete control;
        // Deleting the control removes it from the window's children; the accessor must then raise
        // rather than return the freed pointer.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, accessor(*window));
    }

    // The lookup behind every accessor: a missing name or index, and a
    // control of another class than asked for, raise.
    void lookupRaisesForMissingOrOtherClass()
    {
        using Access = ArveloMainTestAccess;
        // The requested class may be a base class: the field, whose class is
        // NumTextFieldYoungsMod, is found when QLineEdit is asked for.
        QVERIFY(Access::control<QLineEdit>(*window, QStringLiteral("txtEmod")));
        // A set member is found by name and index, and asked for as QLabel, the base of
        // ControlSetLabel.
        QVERIFY(Access::control<QLabel>(*window, QStringLiteral("lblMM"), 4));
        // A control of the right name but an unrelated class raises instead of giving null.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, Access::control<QPushButton>(*window, QStringLiteral("txtEmod")));
        // A set member asked for without an index is not found.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, Access::control<QLabel>(*window, QStringLiteral("lblMM")));
        // lblMM(5) exists, as the accessor table shows; index 6 lies beyond the set and raises.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, Access::control<QLabel>(*window, QStringLiteral("lblMM"), 6));
        // Names are matched exactly: "lblmm" differs from "lblMM" only in case and is not found.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, Access::control<QLabel>(*window, QStringLiteral("lblmm"), 0));
        // An empty name raises even for QObject, a class every control would satisfy.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, Access::control<QObject>(*window, QString()));
    }

    // Every menu accessor gives the item of its name that the bar shows.
    void menuAccessors_data()
    {
        QTest::addColumn<MenuAccessor>("accessor");
        QTest::addColumn<QString>("name");
        // As for the controls, the row's name is the QAction's object name and the key the bar is
        // searched by.
        const auto add = [](const char *name, MenuAccessor accessor) {
            QTest::newRow(name) << accessor << QString::fromLatin1(name);
        };
        using W = const ArveloMain &;
        add("HelpMenu", [](W w) { return w.HelpMenu(); });
        add("HelpAbout", [](W w) { return w.HelpAbout(); });
        add("HelpCheckforUpdate", [](W w) { return w.HelpCheckforUpdate(); });
        add("HelpDonate", [](W w) { return w.HelpDonate(); });
        add("HelpMail", [](W w) { return w.HelpMail(); });
        add("HelpWebsite", [](W w) { return w.HelpWebsite(); });
        add("hlpQuickHelp", [](W w) { return w.hlpQuickHelp(); });
        add("hlpFullHelp", [](W w) { return w.hlpFullHelp(); });
        add("SettingsMenu", [](W w) { return w.SettingsMenu(); });
        add("SettingsLanguage", [](W w) { return w.SettingsLanguage(); });
        add("SettingsSpanish", [](W w) { return w.SettingsSpanish(); });
        add("SettingsDutch", [](W w) { return w.SettingsDutch(); });
        add("SettingsFrench", [](W w) { return w.SettingsFrench(); });
        add("SettingsGerman", [](W w) { return w.SettingsGerman(); });
        add("SettingsEnglish", [](W w) { return w.SettingsEnglish(); });
        add("Separator3", [](W w) { return w.Separator3(); });
        add("SettingsCHMViewerInstalled", [](W w) { return w.SettingsCHMViewerInstalled(); });
        add("Separator2", [](W w) { return w.Separator2(); });
        add("SettingsUpdateCheck", [](W w) { return w.SettingsUpdateCheck(); });
        add("UpdateCheckCheckNow", [](W w) { return w.UpdateCheckCheckNow(); });
        add("UpdateCheckNever", [](W w) { return w.UpdateCheckNever(); });
        add("UpdateCheckMonthly", [](W w) { return w.UpdateCheckMonthly(); });
        add("UpdateCheckWeekly", [](W w) { return w.UpdateCheckWeekly(); });
        add("SettingsImperial", [](W w) { return w.SettingsImperial(); });
        add("SettingsMetric", [](W w) { return w.SettingsMetric(); });
        // The separator accessor takes the separator's number; 1 is the only one it finds (see
        // separatorByNumber).
        add("Separator1", [](W w) { return w.Separator1(1); });
        add("SettingsSaveAtExit", [](W w) { return w.SettingsSaveAtExit(); });
        add("EditMenu", [](W w) { return w.EditMenu(); });
        add("MakeDocument", [](W w) { return w.MakeDocument(); });
        add("MyEditCopy", [](W w) { return w.MyEditCopy(); });
        add("FileMenu", [](W w) { return w.FileMenu(); });
        add("FileQuit", [](W w) { return w.FileQuit(); });
        add("FileLoadConfig", [](W w) { return w.FileLoadConfig(); });
        add("FileSaveConfig", [](W w) { return w.FileSaveConfig(); });
    }

    void menuAccessors()
    {
        QFETCH(MenuAccessor, accessor);
        QFETCH(QString, name);
        QAction *item = accessor(*window);
        QCOMPARE(item->objectName(), name);
        // The accessor and the bar's own find give the same QAction object, not a copy.
        QCOMPARE(item, MainMenuBar::instance()->find(name));
        QCOMPARE(accessor(*window), item);
        // Submenus are the items whose names end in "Menu", plus the Language and Update Check
        // submenus of Settings; only these carry a QMenu.
        const bool isMenu = name.endsWith(QLatin1String("Menu")) || name == QLatin1String("SettingsLanguage")
                            || name == QLatin1String("SettingsUpdateCheck");
        QCOMPARE(item->menu() != nullptr, isMenu);
        QCOMPARE(item->isSeparator(), name.startsWith(QLatin1String("Separator")));
        // Exactly one item, FileQuit, has the quit role.
        QCOMPARE(item->menuRole() == QAction::QuitRole, name == QLatin1String("FileQuit"));
    }

    void separatorByNumber()
    {
        QVERIFY(window->Separator1(1)->isSeparator());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window->Separator1(2));
        // A number far beyond the range of int (2^40 = 1099511627776) raises as well.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window->Separator1(qint64(1) << 40));
    }

    // The accessors hold nothing: a mark set through one is the bar's.
    void checkMarkThroughAccessorIsTheBars()
    {
        // The item is checkable and starts unchecked on a new window.
        QAction *never = window->UpdateCheckNever();
        QVERIFY(never->isCheckable());
        QVERIFY(!never->isChecked());
        never->setChecked(true);
        QVERIFY(MainMenuBar::instance()->item(QStringLiteral("UpdateCheckNever"))->isChecked());
        QVERIFY(window->UpdateCheckNever()->isChecked());
        // Clears the mark, leaving the item as the test found it.
        never->setChecked(false);
    }

    // The bar follows the window built last; the one that lost it finds no
    // items any more, rather than another window's.
    void windowWithoutMenuBarRaises()
    {
        // Built after the fixture's window, so it takes the application's one menu bar.
        ArveloMain other;
        QCOMPARE(other.menuBar(), MainMenuBar::instance());
        // The window that lost the bar reports no menu bar at all.
        QVERIFY(!window->menuBar());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window->HelpAbout());
        // Separators are looked up through the bar too, so they raise in the same way.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window->Separator1(1));
        // `other` is destroyed at the end of this slot, before cleanup resets the fixture's
        // window.
        QCOMPARE(other.HelpAbout()->objectName(), QStringLiteral("HelpAbout"));
    }
};

// Creates the application object and runs every private slot, with init and cleanup around each
// data row.
QTEST_MAIN(TestArveloMainAccessors)
#include "tst_arvelomainaccessors.moc"
