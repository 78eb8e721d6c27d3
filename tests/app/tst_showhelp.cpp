/*
 * Tests which help file ShowHelp opens for each language setting and help folder, and what it
 * reports when it cannot open one. FakeMachine records every URL handed to it, and can be told to
 * report opening as failed. ScriptedDialogs records each dialog shown and answers it with a
 * scripted button. The Language setting lives in a shared singleton, so cleanup resets it after
 * every test. init gives each test, and each data row, a fresh temporary folder.
 */
#include "app/MySettings.h"
#include "app/ReportCheck.h"
#include "app/ShowHelp.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Tests run in the order the slots are declared, but none depends on another because init and
// cleanup reset the shared state.
class TestShowHelp : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> help;

    // The language folder as the main window gives it: with a trailing "/".
    QString folder(const QString &name)
    {
        // mkpath also creates nested folders, so a row such as "Help Files/E N" gets both levels.
        const QString path = help->filePath(name);
        QDir().mkpath(path);
        return path + QLatin1Char('/');
    }

    static void touch(const QString &path)
    {
        QFile file(path);
        // A failing QVERIFY here only returns from touch, so the calling test goes on and fails at
        // its own checks.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void init()
    {
        // Replacing the pointer deletes the previous temporary folder before the new one is made.
        help = std::make_unique<QTemporaryDir>();
        QVERIFY(help->isValid());
    }

    // Without this reset, a row that sets "nl" would change which file the next test opens.
    void cleanup() { MySettings::getInstance().Language = QStringLiteral("en"); }

    void helpFileOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("nl") << "nl" << "NL" << "Nederlands.chm";
        QTest::newRow("en") << "en" << "EN" << "English.chm";
        // Only "nl" selects the Dutch file; any other language, like "de" here, gets English.chm
        // from the same folder.
        QTest::newRow("de") << "de" << "EN" << "English.chm";
        QTest::newRow("fr") << "fr" << "EN" << "English.chm";
        QTest::newRow("es") << "es" << "EN" << "English.chm";
        // Uppercase "NL" does not match "nl", so the choice is case-sensitive.
        QTest::newRow("other") << "NL" << "EN" << "English.chm";
        QTest::newRow("blanks in the path") << "en" << "Help Files/E N" << "English.chm";
        // The opened local path must equal the folder plus file name exactly, with no quoting or
        // escaping.
        QTest::newRow("shell characters in the path") << "nl" << "a;b&c$(x)'\"" << "Nederlands.chm";
    }

    void helpFileOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, folderName);
        QFETCH(QString, fileName);
        FakeMachine machine;
        MySettings::getInstance().Language = language;
        const QString path = folder(folderName);
        touch(path + fileName);
        // The other language's file lies beside it, as in an installation.
        touch(path + (fileName == QStringLiteral("English.chm") ? "Nederlands.chm" : "English.chm"));
        ShowHelp help;
        help.HtmlPath = path;
        help.Show();
        QCOMPARE(machine.openedUrls.size(), 1);
        QVERIFY(machine.openedUrls.at(0).isLocalFile());
        QCOMPARE(machine.openedUrls.at(0).toLocalFile(), path + fileName);
    }

    void pageWhenTheFileIsMissing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("pageExists");
        QTest::newRow("English, page there") << "en" << true;
        QTest::newRow("Dutch, page there") << "nl" << true;
        // Even with no index.html, Show still opens that page when the .chm file is absent.
        QTest::newRow("page missing too") << "de" << false;
    }

    void pageWhenTheFileIsMissing()
    {
        QFETCH(QString, language);
        QFETCH(bool, pageExists);
        FakeMachine machine;
        MySettings::getInstance().Language = language;
        const QString path = folder(QStringLiteral("My Help"));
        if (pageExists)
            touch(path + QStringLiteral("index.html"));
        ShowHelp help;
        help.HtmlPath = path;
        help.Show();
        // No .chm file was created, so every row falls back to index.html in the same folder.
        QCOMPARE(machine.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path + QStringLiteral("index.html"))});
    }

    void languageSwitchChangesFolderAndFile()
    {
        FakeMachine machine;
        const QString english = folder(QStringLiteral("EN"));
        const QString dutch = folder(QStringLiteral("NL"));
        touch(english + QStringLiteral("English.chm"));
        touch(dutch + QStringLiteral("Nederlands.chm"));
        ShowHelp help;
        help.HtmlPath = english;
        help.Show();
        // The second Show must use the new language and folder, so nothing from the first call may
        // be kept.
        MySettings::getInstance().Language = QStringLiteral("nl");
        help.HtmlPath = dutch;
        help.Show();
        QCOMPARE(machine.openedUrls, (QList<QUrl>{QUrl::fromLocalFile(english + QStringLiteral("English.chm")),
                                                   QUrl::fromLocalFile(dutch + QStringLiteral("Nederlands.chm"))}));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("folderSet");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("location");
        QTest::newRow("no folder, English") << "en" << false << true << "ShowHelp.ShowHelpEnglish";
        QTest::newRow("no folder, Dutch") << "nl" << false << true << "ShowHelp.ShowHelpDutch";
        QTest::newRow("nothing opens") << "nl" << true << false << "ShowHelp.ShowHelpDutch";
    }

    void failures()
    {
        QFETCH(QString, language);
        QFETCH(bool, folderSet);
        QFETCH(bool, opens);
        QFETCH(QString, location);
        FakeMachine machine;
        // False makes the fake report that the URL could not be opened.
        machine.openUrlResult = opens;
        MySettings::getInstance().Language = language;
        ScriptedDialogs dialogs;
        // Cancel answers the report dialog, so Show returns instead of waiting.
        dialogs.click(kReportCancel);
        ShowHelp help;
        if (folderSet)
            help.HtmlPath = folder(QStringLiteral("NL"));
        help.Show();
        QCOMPARE(dialogs.shown().size(), 1);
        const ShownDialog &report = dialogs.shown().at(0);
        // The expected number is 30 when a folder was set and opening failed, and 0 when no folder
        // was set.
        QVERIFY2(isReportOf(report, location, folderSet ? 30 : 0), qPrintable(report.text));
        // Nothing is opened from the working directory.
        QCOMPARE(machine.openedUrls.size(), folderSet ? 1 : 0);
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(TestShowHelp)
#include "tst_showhelp.moc"
