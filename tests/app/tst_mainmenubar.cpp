/*
 * Checks the program's main menu bar: the shared instance, built once and reached by accessors
 * such as SettingsMetric() through the application's bar, and the tree of menus and items that any
 * bar holds. Items are looked up by object name, optionally with their index, and removed by
 * position, and lookups of names that are not there throw NilObjectException. Pictures are loaded
 * through Pictures, whose loader a test may replace to make building fail. Tests that need a fresh
 * tree build their own bar on the stack and so do not depend on the shared one.
 */
#include "app/MainMenuBar.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "app/SettingsMenuItems.h"
#include "platform/Exceptions.h"
#include "support/AppTestMain.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Every entry of the bar, depth first, as the program's windows see it.
QList<QAction *> allEntries(const QList<QAction *> &actions)
{
    // Depth first: each action is followed by the entries of its submenu, so a menu comes before
    // its items.
    QList<QAction *> entries;
    for (QAction *action : actions) {
        entries << action;
        if (QMenu *submenu = action->menu())
            entries << allEntries(submenu->actions());
    }
    return entries;
}

QStringList names(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result << action->objectName();
    return result;
}

// The items whose mark shows a setting.
const QStringList kCheckMarkItems = {"SettingsSaveAtExit", "SettingsMetric", "SettingsImperial",
                                     "UpdateCheckWeekly", "UpdateCheckMonthly", "UpdateCheckNever",
                                     "SettingsCHMViewerInstalled"};
// The only items that carry an icon.
const QStringList kLanguageItems = {"SettingsEnglish", "SettingsGerman", "SettingsFrench",
                                    "SettingsDutch", "SettingsSpanish"};

} // namespace

class TestMainMenuBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Restores the default picture loader and empties the cache, so that a failing loader or
    // pictures cached by one test do not reach the next.
    void cleanup()
    {
        Pictures::setLoader({});
        Pictures::clearCache();
    }

    // Runs first, while no bar exists yet.
    void failedBuildLeavesNoBar()
    {
        // Before any bar exists, the accessors throw NilObjectException rather than giving null.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, SettingsMetric());
        // The loader fails only for fr.png, one of the pictures the bar loads while it is built.
        Pictures::setLoader([](const QString &fileName) -> QImage {
            if (fileName == QLatin1String("fr.png"))
                throw IOException(fileName);
            return QImage(QStringLiteral(":/pictures/") + fileName);
        });
        QVERIFY_THROWS_EXCEPTION(IOException, MainMenuBar::instance());
        // The failed build leaves no half-made instance behind, so the next call to instance()
        // starts over.
        QVERIFY(!MainMenuBar::existingInstance());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, SettingsImperial());

        Pictures::setLoader({});
        QVERIFY(MainMenuBar::instance());
        // The accessors go through the application's bar, which start-up sets.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, SettingsImperial());
        App::instance()->setMenuBar(MainMenuBar::instance());
        QCOMPARE(SettingsImperial()->text(), QStringLiteral("Imperial Units"));
    }

    void oneBarBuiltOnce()
    {
        // Repeated calls give the same bar, the one built by the previous slot: 4 top-level menus,
        // 3 items in File.
        MainMenuBar *bar = MainMenuBar::instance();
        QCOMPARE(MainMenuBar::instance(), bar);
        QCOMPARE(MainMenuBar::existingInstance(), bar);
        QCOMPARE(bar->menu(QStringLiteral("FileMenu"))->actions().size(), 3);
        QCOMPARE(bar->actions().size(), 4);

        // The accessors reach the very items the bar shows.
        SettingsMetric()->setCheckable(true);
        // This changes the shared bar only; the later slots build their own bars, so this mark
        // does not reach wholeBar's check that nothing is checked.
        SettingsMetric()->setChecked(true);
        QVERIFY(bar->item(QStringLiteral("SettingsMetric"))->isChecked());
        QCOMPARE(SettingsSaveAtExit(), bar->item(QStringLiteral("SettingsSaveAtExit")));
    }

    void structure_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // Each row is tagged with the item's name, so names must be unique for rows to be told
        // apart; the shortcut defaults to empty.
        const auto row = [](const char *parent, int position, const char *name, const QString &caption,
                            const char *shortcut = "") {
            QTest::addRow("%s", name) << QString::fromLatin1(parent) << position << QString::fromLatin1(name)
                                      << caption << QString::fromLatin1(shortcut);
        };
        // An ampersand in a caption marks the mnemonic letter and is part of the text compared.
        row("", 0, "FileMenu", "&File");
        row("", 1, "EditMenu", "&Edit");
        row("", 2, "SettingsMenu", "Settings");
        row("", 3, "HelpMenu", "&Help");
        row("FileMenu", 0, "FileSaveConfig", "Save Flexure Hinge ...", "Ctrl+S");
        row("FileMenu", 1, "FileLoadConfig", "Load Flexure Hinge ...", "Ctrl+O");
        row("FileMenu", 2, "FileQuit", "Exit", "Alt+F4");
        row("EditMenu", 0, "MyEditCopy", "Copy To Clipboard", "Ctrl+C");
        row("EditMenu", 1, "MakeDocument", "Make Document ...", "Ctrl+D");
        row("SettingsMenu", 0, "SettingsSaveAtExit", "Save on Exit");
        // Separators have names too, and an empty caption.
        row("SettingsMenu", 1, "Separator1", "");
        row("SettingsMenu", 2, "SettingsMetric", "Metric (SI) Units");
        row("SettingsMenu", 3, "SettingsImperial", "Imperial Units");
        row("SettingsMenu", 4, "SettingsUpdateCheck", "Update Check");
        row("SettingsMenu", 5, "Separator2", "");
        row("SettingsMenu", 6, "SettingsCHMViewerInstalled", "CHM Viewer Installed");
        row("SettingsMenu", 7, "Separator3", "");
        row("SettingsMenu", 8, "SettingsLanguage", "Language");
        // Submenus serve as parents by name, found through bar.menu().
        row("SettingsUpdateCheck", 0, "UpdateCheckWeekly", "Weekly");
        row("SettingsUpdateCheck", 1, "UpdateCheckMonthly", "Monthly");
        row("SettingsUpdateCheck", 2, "UpdateCheckNever", "Never");
        row("SettingsUpdateCheck", 3, "UpdateCheckCheckNow", "Check Now");
        row("SettingsLanguage", 0, "SettingsEnglish", "English");
        row("SettingsLanguage", 1, "SettingsGerman", "Deutsch");
        row("SettingsLanguage", 2, "SettingsFrench", QString::fromUtf8("Fran\xc3\xa7" "ais"));
        row("SettingsLanguage", 3, "SettingsDutch", "Nederlands");
        row("SettingsLanguage", 4, "SettingsSpanish", QString::fromUtf8("Espa\xc3\xb1ol"));
        row("HelpMenu", 0, "hlpFullHelp", "Full Help", "F1");
        row("HelpMenu", 1, "hlpQuickHelp", "Quick Help", "F2");
        row("HelpMenu", 2, "HelpWebsite", "Website", "Ctrl+W");
        row("HelpMenu", 3, "HelpMail", "Mail", "Ctrl+E");
        row("HelpMenu", 4, "HelpDonate", "Donate ...");
        row("HelpMenu", 5, "HelpCheckforUpdate", "Check for Updates ...");
        row("HelpMenu", 6, "HelpAbout", "About ...");
    }

    void structure()
    {
        QFETCH(QString, parent);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        MainMenuBar bar;
        // An empty parent means the top level of the bar.
        const QList<QAction *> siblings = parent.isEmpty() ? bar.actions() : bar.menu(parent)->actions();
        // Guards the at() below, so that a short menu fails the row instead of crashing.
        QVERIFY(position < siblings.size());
        QAction *entry = siblings.at(position);
        QCOMPARE(entry->objectName(), name);
        QCOMPARE(entry->text(), caption);
        // PortableText gives the same spelling, such as Ctrl+S, on every platform.
        QCOMPARE(entry->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(bar.item(name), entry);
        // A submenu's menu object carries the same name as its action, so menu() finds it by that
        // name.
        if (QMenu *menu = entry->menu()) {
            QCOMPARE(menu->objectName(), name);
            QCOMPARE(bar.menu(name), menu);
        }
    }

    void wholeBar()
    {
        MainMenuBar bar;
        const QList<QAction *> entries = allEntries(bar.actions());
        // 4 top-level entries plus 3 + 2 + 9 + 4 + 5 + 7 items in the submenus make 34.
        QCOMPARE(entries.size(), 34);
        const QStringList entryNames = names(entries);
        // Putting the names in a set proves that all 34 are distinct, which lookup by name relies
        // on.
        QCOMPARE(QSet<QString>(entryNames.begin(), entryNames.end()).size(), 34);
        QCOMPARE(bar.menu(QStringLiteral("SettingsMenu"))->actions().size(), 9);
        QCOMPARE(bar.menu(QStringLiteral("SettingsUpdateCheck"))->actions().size(), 4);
        QCOMPARE(bar.menu(QStringLiteral("SettingsLanguage"))->actions().size(), 5);
        QCOMPARE(bar.menu(QStringLiteral("HelpMenu"))->actions().size(), 7);
        QCOMPARE(bar.menu(QStringLiteral("EditMenu"))->actions().size(), 2);

        for (QAction *entry : entries) {
            const QString name = entry->objectName();
            // Only the Edit menu is hidden.
            QCOMPARE(entry->isVisible(), name != QLatin1String("EditMenu"));
            QCOMPARE(entry->isSeparator(), name.startsWith(QLatin1String("Separator")));
            // A fresh bar starts with every mark off.
            QVERIFY2(!entry->isChecked(), qPrintable(name));
            QCOMPARE(entry->isCheckable(), kCheckMarkItems.contains(name));
            QCOMPARE(!entry->icon().isNull(), kLanguageItems.contains(name));
        }
        QCOMPARE(bar.item(QStringLiteral("SettingsDutch"))->icon().availableSizes().size(), 3);
    }

    // A separator is a plain line: it has no caption that a style would
    // draw beside it.
    void separatorsArePlainLines()
    {
        MainMenuBar bar;
        int separators = 0;
        for (QAction *entry : allEntries(bar.actions())) {
            if (!entry->isSeparator())
                continue;
            ++separators;
            // The message names the separator and its text, so a failure shows which one has a
            // caption.
            QVERIFY2(entry->text().isEmpty(), qPrintable(entry->objectName() + QStringLiteral(": ") + entry->text()));
        }
        // Separator1, Separator2 and Separator3 in the Settings menu, and no others.
        QCOMPARE(separators, 3);
    }

    void findByNameAndIndex()
    {
        MainMenuBar bar;
        // The index is the item's position among its siblings, kept in kIndexProperty; a name with
        // the wrong index, or the right index under another name, finds nothing.
        QAction *separator = bar.item(QStringLiteral("Separator1"), 1);
        QCOMPARE(bar.menu(QStringLiteral("SettingsMenu"))->actions().indexOf(separator), 1);
        QCOMPARE(separator->property(MainMenuBar::kIndexProperty).toInt(), 1);
        QVERIFY(!bar.find(QStringLiteral("Separator1"), 2));
        QVERIFY(!bar.find(QStringLiteral("Separator2"), 1));
        // find() returns null for an unknown name, while item() and menu() throw, and menu() also
        // throws for an item without a submenu.
        QVERIFY(!bar.find(QStringLiteral("NoSuchItem")));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, bar.item(QStringLiteral("NoSuchItem")));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, bar.menu(QStringLiteral("SettingsMetric")));
    }

    void removeViewerEntries()
    {
        MainMenuBar bar;
        const QString settings = QStringLiteral("SettingsMenu");
        // Removing index 6 before 5 keeps Separator2 at index 5; the other order would remove
        // Separator2 and then Separator3, which by then sits at index 6.
        bar.removeItemAt(settings, 6);
        bar.removeItemAt(settings, 5);
        QCOMPARE(names(bar.menu(settings)->actions()),
                 QStringList({"SettingsSaveAtExit", "Separator1", "SettingsMetric", "SettingsImperial",
                              "SettingsUpdateCheck", "Separator3", "SettingsLanguage"}));
        QVERIFY(!bar.find(QStringLiteral("SettingsCHMViewerInstalled")));
        QVERIFY(!bar.find(QStringLiteral("Separator2")));
        // Seven items are left, so valid positions run from 0 to 6.
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, bar.removeItemAt(settings, 7));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, bar.removeItemAt(settings, -1));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, bar.removeItemAt(QStringLiteral("ViewMenu"), 0));

        // A removed submenu takes its items with it.
        bar.removeItemAt(settings, 4);
        QVERIFY(!bar.find(QStringLiteral("UpdateCheckNever")));
        // 34 entries less the two removed and the update-check submenu with its four items leaves
        // 27.
        QCOMPARE(allEntries(bar.actions()).size(), 34 - 2 - 5);
    }

    void quitClosesTheHoldingWindow()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new MainMenuBar;
        // The layout takes the bar as its menu bar, so the window becomes its parent and deletes
        // it.
        layout->setMenuBar(bar);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Quit hides the window the bar sits in.
        bar->item(QStringLiteral("FileQuit"))->trigger();
        QVERIFY(!window.isVisible());

        // A bar in no window must take Quit without throwing; nothing else is checked here.
        MainMenuBar loose;
        loose.item(QStringLiteral("FileQuit"))->trigger();
    }
};

ARVELO_APP_TEST_MAIN(TestMainMenuBar)
#include "tst_mainmenubar.moc"
