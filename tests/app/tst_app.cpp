#include "app/App.h"
#include "support/AppTestMain.h"

#include <QtTest>

class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionTextsEndInABlank()
    {
        QCOMPARE(App::instance(), qobject_cast<App *>(QCoreApplication::instance()));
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
        app->setVersionData(version);
        QCOMPARE(App::sVersion(), QStringLiteral("2.2.12 b1"));
        QCOMPARE(App::LatestVersion(), QStringLiteral("Arvelo - 2.2.12 b1"));
        app->setVersionData(App::releaseVersion());
        QCOMPARE(App::sVersion(), QStringLiteral("2.2.0 "));
    }

    void buildMomentIsFixedWholeSeconds()
    {
        const QDateTime first = App::BuildDateTime();
        const QDateTime second = App::BuildDateTime();
        QVERIFY(first.isValid());
        QCOMPARE(first, second);
        QCOMPARE(first.toMSecsSinceEpoch() % 1000, 0);
        QCOMPARE(first.timeSpec(), Qt::LocalTime);
        // Built before it runs, or reproducibly at a fixed moment.
        const QByteArray fixed = qgetenv("SOURCE_DATE_EPOCH");
        if (fixed.isEmpty())
            QVERIFY(first <= QDateTime::currentDateTime());
    }

    void windowIconInAllSizes()
    {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        for (const int size : {16, 32, 48, 256})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("arvelo"));
    }
};

ARVELO_APP_TEST_MAIN(TestApp)
#include "tst_app.moc"
