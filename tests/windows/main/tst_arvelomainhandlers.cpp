/*
 * Checks that each event of the main window's controls and menu items reaches the ArveloMain
 * operation meant for it. RecordingWindow overrides those operations so each appends a line naming
 * the operation, the sender's object name and any argument. A test triggers a control and compares
 * that list with the one it expects. FailingWindow throws from a few operations, to check that
 * failures are shown in a report dialog and logged rather than reaching Qt. Data-driven cases pass
 * a Trigger, a function acting on the window, through QTest's data table, and further tests cover
 * HTTP content, row sorting and menu check marks.
 */
#include "app/MainMenuBar.h"
#include "app/ReportCheck.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "platform/Exceptions.h"
#include "platform/UrlConnection.h"
#include "support/LoopbackHttpServer.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/MainWindowTesting.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A main window whose handlers and menu actions record each call: which
// operation ran, for which control.
class RecordingWindow : public ArveloMain
{
public:
    // Each entry reads "operation objectName", with " [argument]" when one is given; menu actions
    // add only their bare name.
    QStringList calls;

    void txtEmod_TextChanged(NumTextFieldYoungsMod *field) override { record("txtEmod_TextChanged", field); }
    void txtEmod_KeyUp(NumTextFieldYoungsMod *field, const QString &key) override
    {
        record("txtEmod_KeyUp", field, key);
    }
    void cmdMaterial_Pressed(QPushButton *button) override { record("cmdMaterial_Pressed", button); }
    void lstMat_SelectionChanged(MyDesktopListBox *list) override { record("lstMat_SelectionChanged", list); }
    // Orders the rows by name, backwards: proof that the answer counts.
    bool lstMat_RowComparison(MyDesktopListBox *list, qint64 row1, qint64 row2, qint64 column,
                              qint64 &result) override
    {
        record("lstMat_RowComparison", list, QString::number(column));
        // Compares row2's name with row1's, so a later name sorts first. For "Brass" against
        // "Steel", compare gives a negative value and the answer is -1. The answer is never 0;
        // equal names give 1.
        result = QString::compare(list->cellText(row2, 0), list->cellText(row1, 0)) < 0 ? -1 : 1;
        // Returns true with the result set; rowComparisonDecidesTheOrder shows the list then
        // follows this order.
        return true;
    }
    bool cnvWeb_MouseDown(Canvas *canvas, qint64 x, qint64 y) override
    {
        // Records the press position as "x,y", so the pointer test can tell which click arrived.
        record("cnvWeb_MouseDown", canvas, QStringLiteral("%1,%2").arg(x).arg(y));
        return false;
    }
    void cnvWeb_MouseEnter(Canvas *canvas) override { record("cnvWeb_MouseEnter", canvas); }
    void cnvWeb_MouseExit(Canvas *canvas) override { record("cnvWeb_MouseExit", canvas); }
    void cnvMail_MouseEnter(Canvas *canvas) override { record("cnvMail_MouseEnter", canvas); }
    void cnvMail_MouseExit(Canvas *canvas) override { record("cnvMail_MouseExit", canvas); }
    bool cnvMail_MouseDown(Canvas *canvas, qint64 x, qint64 y) override
    {
        record("cnvMail_MouseDown", canvas, QStringLiteral("%1,%2").arg(x).arg(y));
        return false;
    }
    void txtD1_TextChanged(NumTextFieldDimension *f) override { record("txtD1_TextChanged", f); }
    void txtD1_KeyUp(NumTextFieldDimension *f, const QString &key) override { record("txtD1_KeyUp", f, key); }
    void txtD2_TextChanged(NumTextFieldDimension *f) override { record("txtD2_TextChanged", f); }
    void txtD2_KeyUp(NumTextFieldDimension *f, const QString &key) override { record("txtD2_KeyUp", f, key); }
    void txtH_TextChanged(NumTextFieldDimension *f) override { record("txtH_TextChanged", f); }
    void txtH_KeyUp(NumTextFieldDimension *f, const QString &key) override { record("txtH_KeyUp", f, key); }
    void txtT_TextChanged(NumTextFieldDimension *f) override { record("txtT_TextChanged", f); }
    void txtT_KeyUp(NumTextFieldDimension *f, const QString &key) override { record("txtT_KeyUp", f, key); }
    void txtL_TextChanged(NumTextFieldDimension *f) override { record("txtL_TextChanged", f); }
    void txtL_KeyUp(NumTextFieldDimension *f, const QString &key) override { record("txtL_KeyUp", f, key); }
    void txtDZ_TextChanged(NumTextFieldDimension *f) override { record("txtDZ_TextChanged", f); }
    void txtDZ_KeyUp(NumTextFieldDimension *f, const QString &key) override { record("txtDZ_KeyUp", f, key); }
    void cmdExit_Pressed(QPushButton *button) override { record("cmdExit_Pressed", button); }
    void cmdCalculate_Pressed(ColouredPushButton *button) override { record("cmdCalculate_Pressed", button); }
    void cmdClearAllInput_Pressed(QPushButton *button) override { record("cmdClearAllInput_Pressed", button); }
    void cmdLoadExample_Pressed(QPushButton *button) override { record("cmdLoadExample_Pressed", button); }
    void myURLConnection_ContentReceived(UrlConnection *connection, const QString &url, qint64 httpStatus,
                                         const QString &content) override
    {
        // URL, HTTP status and content are joined by blanks, as connectionContentReachesTheWindow
        // builds its expected line.
        record("myURLConnection_ContentReceived", connection,
               QStringLiteral("%1 %2 %3").arg(url).arg(httpStatus).arg(content));
    }

