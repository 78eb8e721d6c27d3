/*
 * Checks the application object's version texts, its build moment and its window icon, all read
 * through the running application, which the first test checks to be an App. The version texts
 * keep a trailing blank where a short version would stand. setVersionData changes what sVersion
 * and LatestVersion return, so the test that changes it restores releaseVersion before it ends,
 * for the tests that follow. The build moment is compared with SOURCE_DATE_EPOCH or with the last
 * git commit's time.
 */
#include "app/App.h"
#include "support/AppTestMain.h"

#include <QProcess>
#include <QtTest>

class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionTextsEndInABlank()
    {
        QCOMPARE(App::instance(), qobject_cast<App *>(QCoreApplication::instance()));
        // The blank after the version number belongs to the text, standing where a short version
        // such as "b1" would go.
        QCOMPARE(App::sVersion(), QStringLiteral("2.2.0 "));
        QCOMPARE(App::LatestVersion(), QStringLiteral("Arvelo - 2.2.0 "));
        QCOMPARE(App::instance()->versionData().stage, App::Final);
    }

    void shortVersionStandsAfterTheBlank()
    {
        App *app = App::instance();
        App::VersionData version = app->versionData();
        version.shortVersion = QStringLiteral("b1");
        version.bugVersion = 12;
        // With short version "b1" and bug version 12, the third number becomes 12 and "b1" takes
        // the place of the blank, giving "2.2.12 b1".
        app->setVersionData(version);
        QCOMPARE(App::sVersion(), QStringLiteral("2.2.12 b1"));
        QCOMPARE(App::LatestVersion(), QStringLiteral("Arvelo - 2.2.12 b1"));
        // Puts the release data back, so later tests see the original version text again.
        app->setVersionData(App::releaseVersion());
        QCOMPARE(App::sVersion(), QStringLiteral("2.2.0 "));
    }

    void buildMomentIsFixedWholeSeconds()
    {
        const QDateTime first = App::BuildDateTime();
        const QDateTime second = App::BuildDateTime();
        QVERIFY(first.isValid());
        QCOMPARE(first, second);
        // A moment in whole seconds leaves nothing over when its epoch milliseconds are divided by
        // 1000.
        QCOMPARE(first.toMSecsSinceEpoch() % 1000, 0);
        QCOMPARE(first.timeSpec(), Qt::LocalTime);
        // Built before it runs, or reproducibly at a fixed moment.
        const QByteArray fixed = qgetenv("SOURCE_DATE_EPOCH");
        // Only without SOURCE_DATE_EPOCH must the build moment lie in the past; a fixed moment may
        // be any value.
        if (fixed.isEmpty())
            QVERIFY(first <= QDateTime::currentDateTime());
    }

    // The build moment is the last commit's (or SOURCE_DATE_EPOCH's), not
    // the moment of configuring: configuring an unchanged tree again then
    // changes nothing, and nothing is rebuilt.
    void buildMomentIsTheLastCommit()
    {
        qint64 expected = 0;
        const QByteArray fixed = qgetenv("SOURCE_DATE_EPOCH");
        if (!fixed.isEmpty()) {
            expected = fixed.toLongLong();
        } else {
            QProcess git;
            git.start(QStringLiteral("git"), {QStringLiteral("-C"), qEnvironmentVariable("ARVELO_SOURCE_DIR"),
                                              QStringLiteral("log"), QStringLiteral("-1"),
                                              QStringLiteral("--format=%ct")});
            // A missing git, a failing command or one still running after ten seconds skips the
            // test rather than failing it.
            if (!git.waitForFinished(10000) || git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0)
                QSKIP("The sources are not in a git repository");
            bool number = false;
            // The format asks git for the commit time in seconds since the epoch, the unit
            // toSecsSinceEpoch is compared in.
            expected = git.readAllStandardOutput().trimmed().toLongLong(&number);
            if (!number)
                QSKIP("git gave no commit time");
        }
        QCOMPARE(App::BuildDateTime().toSecsSinceEpoch(), expected);
    }

    void windowIconInAllSizes()
    {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // The size goes into the failure message, so a missing size shows which one it is.
        for (const int size : {16, 32, 48, 256})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("arvelo"));
    }
};

ARVELO_APP_TEST_MAIN(TestApp)
#include "tst_app.moc"
