/*
 * Tests how the main window relabels itself for a language. It covers the English texts, a JSON
 * table of translations for each language code, the Language menu's flag and the help folder, a
 * relabelling that fails partway, Qt's own file-dialog texts, and removing the viewer item from
 * the Settings menu. Each test gets a new temporary translations folder, a FakeMachine, scripted
 * dialogs and a window that is built but never opened. The access class hands that window the
 * settings and help companions that the opening would make. cleanup undoes init in reverse order
 * and restores the locale and the translations folder.
 */
#include "app/MySettings.h"
#include "app/Pictures.h"
#include "app/RWfiles.h"
#include "app/ReportCheck.h"
#include "platform/Localised.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

class ArveloMainTestAccess
{
public:
    // The companions that the opening makes and the relabelling uses.
    static void open(ArveloMain &w)
    {
        // Set here because the window is never opened, and the relabelling uses both.
        w.AllPrefs = &MySettings::getInstance();
        w.ShowHlp = std::make_unique<ShowHelp>();
    }
    // Leaves ShowHlp null; failureStopsTheRelabelling uses this to make the relabelling fail
    // partway.
    static void dropHelp(ArveloMain &w) { w.ShowHlp.reset(); }
    // Dereferences ShowHlp, so it is only valid after open and before dropHelp.
    static QString helpFolder(const ArveloMain &w) { return w.ShowHlp->HtmlPath; }
    static void SetLanguage(ArveloMain &w) { w.SetLanguage(); }
    static void RemoveLinuxMenuItem(ArveloMain &w) { w.RemoveLinuxMenuItem(); }
};