    // Each menu action records only its name and returns true.
    bool hlpQuickHelp_Action() override { return action("hlpQuickHelp_Action"); }
    bool hlpFullHelp_Action() override { return action("hlpFullHelp_Action"); }
    bool MyEditCopy_Action() override { return action("MyEditCopy_Action"); }
    bool FileSaveConfig_Action() override { return action("FileSaveConfig_Action"); }
    bool FileLoadConfig_Action() override { return action("FileLoadConfig_Action"); }
    // As the program's own: turns its mark over.
    bool SettingsSaveAtExit_Action() override
    {
        SettingsSaveAtExit()->setChecked(!SettingsSaveAtExit()->isChecked());
        return action("SettingsSaveAtExit_Action");
    }
    bool SettingsDutch_Action() override { return action("SettingsDutch_Action"); }
    bool SettingsEnglish_Action() override { return action("SettingsEnglish_Action"); }
    bool SettingsImperial_Action() override { return action("SettingsImperial_Action"); }
    bool SettingsMetric_Action() override { return action("SettingsMetric_Action"); }
    bool SettingsGerman_Action() override { return action("SettingsGerman_Action"); }
    bool SettingsFrench_Action() override { return action("SettingsFrench_Action"); }
    bool HelpWebsite_Action() override { return action("HelpWebsite_Action"); }
    bool HelpMail_Action() override { return action("HelpMail_Action"); }
    bool MakeDocument_Action() override { return action("MakeDocument_Action"); }
    bool SettingsSpanish_Action() override { return action("SettingsSpanish_Action"); }
    bool SettingsCHMViewerInstalled_Action() override { return action("SettingsCHMViewerInstalled_Action"); }
    bool HelpDonate_Action() override { return action("HelpDonate_Action"); }
    bool HelpCheckforUpdate_Action() override { return action("HelpCheckforUpdate_Action"); }
    bool HelpAbout_Action() override { return action("HelpAbout_Action"); }
    // As the program's own: one mark among the three.
    bool UpdateCheckWeekly_Action() override
    {
        // Sets all three marks, so weekly ends checked and the others unchecked whatever was
        // marked before; a second trigger leaves the same state.
        UpdateCheckWeekly()->setChecked(true);
        UpdateCheckMonthly()->setChecked(false);
        UpdateCheckNever()->setChecked(false);
        return action("UpdateCheckWeekly_Action");
    }
    bool UpdateCheckMonthly_Action() override { return action("UpdateCheckMonthly_Action"); }
    bool UpdateCheckNever_Action() override { return action("UpdateCheckNever_Action"); }
    bool UpdateCheckCheckNow_Action() override { return action("UpdateCheckCheckNow_Action"); }

private:
    void record(const char *operation, const QObject *sender, const QString &argument = QString())
    {
        // The sender's object name ties a call to its control, for example "txtD1_TextChanged
        // txtD1".
        QString call = QString::fromLatin1(operation) + QLatin1Char(' ') + sender->objectName();
        // Only a null argument is left out. An empty but non-null one still adds " []", and a
        // released Space adds " [ ]".
        if (!argument.isNull())
            call += QStringLiteral(" [%1]").arg(argument);
        calls.append(call);
    }

    bool action(const char *name)
    {
        // Menu actions are identified by name alone, with no sender.
        calls.append(QString::fromLatin1(name));
        return true;
    }
};

