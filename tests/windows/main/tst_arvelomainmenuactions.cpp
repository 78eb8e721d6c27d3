/*
 * Tests what the main window's menu items do once the window is open: full help by language, the
 * save-at-exit and help-viewer flags, the website and donation pages with and without a browser,
 * the mail link, the About box and the three update-check periods. A temporary folder acts as the
 * program's folder for the whole run, with an English help file, a Dutch index page and a Dutch
 * translation file. Before each test, init replaces the fake machine, points the translations at
 * that folder and writes fresh settings. Each test writes its own settings, opens a window and
 * triggers an item. It then reads what the fake machine recorded, the dialogs shown, the settings
 * singleton or the file written at closing.
 */
#include "app/App.h"
#include "app/MakerConstants.h"
#include "app/MySettings.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "platform/Localised.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/OpenedMainWindow.h"

#include <QAction>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <optional>

// Reaches the window's private settings pointer, so items of a window that was never opened can
// still change the settings singleton.
class ArveloMainTestAccess
{
public:
    // A window that is not opened, with the settings the opening would give.
    static void useSettings(ArveloMain &w) { w.AllPrefs = &MySettings::getInstance(); }
};

namespace {

using namespace OpenedMainWindow;
using Item = std::function<QAction *(const ArveloMain &)>;

// These must equal the values initTestCase writes into nl.json, because the Dutch rows compare
// opened URLs against them.
const QString kDutchWebsite = QStringLiteral("https://www.example.org/nl/arvelo/");
const QString kDutchDonate = QStringLiteral("https://www.example.org/nl/arvelo/doneer/");

// Check marks of the weekly, monthly and never items, in that order, to compare with the marks
// column of the period rows.
QList<bool> periodMarks(const ArveloMain &w)
{
    return {w.UpdateCheckWeekly()->isChecked(), w.UpdateCheckMonthly()->isChecked(),
            w.UpdateCheckNever()->isChecked()};
}

// Settings keys of the eight inputs, in the order of the fields that
// saveOnExitOffKeepsTheFilesInput types over.
const QStringList kInputKeys{QStringLiteral("D1"),     QStringLiteral("D2"),        QStringLiteral("Height"),
                             QStringLiteral("Length"), QStringLiteral("Thickness"), QStringLiteral("dZ"),
                             QStringLiteral("Emod"),   QStringLiteral("MaxStress")};

} // namespace

// Lets a data column carry a function that picks a menu item, so one test body can serve the
// website, donation and period rows.
Q_DECLARE_METATYPE(Item)

class TestArveloMainMenuActions : public QObject
{
    Q_OBJECT

private:
    // Replaced in init and dropped in cleanup, so URLs recorded in one row never reach the next.
    std::optional<FakeMachine> m_machine;
    // One program folder for the whole run, filled once by initTestCase and shared by every test.
    QTemporaryDir m_folder;