namespace {

using Access = ArveloMainTestAccess;
using W = const ArveloMain &;

// The header texts of every column, in column order.
QStringList headings(const MyDesktopListBox *list)
{
    QStringList texts;
    for (int column = 0; column < list->columnCount(); ++column)
        texts.append(list->headerItem()->text(column));
    return texts;
}

// Writes the table as <code>.json in the folder. A failed QVERIFY here only returns from this
// helper, but the failure is still recorded for the test.
void writeTranslations(const QTemporaryDir &folder, const QString &code, const QJsonObject &texts)
{
    QFile file(folder.filePath(code + QStringLiteral(".json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(texts).toJson());
}

using Flag = QIcon (*)();

// The labels of Qt's file dialog as Qt has them, in English.
const QStringList kEnglishFileDialogLabels{QStringLiteral("Look in:"), QStringLiteral("File &name:"),
                                           QStringLiteral("Files of type:")};

} // namespace

// Registered so that the flag function can travel in a test data column.
Q_DECLARE_METATYPE(Flag)

class TestArveloMainLanguage : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init makes each one anew and cleanup destroys them in a chosen
    // order.
    std::unique_ptr<QTemporaryDir> translations;
    std::unique_ptr<FakeMachine> machine;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<ArveloMain> window;
    // Taken in init and put back in cleanup, since one test sets a German default.
    QLocale originalLocale;

    void build()
    {
        // Built, not shown; rotationLabelKeepsTheDefaultLanguage calls this again after changing
        // the default locale.
        window = std::make_unique<ArveloMain>();
        Access::open(*window);
    }

private Q_SLOTS:
    void init()
    {
        originalLocale = QLocale();
        translations = std::make_unique<QTemporaryDir>();
        QVERIFY(translations->isValid());
        Localised::setTranslationsFolder(translations->path());
        machine = std::make_unique<FakeMachine>();
        dialogs = std::make_unique<ScriptedDialogs>();
        // A fixed application path makes the help folders of the data rows predictable, such as
        // /opt/arvelo/Help/EN/.
        MySettings::AppPath = QStringLiteral("/opt/arvelo");
        build();
    }

    void cleanup()
    {
        // The window goes first, then the dialogs and the machine. The locale and the translations
        // folder are reset before the temporary folder is deleted.
        window.reset();
        dialogs.reset();
        machine.reset();
        QLocale::setDefault(originalLocale);
        Localised::setTranslationsFolder(QString());
        translations.reset();
    }

    // English, as the menu and the window read after the relabelling.
    void englishTexts()
    {
        // Hidden first, to show below that the relabelling changes the warning's text but not its
        // visibility.
        window->lblNonValidFlexure()->setVisible(false);
        window->SettingsEnglish()->trigger();

        const QList<std::pair<QAction *, const char *>> items{
            {window->FileMenu(), "File"},
            {window->FileQuit(), "&Exit"},
            {window->EditMenu(), "Edit"},
            {window->SettingsSaveAtExit(), "Save Configuration at Exit"},
            {window->SettingsMetric(), "SI Units"},
            {window->SettingsImperial(), "Imperial Units"},
            {window->UpdateCheckCheckNow(), "Check now"},
            {window->SettingsSpanish(), "Espagnol"},
            {window->hlpFullHelp(), "&Full Help"},
            {window->HelpWebsite(), "Website ..."},
            {window->HelpAbout(), "About Arvelo..."},
            {window->HelpMail(), "Mail"},
        };
        for (const auto &[item, text] : items)
            QCOMPARE(item->text(), QString::fromUtf8(text));
        // The File item's submenu carries the same title as the item.
        QCOMPARE(window->FileMenu()->menu()->title(), QStringLiteral("File"));

        QCOMPARE(headings(window->lstMat()), (QStringList{QStringLiteral("Name"), QStringLiteral("Code"),
                                                          QStringLiteral("Young's M."), QStringLiteral("Yield S.")}));
        QCOMPARE(window->cmdExit()->text(), QStringLiteral("Close"));
        QCOMPARE(window->cmdCalculate()->toolTip(), QStringLiteral("Shortcut: spacebar"));
        QCOMPARE(window->cmdLoadExample()->toolTip(), QStringLiteral("Load an example to see how it works"));
        QCOMPARE(window->grpMaterial()->title(), QStringLiteral("Material properties"));
        QCOMPARE(window->grpStiffness()->title(), QStringLiteral("Stiffness"));
        QCOMPARE(window->lblEmod()->text(), QStringLiteral("Young's Modulus"));
        // The carriage return of the text breaks the line.
        QCOMPARE(window->lblNonValidFlexure()->text(), QStringLiteral("Only valid if:\n0 < h/D < 0.5"));
        QVERIFY(window->lblNonValidFlexure()->isHidden());
        QVERIFY(window->cnvMail()->toolTip().startsWith(QStringLiteral("Send a mail to ")));
        QVERIFY(window->cnvWeb()->toolTip().startsWith(QStringLiteral("Visit the website ")));
        // The chosen code is kept both in MyBaseWindow and in the settings.
        QCOMPARE(MyBaseWindow::Language, QStringLiteral("en"));
        QCOMPARE(MySettings::getInstance().Language, QStringLiteral("en"));
    }

    // A table of one language translates the keys it holds; every other
    // text stays English.
    void fixtureTableTranslatesItsKeys()
    {
        // Keys name the class and the constant. Only these seven texts change, so Edit, Stress and
        // Name stay English below.
        writeTranslations(*translations, QStringLiteral("de"),
                          QJsonObject{{QStringLiteral("ArveloMain.kFile"), QStringLiteral("Datei")},
                                      {QStringLiteral("ArveloMain.kForce"), QStringLiteral("Kraft")},
                                      {QStringLiteral("ArveloMain.kRotation"), QStringLiteral("Drehung")},
                                      {QStringLiteral("MyBaseWindow.kGrpDims"), QStringLiteral("Eingabe")},
                                      {QStringLiteral("MyBaseWindow.kClose"), QStringLiteral("Schließen")},
                                      {QStringLiteral("MyBaseWindow.kYield"), QStringLiteral("Fließgrenze")},
                                      {QStringLiteral("ArveloMain.kSendMail"), QStringLiteral("Post")}});
        window->SettingsGerman()->trigger();

        QCOMPARE(MyBaseWindow::Language, QStringLiteral("de"));
        QCOMPARE(MySettings::getInstance().Language, QStringLiteral("de"));
        QCOMPARE(window->FileMenu()->text(), QStringLiteral("Datei"));
        QCOMPARE(window->lblForce()->text(), QStringLiteral("Kraft"));
        QCOMPARE(window->grpDimensions()->title(), QStringLiteral("Eingabe"));
        QCOMPARE(window->cmdExit()->text(), QStringLiteral("Schließen"));
        QCOMPARE(headings(window->lstMat()).at(3), QStringLiteral("Fließgrenze"));
        QCOMPARE(window->cnvMail()->toolTip(), QStringLiteral("Post"));
        QCOMPARE(window->EditMenu()->text(), QStringLiteral("Edit"));
        QCOMPARE(window->lblStress()->text(), QStringLiteral("Stress"));
        QCOMPARE(headings(window->lstMat()).at(0), QStringLiteral("Name"));
        // Fetched once, with the default language, when the window was made.
        QCOMPARE(window->lblRotation()->text(), QStringLiteral("Rotation"));
    }

    // The Rotation label keeps the default language's text it was made
    // with; the other texts made then follow the relabelling.
    void rotationLabelKeepsTheDefaultLanguage()
    {
        writeTranslations(*translations, QStringLiteral("de"),
                          QJsonObject{{QStringLiteral("ArveloMain.kForce"), QStringLiteral("Kraft")},
                                      {QStringLiteral("ArveloMain.kRotation"), QStringLiteral("Drehung")}});
        // The table exists before the window is rebuilt under a German default locale, so the
        // texts fetched at creation come from it: Force reads Kraft and Rotation reads Drehung.
        window.reset();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        build();
        QCOMPARE(window->lblForce()->text(), QStringLiteral("Kraft"));

        // Relabelling in English brings Force back; Rotation is not relabelled and keeps Drehung.
        window->SettingsEnglish()->trigger();
        QCOMPARE(window->lblForce()->text(), QStringLiteral("Force"));
        QCOMPARE(window->lblRotation()->text(), QStringLiteral("Drehung"));
    }

    // The Language menu's flag and the help folder follow the code; only
    // "nl" has help of its own.
    void flagAndHelpFolderByCode_data()
    {
        // Empty, unknown and upper-case codes all fall back to the us flag and the EN help, so
        // matching is exact and case-sensitive: NL is not nl.
        QTest::addColumn<QString>("code");
        QTest::addColumn<Flag>("flag");
        QTest::addColumn<QString>("helpFolder");
        QTest::newRow("nl") << QStringLiteral("nl") << Flag(&Pictures::nl) << QStringLiteral("/opt/arvelo/Help/NL/");
        QTest::newRow("de") << QStringLiteral("de") << Flag(&Pictures::de) << QStringLiteral("/opt/arvelo/Help/EN/");
        QTest::newRow("fr") << QStringLiteral("fr") << Flag(&Pictures::fr) << QStringLiteral("/opt/arvelo/Help/EN/");
        QTest::newRow("es") << QStringLiteral("es") << Flag(&Pictures::es) << QStringLiteral("/opt/arvelo/Help/EN/");
        QTest::newRow("en") << QStringLiteral("en") << Flag(&Pictures::us) << QStringLiteral("/opt/arvelo/Help/EN/");
        QTest::newRow("empty") << QString() << Flag(&Pictures::us) << QStringLiteral("/opt/arvelo/Help/EN/");
        QTest::newRow("xx") << QStringLiteral("xx") << Flag(&Pictures::us) << QStringLiteral("/opt/arvelo/Help/EN/");
        QTest::newRow("NL") << QStringLiteral("NL") << Flag(&Pictures::us) << QStringLiteral("/opt/arvelo/Help/EN/");
    }

    void flagAndHelpFolderByCode()
    {
        QFETCH(QString, code);
        QFETCH(Flag, flag);
        QFETCH(QString, helpFolder);
        // Both stores of the language are set by hand, and SetLanguage is called directly, without
        // a menu item.
        MyBaseWindow::Language = code;
        MySettings::getInstance().Language = code;
        Access::SetLanguage(*window);
        // Equal cache keys mean the menu shows the very icon that the flag function returns; the
        // null check makes sure a real picture is compared.
        QVERIFY(!flag().isNull());
        QCOMPARE(window->SettingsLanguage()->icon().cacheKey(), flag().cacheKey());
        QCOMPARE(Access::helpFolder(*window), helpFolder);
        // The items keep the flags the menu bar gave them.
        QCOMPARE(window->SettingsDutch()->icon().cacheKey(), Pictures::nl().cacheKey());
        QCOMPARE(window->SettingsEnglish()->icon().cacheKey(), Pictures::us().cacheKey());
        // SetLanguage shows no report for any of these codes.
        QVERIFY(dialogs->shown().isEmpty());
    }

    // Relabelling stops at a failure, which is reported once; what was set
    // before it shows the new language, the rest keeps its texts.
    void failureStopsTheRelabelling()
    {
        window->cnvMail()->setToolTip(QStringLiteral("old"));
        // With the help companion gone, the relabelling fails partway. The mail tooltip, set after
        // that point, keeps old, while the warning, set before it, is already English.
        Access::dropHelp(*window);
        // One Cancel answers the one report.
        dialogs->click(kReportCancel);
        // The menu handler still returns true after the failure.
        QVERIFY(window->SettingsEnglish_Action());
        QCOMPARE(dialogs->shown().size(), 1);
        QVERIFY(isReportOf(dialogs->shown().at(0), QStringLiteral("ArveloMain.SetLanguage"), 0));
        QCOMPARE(window->lblNonValidFlexure()->text(), QStringLiteral("Only valid if:\n0 < h/D < 0.5"));
        QCOMPARE(window->cnvMail()->toolTip(), QStringLiteral("old"));
    }

    // Qt's own texts in the file dialogs follow the language chosen in the
    // Settings menu, from the machine's catalogues of Qt, each time it is
    // chosen, and English again after English; the captions the program
    // gives stay its own. Without a catalogue they stay English, and nothing
    // is said about it.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<bool>("catalogues");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("translated"); // else English
        QTest::newRow("German") << true << QStringLiteral("de") << true;
        QTest::newRow("Dutch") << true << QStringLiteral("nl") << true;
        QTest::newRow("French") << true << QStringLiteral("fr") << true;
        QTest::newRow("Spanish") << true << QStringLiteral("es") << true;
        QTest::newRow("English") << true << QStringLiteral("en") << false;
        QTest::newRow("German, no catalogue there") << false << QStringLiteral("de") << false;
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(bool, catalogues);
        QFETCH(QString, code);
        QFETCH(bool, translated);
        // Any warning fails the test, so a missing catalogue must be passed over in silence.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // Only rows that read the machine's catalogues need them; the German one stands for all of
        // them here.
        if (catalogues && !QFileInfo::exists(QDir(qtFolder).filePath(QStringLiteral("qtbase_de.qm"))))
            QSKIP("Qt's catalogues are not installed (Debian: qt6-translations-l10n)");
        // The fake machine's Qt catalogue folder is either Qt's own or the temporary folder, which
        // holds no .qm files.
        machine->qtTranslations = catalogues ? qtFolder : translations->path();
        // What the machine's catalogue of the language makes of each label,
        // whatever its wording: each differs from the English one.
        QStringList labels = kEnglishFileDialogLabels;
        if (translated) {
            QTranslator catalogue;
            QVERIFY(catalogue.load(QDir(qtFolder).filePath(QStringLiteral("qtbase_%1.qm").arg(code))));
            for (QString &label : labels) {
                const QString english = label;
                // Looked up under the QFileDialog context, with the English label as the source
                // text.
                label = catalogue.translate("QFileDialog", english.toLatin1().constData());
                QVERIFY2(!label.isEmpty() && label != english, qPrintable(english));
            }
        }
        // Maps each code to its Settings item; at() would throw for a code not listed, and every
        // data row's code is listed.
        const std::map<QString, QAction *> items{
            {QStringLiteral("de"), window->SettingsGerman()}, {QStringLiteral("nl"), window->SettingsDutch()},
            {QStringLiteral("fr"), window->SettingsFrench()}, {QStringLiteral("es"), window->SettingsSpanish()},
            {QStringLiteral("en"), window->SettingsEnglish()}};
        // The labels and the buttons of the hinge save dialog.
        const auto shown = [this] {
            QStringList texts;
            // The scripted answer reads the three labels by object name and every button of the
            // button box, then rejects the dialog.
            dialogs->answer([&texts](QDialog &dialog) {
                for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                    texts.append(dialog.findChild<QLabel *>(QString::fromLatin1(name))->text());
                for (const QAbstractButton *button :
                     dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons())
                    texts.append(button->text());
                dialog.reject();
                return dialog.result();
            });
            // Opens the hinge save dialog with the language now set; the answer fills texts before
            // this call returns.
            RWfiles().SaveDialog(QStringLiteral("json"), MyBaseWindow::Language);
            return texts;
        };
        const QStringList ours{QStringLiteral("Save"), QStringLiteral("Cancel")};

        // The same item is chosen twice, and both times the dialog must show the translated
        // labels.
        for (int time = 0; time < 2; ++time) {
            items.at(code)->trigger();
            QCOMPARE(shown(), labels + ours);
        }
        window->SettingsEnglish()->trigger();
        QCOMPARE(shown(), kEnglishFileDialogLabels + ours);
        // Three dialogs: two in the loop and one after English; no report appeared beside them.
        QCOMPARE(dialogs->shown().size(), 3);
        // The fake machine logged no error, the row without catalogues included.
        QVERIFY(machine->loggedErrors.isEmpty());
    }

    // The CHM viewer item and the separator before it go; the other seven
    // entries stay in order.
    void removingTheViewerItem()
    {
        Access::RemoveLinuxMenuItem(*window);
        QStringList names;
        // Entries are read by object name from the Settings menu's own menu.
        for (const QAction *entry : window->SettingsMenu()->menu()->actions())
            names.append(entry->objectName());
        QCOMPARE(names, (QStringList{QStringLiteral("SettingsSaveAtExit"), QStringLiteral("Separator1"),
                                     QStringLiteral("SettingsMetric"), QStringLiteral("SettingsImperial"),
                                     QStringLiteral("SettingsUpdateCheck"), QStringLiteral("Separator3"),
                                     QStringLiteral("SettingsLanguage")}));
        // The accessors of both removed items now throw NilObjectException rather than return a
        // pointer.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window->SettingsCHMViewerInstalled());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window->Separator2());
        // The relabelling needs neither.
        window->SettingsEnglish()->trigger();
        QCOMPARE(window->SettingsLanguage()->text(), QStringLiteral("Language"));
        QVERIFY(dialogs->shown().isEmpty());
    }
};

QTEST_MAIN(TestArveloMainLanguage)
#include "tst_arvelomainlanguage.moc"
