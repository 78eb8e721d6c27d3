/*
 * Checks that the settings, the materials list and a translation table can each be replaced by
 * every hostile kind that HostileFiles lists. init gives each row a fresh FakeMachine, an English
 * locale, an empty translations folder and the settings folder. cleanup removes the hostile thing
 * and any leftover settings files before it drops the machine. Each row places the file, queues
 * one Cancel per expected report, opens and closes the window, then compares the file with how it
 * was made.
 */
#include "app/ReportCheck.h"
#include "platform/Localised.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/HostileFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedWindows.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/OpenedMainWindow.h"

#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

using namespace OpenedMainWindow;

QString settingsFolder()
{
    return QFileInfo(settingsPath()).path();
}

} // namespace

class TestArveloMainHostileFiles : public QObject
{
    Q_OBJECT

private:
    // Optional, so each test gets a new machine from init and loses it again in cleanup.
    std::optional<FakeMachine> m_machine;
    QTemporaryDir m_translations;
    // Kept in a member so that cleanup can remove it even when a check stops the test early.
    QString m_hostile;

private Q_SLOTS:
    void init()
    {
        m_machine.emplace();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Localised::setTranslationsFolder(m_translations.path());
        QVERIFY(QDir().mkpath(settingsFolder()));
    }

    void cleanup()
    {
        HostileFiles::remove(m_hostile);
        // The .unreadable name is removed too, in case a row fails at the point where the test
        // checks that it is never made.
        for (const QString &name : {QStringLiteral("Arvelo.ini"), QStringLiteral("Arvelo.ini.unreadable"),
                                    QStringLiteral("MatList.csv")})
            QFile::remove(QDir(settingsFolder()).filePath(name));
        m_machine.reset();
    }

    // What stands in the place of one of the program's files and is no
    // regular file, or is far larger than any of them, is reported once as
    // a file that cannot be read (a translation not at all); the program
    // opens as it does without the file, in English with the built-in
    // materials, and at closing leaves it as it was.
    void hostileFileReportedOnceAndLeftAlone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<HostileFiles::Kind>("kind");
        QTest::addColumn<int>("reports");
        const QList<QPair<QString, int>> files{
            {QStringLiteral("Arvelo.ini"), 1},
            {QStringLiteral("MatList.csv"), 1},
            {QStringLiteral("translations/zz.json"), 0},
        };
        for (const auto &[file, reports] : files) {
            for (const auto &[kind, name] : HostileFiles::all())
                QTest::addRow("%s, %s", qPrintable(file), qPrintable(name)) << file << kind << reports;
        }
    }

    void hostileFileReportedOnceAndLeftAlone()
    {
        QFETCH(QString, file);
        QFETCH(HostileFiles::Kind, kind);
        QFETCH(int, reports);
        const bool settingsFile = file == QStringLiteral("Arvelo.ini");
        // Other rows start from stored settings of a later start whose language is zz, so the
        // program looks for the zz table.
        if (!settingsFile) {
            QJsonObject settings = laterStart();
            settings.insert(QStringLiteral("Language"), QStringLiteral("zz"));
            putSettings(settings);
        }
        m_hostile = file.startsWith(QStringLiteral("translations/"))
                        ? m_translations.filePath(QStringLiteral("zz.json"))
                        : QDir(settingsFolder()).filePath(file);
        const HostileFiles::Placed hostile(kind, m_hostile);
        QVERIFY(hostile.made());

        ScriptedDialogs dialogs;
        // One Cancel for each expected report; the count checks below catch any report beyond
        // these.
        for (int report = 0; report < reports; ++report)
            dialogs.click(kReportCancel);
        ScriptedWindows windows;
        // Settings that cannot be read are a first start.
        if (settingsFile)
            windows.close();
        auto window = open();
        QCOMPARE(dialogs.shown().size(), reports);
        if (reports > 0)
            QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.ReadFile"), 20),
                     qPrintable(dialogs.shown().at(0).text));
        QVERIFY(window->isVisible());
        // English on the button and a filled list show that the program opened as it does without
        // the file.
        QCOMPARE(window->cmdCalculate()->text(), QStringLiteral("Calculate"));
        QVERIFY(window->lstMat()->rowCount() > 0);

        QVERIFY(window->close());
        QCOMPARE(dialogs.shown().size(), reports);
        // Closing touches the hostile thing in no way: the same state, no set-aside copy, no
        // reader.
        QCOMPARE(hostile.now(), hostile.asMade());
        QVERIFY(!QFile::exists(QDir(settingsFolder()).filePath(QStringLiteral("Arvelo.ini.unreadable"))));
        QCOMPARE(hostile.readersSeen(), 0);
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainHostileFiles)
#include "tst_arvelomainhostilefiles.moc"