    // Parent folders are made first. A failed QVERIFY returns from this helper only, and the
    // calling function goes on.
    void putFile(const QString &relativePath, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(relativePath);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Comparing with the size catches a short write as well as the -1 of a failed one.
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Replaces only Language in the laterStart settings; it must run before open() reads the file.
    void putLanguage(const QString &code)
    {
        QJsonObject settings = laterStart();
        settings.insert(QStringLiteral("Language"), code);
        putSettings(settings);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every file written below depends on this folder existing.
        QVERIFY(m_folder.isValid());
        // The program's folder: the English help file and the Dutch help's
        // index page only, and Dutch texts for the About box and the web.
        putFile(QStringLiteral("Help/EN/English.chm"), "chm");
        // NL gets no .chm, so the Dutch full-help row expects this index page.
        putFile(QStringLiteral("Help/NL/index.html"), "<html></html>");
        const QJsonObject dutch{
            {QStringLiteral("ArveloMain.kWebAddress"), kDutchWebsite},
            {QStringLiteral("ArveloMain.kDonateAddress"), kDutchDonate},
            {QStringLiteral("ArveloMain.kVersion"), QStringLiteral("Versie : ")},
            {QStringLiteral("ArveloMain.kHomepage"), QStringLiteral("Website: ")},
        };
        // Only nl has a translation file, so rows in any other language get the built-in English
        // texts and addresses.
        putFile(QStringLiteral("translations/nl.json"), QJsonDocument(dutch).toJson());
    }

    void init()
    {
        m_machine.emplace();
        m_machine->folder = m_folder.path();
        // Set again for each test, together with clearing the cache, so texts loaded in an earlier
        // test are read anew from this folder.
        Localised::setTranslationsFolder(m_folder.filePath(QStringLiteral("translations")));
        Localised::clearCache();
        // A fixed default locale keeps locale-dependent texts the same on every host.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Each test starts from a settings file that open() can read, unless the test writes its
        // own.
        putSettings(laterStart());
    }

    void cleanup() { m_machine.reset(); }

    void fullHelpOpensTheLanguagesHelp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("opened");
        QTest::newRow("English: the help file") << "en" << "Help/EN/English.chm";
        // There is no German help folder at all, so the English file is the one expected.
        QTest::newRow("German: the English help") << "de" << "Help/EN/English.chm";
        QTest::newRow("Dutch without its help file: the index page") << "nl" << "Help/NL/index.html";
    }

    void fullHelpOpensTheLanguagesHelp()
    {
        QFETCH(QString, language);
        QFETCH(QString, opened);
        putLanguage(language);
        auto window = open();
        window->hlpFullHelp()->trigger();
        // Exactly one URL: the help is opened once, as a local file under the program folder.
        QCOMPARE(m_machine->openedUrls, QList<QUrl>{QUrl::fromLocalFile(m_folder.filePath(opened))});
    }

    void saveOnExitTurnsOverAndBack()
    {
        auto window = open();
        // Expects laterStart to have saving at exit on; each trigger below flips both the mark and
        // the singleton's field.
        QVERIFY(window->SettingsSaveAtExit()->isChecked());
        window->SettingsSaveAtExit()->trigger();
        QVERIFY(!window->SettingsSaveAtExit()->isChecked());
        QVERIFY(!MySettings::getInstance().SettingsSaveAtExit);
        window->SettingsSaveAtExit()->trigger();
        QVERIFY(window->SettingsSaveAtExit()->isChecked());
        QVERIFY(MySettings::getInstance().SettingsSaveAtExit);
    }

    // Turned off from the menu, saving at exit really is off: the file keeps
    // the input it had, and says so for the next start.
    void saveOnExitOffKeepsTheFilesInput()
    {
        const QJsonObject before = laterStart();
        auto window = open();
        window->SettingsSaveAtExit()->trigger();
        // Typed only after saving was turned off, so the closing must leave these values out of
        // the file.
        for (QLineEdit *field : {static_cast<QLineEdit *>(window->txtD1()), static_cast<QLineEdit *>(window->txtD2()),
                                 static_cast<QLineEdit *>(window->txtH()), static_cast<QLineEdit *>(window->txtL()),
                                 static_cast<QLineEdit *>(window->txtT()), static_cast<QLineEdit *>(window->txtDZ()),
                                 static_cast<QLineEdit *>(window->txtEmod()),
                                 static_cast<QLineEdit *>(window->txtMaxS())})
            field->setText(QStringLiteral("99"));
        QVERIFY(window->close());

        const QJsonObject file = storedSettings();
        QCOMPARE(file.value(QStringLiteral("SettingsSaveAtExit")), QJsonValue(false));
        // Compared as doubles, so a value written as 7 matches one read back as 7.0.
        for (const QString &key : kInputKeys)
            QCOMPARE(file.value(key).toDouble(), before.value(key).toDouble());
    }