// A main window whose handlers fail.
class FailingWindow : public ArveloMain
{
public:
    // Each override throws a different exception type from a different kind of handler (text
    // changed, pressed, row comparison and menu action), so failuresAreReported covers each path.
    void txtD1_TextChanged(NumTextFieldDimension *) override { throw IOException(QStringLiteral("changed")); }
    void cmdMaterial_Pressed(QPushButton *) override { throw NilObjectException(QStringLiteral("pressed")); }
    bool lstMat_RowComparison(MyDesktopListBox *, qint64, qint64, qint64, qint64 &) override
    {
        throw OutOfBoundsException(QStringLiteral("compared"));
    }
    bool HelpAbout_Action() override { throw RuntimeException(QStringLiteral("about")); }
};

using Trigger = std::function<void(ArveloMain &)>;

} // namespace

// Lets QTest::addColumn<Trigger> and QFETCH store the std::function in the test data table.
Q_DECLARE_METATYPE(Trigger)

class TestArveloMainHandlers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingWindow> window;

private Q_SLOTS:
    // A fresh RecordingWindow per test, so calls starts empty.
    void init() { window = std::make_unique<RecordingWindow>(); }
    void cleanup() { window.reset(); }

    // Each event of the layout reaches its own operation with its own
    // control; txtMaxS has none.
    void controlEventsReachTheirOperations_data()
    {
        // Each row pairs a trigger with the exact list of calls it must produce.
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QStringList>("expected");
        using W = ArveloMain &;
        // Adds two rows per field. Setting the text to "1" must record one TextChanged call, and
        // releasing Space one KeyUp call; for txtD1 these are "txtD1_TextChanged txtD1" and
        // "txtD1_KeyUp txtD1 [ ]".
        const auto typed = [](const char *name, std::function<QLineEdit *(W)> field) {
            QTest::newRow(qPrintable(QStringLiteral("%1 changed").arg(QLatin1String(name))))
                << Trigger([field](W w) { field(w)->setText(QStringLiteral("1")); })
                << QStringList{QStringLiteral("%1_TextChanged %1").arg(QLatin1String(name))};
            QTest::newRow(qPrintable(QStringLiteral("%1 space released").arg(QLatin1String(name))))
                << Trigger([field](W w) { QTest::keyRelease(field(w), Qt::Key_Space); })
                << QStringList{QStringLiteral("%1_KeyUp %1 [ ]").arg(QLatin1String(name))};
        };
        typed("txtEmod", [](W w) { return w.txtEmod(); });
        typed("txtD1", [](W w) { return w.txtD1(); });
        typed("txtD2", [](W w) { return w.txtD2(); });
        typed("txtH", [](W w) { return w.txtH(); });
        typed("txtT", [](W w) { return w.txtT(); });
        typed("txtL", [](W w) { return w.txtL(); });
        typed("txtDZ", [](W w) { return w.txtDZ(); });
        // txtMaxS has no operation, so both of its rows expect an empty list.
        QTest::newRow("txtMaxS changed") << Trigger([](W w) { w.txtMaxS()->setText(QStringLiteral("1")); })
                                         << QStringList();
        QTest::newRow("txtMaxS space released")
            << Trigger([](W w) { QTest::keyRelease(w.txtMaxS(), Qt::Key_Space); }) << QStringList();

        // Each button click must record exactly one "<name>_Pressed <name>" call.
        const auto pressed = [](const char *name, std::function<QPushButton *(W)> button) {
            QTest::newRow(qPrintable(QStringLiteral("%1 pressed").arg(QLatin1String(name))))
                << Trigger([button](W w) { button(w)->click(); })
                << QStringList{QStringLiteral("%1_Pressed %1").arg(QLatin1String(name))};
        };
        pressed("cmdMaterial", [](W w) { return w.cmdMaterial(); });
        pressed("cmdExit", [](W w) { return w.cmdExit(); });
        pressed("cmdCalculate", [](W w) { return w.cmdCalculate(); });
        pressed("cmdClearAllInput", [](W w) { return w.cmdClearAllInput(); });
        pressed("cmdLoadExample", [](W w) { return w.cmdLoadExample(); });

        // Adding the row records nothing; only selecting it gives the one SelectionChanged call.
        QTest::newRow("lstMat row selected") << Trigger([](W w) {
            w.lstMat()->addRow({QStringLiteral("Steel"), QStringLiteral("S235"), QStringLiteral("210"),
                                QStringLiteral("235")});
            w.lstMat()->setSelectedRow(0);
        }) << QStringList{QStringLiteral("lstMat_SelectionChanged lstMat")};

        // Enters, clicks left at 3,4, clicks right at 5,6 and leaves. Only the left click is
        // expected as a MouseDown, between the enter and exit calls.
        const auto pointer = [](const char *name, std::function<Canvas *(W)> canvas) {
            const QString n = QLatin1String(name);
            QTest::newRow(qPrintable(n + QStringLiteral(" pointer")))
                << Trigger([canvas](W w) {
                       enter(canvas(w));
                       QTest::mouseClick(canvas(w), Qt::LeftButton, {}, QPoint(3, 4));
                       QTest::mouseClick(canvas(w), Qt::RightButton, {}, QPoint(5, 6));
                       leave(canvas(w));
                   })
                << QStringList{QStringLiteral("%1_MouseEnter %1").arg(n), QStringLiteral("%1_MouseDown %1 [3,4]").arg(n),
                               QStringLiteral("%1_MouseExit %1").arg(n)};
        };
        pointer("cnvWeb", [](W w) { return w.cnvWeb(); });
        pointer("cnvMail", [](W w) { return w.cnvMail(); });
    }

    void controlEventsReachTheirOperations()
    {
        QFETCH(Trigger, trigger);
        QFETCH(QStringList, expected);
        // The comparison is exact, so an extra, missing or reordered call fails the row.
        trigger(*window);
        QCOMPARE(window->calls, expected);
    }

    // Whatever status the server answers with, its content reaches the
    // window with the address and the status.
    void connectionContentReachesTheWindow_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("200") << 200 << QByteArray("2.2.0");
        QTest::newRow("404") << 404 << QByteArray("Not here");
    }

    void connectionContentReachesTheWindow()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // Answers every request with the row's status and body, whatever the method and path.
        LoopbackHttpServer server([&](const QByteArray &, const QByteArray &) { return HttpAnswer::status(status, body); });
        QVERIFY(server.listen());
        const QString url = server.url(QStringLiteral("/Releases/ReleaseArvelo.txt"));
        // The content arrives after send returns, so the check below waits for it.
        window->myURLConnection()->send(QStringLiteral("GET"), url, std::chrono::seconds(10));
        const QString expected = QStringLiteral("myURLConnection_ContentReceived myURLConnection [%1 %2 %3]")
                                     .arg(url)
                                     .arg(status)
                                     .arg(QString::fromUtf8(body));
        // QTRY_COMPARE keeps the event loop running and retries until the one expected call is
        // recorded or the default timeout passes.
        QTRY_COMPARE(window->calls, QStringList{expected});
    }

    // The list asks the window while it sorts, and the window's answer
    // decides the order.
    void rowComparisonDecidesTheOrder()
    {
        MyDesktopListBox *list = window->lstMat();
        // Column 2 holds "1" in every row, so only the window's comparison can set the order.
        // Names sorted backwards give Steel, Brass, Aluminium.
        for (const char *name : {"Aluminium", "Steel", "Brass"})
            list->addRow({QString::fromLatin1(name), QString(), QStringLiteral("1"), QStringLiteral("2")});
        list->sort(2);
        // Every comparison must name lstMat and report column 2.
        QVERIFY(!window->calls.isEmpty());
        for (const QString &call : std::as_const(window->calls))
            QCOMPARE(call, QStringLiteral("lstMat_RowComparison lstMat [2]"));
        QCOMPARE(list->cellText(0, 0), QStringLiteral("Steel"));
        QCOMPARE(list->cellText(2, 0), QStringLiteral("Aluminium"));
    }

    // The 24 items with actions, and none on the menus, separators and
    // FileQuit.
    void menuItemsReachTheirActions()
    {
        // Every item here must record exactly its name plus "_Action" when triggered.
        const QStringList bound{
            QStringLiteral("hlpQuickHelp"),       QStringLiteral("hlpFullHelp"),
            QStringLiteral("MyEditCopy"),         QStringLiteral("FileSaveConfig"),
            QStringLiteral("FileLoadConfig"),     QStringLiteral("SettingsSaveAtExit"),
            QStringLiteral("SettingsDutch"),      QStringLiteral("SettingsEnglish"),
            QStringLiteral("SettingsImperial"),   QStringLiteral("SettingsMetric"),
            QStringLiteral("SettingsGerman"),     QStringLiteral("SettingsFrench"),
            QStringLiteral("HelpWebsite"),        QStringLiteral("HelpMail"),
            QStringLiteral("MakeDocument"),       QStringLiteral("SettingsSpanish"),
            QStringLiteral("SettingsCHMViewerInstalled"), QStringLiteral("HelpDonate"),
            QStringLiteral("HelpCheckforUpdate"), QStringLiteral("HelpAbout"),
            QStringLiteral("UpdateCheckWeekly"),  QStringLiteral("UpdateCheckMonthly"),
            QStringLiteral("UpdateCheckNever"),   QStringLiteral("UpdateCheckCheckNow"),
        };
        for (const QString &name : bound) {
            // Cleared before each item so one item's call cannot show up in the next check.
            window->calls.clear();
            MainMenuBar::instance()->item(name)->trigger();
            QCOMPARE(window->calls, QStringList{name + QStringLiteral("_Action")});
        }
        window->calls.clear();
        // Menus, submenus and separators have no action; triggering them, and Separator1 below,
        // must record nothing.
        for (const char *name : {"FileMenu", "EditMenu", "SettingsMenu", "HelpMenu", "SettingsUpdateCheck",
                                 "SettingsLanguage", "Separator2", "Separator3"})
            MainMenuBar::instance()->item(QString::fromLatin1(name))->trigger();
        // Separator1 is reached through the window with an index, not through MainMenuBar by name.
        window->Separator1(1)->trigger();
        QCOMPARE(window->calls, QStringList());
    }

    // Qt turns a check-mark item over before its action runs; the actions
    // set the marks themselves, so each choice changes a mark exactly once.
    void eachChoiceChangesAMarkOnce()
    {
        QAction *saveAtExit = window->SettingsSaveAtExit();
        // The first trigger checks the item and the second unchecks it: one change per trigger.
        saveAtExit->trigger();
        QVERIFY(saveAtExit->isChecked());
        saveAtExit->trigger();
        QVERIFY(!saveAtExit->isChecked());

        QAction *weekly = window->UpdateCheckWeekly();
        // Triggered twice, weekly stays checked and monthly unchecked, since the action sets the
        // marks rather than turning them over.
        weekly->trigger();
        weekly->trigger();
        QVERIFY(weekly->isChecked());
        QVERIFY(!window->UpdateCheckMonthly()->isChecked());

        // An action that sets no mark leaves it as it was.
        QAction *never = window->UpdateCheckNever();
        // Never's action sets no mark, so it is still unchecked after its trigger.
        never->trigger();
        QVERIFY(!never->isChecked());
        window->calls.clear();
        // Setting the mark directly runs no action, so nothing is recorded.
        never->setChecked(true);
        QCOMPARE(window->calls, QStringList());
    }

    // Nothing a handler or an action throws reaches Qt: it is reported
    // with the handler's location, position 0.
    void failuresAreReported_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QString>("location");
        using W = ArveloMain &;
        // Control handlers are located as "ArveloMain.<control>.<event>", menu actions as
        // "ArveloMain.<item>_Action".
        QTest::newRow("text changed") << Trigger([](W w) { w.txtD1()->setText(QStringLiteral("2")); })
                                      << QStringLiteral("ArveloMain.txtD1.TextChanged");
        QTest::newRow("pressed") << Trigger([](W w) { w.cmdMaterial()->click(); })
                                 << QStringLiteral("ArveloMain.cmdMaterial.Pressed");
        QTest::newRow("menu action") << Trigger([](W w) { w.HelpAbout()->trigger(); })
                                     << QStringLiteral("ArveloMain.HelpAbout_Action");
    }

    void failuresAreReported()
    {
        QFETCH(Trigger, trigger);
        QFETCH(QString, location);
        // A local FakeMachine collects logged errors. The report dialog is answered with
        // kReportCancel before the trigger, since it appears during it.
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        FailingWindow failing;
        trigger(failing);
        QCOMPARE(dialogs.shown().size(), 1);
        // The failure message prints the dialog's text when the location or position does not
        // match.
        QVERIFY2(isReportOf(dialogs.shown().at(0), location, 0), qPrintable(dialogs.shown().at(0).text));
        // Each failure gives exactly one dialog and one logged error.
        QCOMPARE(machine.loggedErrors.size(), 1);
    }

    // A comparison that fails is reported, and leaves the order to the
    // names.
    void failedComparisonLeavesTheTextOrder()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        FailingWindow failing;
        MyDesktopListBox *list = failing.lstMat();
        // Inserted as "b" then "a", so ending with "a" first shows the sort still ran in name
        // order after the comparison threw.
        list->addRow({QStringLiteral("b"), QString(), QStringLiteral("1"), QStringLiteral("1")});
        list->addRow({QStringLiteral("a"), QString(), QStringLiteral("2"), QStringLiteral("2")});
        // Answered before sorting because the report appears inside sort.
        dialogs.click(kReportCancel);
        list->sort(0);
        // Checks only that at least one report appears, not how many.
        QVERIFY(!dialogs.shown().isEmpty());
        QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("ArveloMain.lstMat.RowComparison"), 0));
        QCOMPARE(list->cellText(0, 0), QStringLiteral("a"));
    }
};

QTEST_MAIN(TestArveloMainHandlers)
#include "tst_arvelomainhandlers.moc"