    // The item is gone once the window is open; before, it turns over.
    void chmViewerItemTurnsOverItsFlag()
    {
        ArveloMain window;
        ArveloMainTestAccess::useSettings(window);
        // Set false first, so the first trigger starts from a known state.
        MySettings::getInstance().CHMviewerPresent = false;
        window.SettingsCHMViewerInstalled()->trigger();
        QVERIFY(window.SettingsCHMViewerInstalled()->isChecked());
        QVERIFY(MySettings::getInstance().CHMviewerPresent);
        window.SettingsCHMViewerInstalled()->trigger();
        QVERIFY(!window.SettingsCHMViewerInstalled()->isChecked());
        QVERIFY(!MySettings::getInstance().CHMviewerPresent);
    }

    void webPagesOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Item>("item");
        QTest::addColumn<QString>("opened");
        const Item website = [](const ArveloMain &w) { return w.HelpWebsite(); };
        const Item donate = [](const ArveloMain &w) { return w.HelpDonate(); };
        QTest::newRow("website, English") << "en" << website << QString(Maker::kWebAddress);
        QTest::newRow("donation page, English") << "en" << donate << QString(Maker::kDonateAddress);
        QTest::newRow("website, Dutch") << "nl" << website << kDutchWebsite;
        QTest::newRow("donation page, Dutch") << "nl" << donate << kDutchDonate;
        // No French translation file exists, so the built-in English donation address is expected.
        QTest::newRow("donation page, French without translation") << "fr" << donate
                                                                   << QString(Maker::kDonateAddress);
    }

    void webPagesOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(Item, item);
        QFETCH(QString, opened);
        putLanguage(language);
        auto window = open();
        item(*window)->trigger();
        QCOMPARE(m_machine->openedUrls, QList<QUrl>{QUrl(opened)});
    }

    // Without a browser the user is told the address to open by hand.
    void webPagesThatNothingOpensAreShown_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<QString>("address");
        QTest::newRow("website") << Item([](const ArveloMain &w) { return w.HelpWebsite(); })
                                 << QString(Maker::kWebAddress);
        QTest::newRow("donation page") << Item([](const ArveloMain &w) { return w.HelpDonate(); })
                                       << QString(Maker::kDonateAddress);
    }

    void webPagesThatNothingOpensAreShown()
    {
        QFETCH(Item, item);
        QFETCH(QString, address);
        putLanguage(QStringLiteral("en"));
        auto window = open();
        // The fake now reports that no URL could be opened, so the item must show the address in a
        // box instead.
        m_machine->openUrlResult = false;
        ScriptedDialogs dialogs;
        // The scripted answer to the box, so the trigger does not wait for a click.
        dialogs.click(QStringLiteral("OK"));
        item(*window)->trigger();
        QCOMPARE(dialogs.shown().size(), 1);
        // Only the end is checked, since the address comes last in the text; the full text is
        // printed on failure.
        QVERIFY2(dialogs.shown().at(0).text.endsWith(address), qPrintable(dialogs.shown().at(0).text));
    }

    // Chosen in the menu rather than at the start, the language counts too.
    void languageChosenInTheMenuCounts()
    {
        auto window = open();
        // The language is changed after opening; the website item must still pick the Dutch
        // address.
        window->SettingsDutch()->trigger();
        window->HelpWebsite()->trigger();
        QCOMPARE(m_machine->openedUrls, QList<QUrl>{QUrl(kDutchWebsite)});
    }

    void mailHoldsOnlyGreetingAndClosing()
    {
        auto window = open();
        window->HelpMail()->trigger();
        QCOMPARE(m_machine->openedUrls.size(), 1);
        const QUrl mail = m_machine->openedUrls.at(0);
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QString(Maker::kMailAddress));
        // Fully decoded, so the expected body carries real \r\n line ends and empty lines rather
        // than percent escapes.
        QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("Hi Robin,\r\n\r\n\r\n\r\nKind Regards,\r\n"));
    }

    void aboutShowsSevenLines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("versionLabel");
        QTest::addColumn<QString>("homepage");
        QTest::newRow("English") << "en" << "Version : "
                                 << QStringLiteral("Homepage: ") + Maker::kWebAddress;
        QTest::newRow("Dutch") << "nl" << "Versie : " << QStringLiteral("Website: ") + kDutchWebsite;
    }

    void aboutShowsSevenLines()
    {
        QFETCH(QString, language);
        QFETCH(QString, versionLabel);
        QFETCH(QString, homepage);
        putLanguage(language);
        auto window = open();
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("OK"));
        window->HelpAbout()->trigger();

        QCOMPARE(dialogs.shown().size(), 1);
        const ShownDialog &about = dialogs.shown().at(0);
        QCOMPARE(about.icon, QMessageBox::Information);
        QCOMPARE(about.buttons, QStringList{QStringLiteral("OK")});
        // The text ends in \r\n, so splitting "a\r\nb\r\n" gives a, b and an empty last part,
        // which is removed before the lines are counted.
        QVERIFY(about.text.endsWith(QStringLiteral("\r\n")));
        QStringList lines = about.text.split(QStringLiteral("\r\n"));
        lines.removeLast();
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.at(0), QStringLiteral("Arvelo"));
        // The version is followed by one space.
        QCOMPARE(lines.at(1), versionLabel + QStringLiteral("2.2.0 "));
        QCOMPARE(lines.at(2), QStringLiteral("Release Date: ") + App::BuildDateTime().date().toString(Qt::ISODate));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("Copyright: ")));
        QVERIFY(lines.at(3).contains(Maker::kCopyrightHolder));
        QVERIFY(lines.at(3).endsWith(Maker::kCopyrightYears));
        QCOMPARE(lines.at(4), QString());
        QCOMPARE(lines.at(5), homepage);
        QCOMPARE(lines.at(6), QString(Maker::kMailAddress));
    }

    void periodsActAsOneChoice_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<bool>>("marks");
        QTest::newRow("weekly") << Item([](const ArveloMain &w) { return w.UpdateCheckWeekly(); }) << 7
                                << QList<bool>{true, false, false};
        QTest::newRow("monthly") << Item([](const ArveloMain &w) { return w.UpdateCheckMonthly(); }) << 30
                                 << QList<bool>{false, true, false};
        // The never row stores 99999 days, the same number the starting marks loop uses.
        QTest::newRow("never") << Item([](const ArveloMain &w) { return w.UpdateCheckNever(); }) << 99999
                               << QList<bool>{false, false, true};
    }

    void periodsActAsOneChoice()
    {
        QFETCH(Item, item);
        QFETCH(int, days);
        QFETCH(QList<bool>, marks);
        // From every starting mark, and chosen twice.
        for (const int start : {7, 30, 99999}) {
            QJsonObject settings = laterStart();
            settings.insert(QStringLiteral("UpdateCheckPeriod"), start);
            putSettings(settings);
            auto window = open();
            // Triggered twice, so choosing the item that is already marked must leave it marked
            // and the period unchanged.
            for (int time = 0; time < 2; ++time) {
                item(*window)->trigger();
                QCOMPARE(periodMarks(*window), marks);
                QCOMPARE(window->UpdCheckPeriod, days);
                QCOMPARE(MySettings::getInstance().UpdateCheckPeriod, days);
            }
            // Closing writes the file, and the chosen period must be in it.
            QVERIFY(window->close());
            QCOMPARE(storedSettings().value(QStringLiteral("UpdateCheckPeriod")), QJsonValue(days));
            // The next start marks it again.
            window.reset();
            // The earlier window is destroyed first, so the new one reads the period from the file
            // just written.
            window = open();
            QCOMPARE(periodMarks(*window), marks);
        }
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainMenuActions)
#include "tst_arvelomainmenuactions.moc"
