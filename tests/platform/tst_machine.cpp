#include "platform/Machine.h"
#include "support/FakeMachine.h"

#include <QtTest>

class TestMachine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacementAnswersUntilDestroyed()
    {
        Machine *real = &Machine::current();
        {
            FakeMachine fake;
            fake.dark = true;
            fake.screen = QSize(800, 600);
            QCOMPARE(&Machine::current(), &fake);
            QVERIFY(Machine::current().darkMode());
            QCOMPARE(Machine::current().screenSize(), QSize(800, 600));
            QCOMPARE(Machine::current().osVersion(), fake.os);
        }
        QCOMPARE(&Machine::current(), real);
    }

    void fakeRecordsInsteadOfActing()
    {
        FakeMachine fake;
        fake.openUrlResult = false;
        QVERIFY(!Machine::current().openUrl(QUrl(QStringLiteral("mailto:someone@example.org"))));
        Machine::current().logError(QStringLiteral("line 1\nline 2"));
        QCOMPARE(fake.openedUrls, QList<QUrl>{QUrl(QStringLiteral("mailto:someone@example.org"))});
        QCOMPARE(fake.loggedErrors, QStringList{QStringLiteral("line 1\nline 2")});
    }

    void hooksMayFail()
    {
        FakeMachine fake;
        fake.logErrorHook = [](const QString &) { throw std::runtime_error("log down"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Machine::current().logError(QStringLiteral("x")));
        QVERIFY(fake.loggedErrors.isEmpty());
    }

    void fakesNestAndRestoreInTurn()
    {
        Machine *before = &Machine::current();
        FakeMachine outer;
        {
            FakeMachine inner;
            QCOMPARE(&Machine::current(), &inner);
        }
        QCOMPARE(&Machine::current(), &outer);
        Machine::install(nullptr);
        QVERIFY(&Machine::current() != &outer);
        Machine::install(before);
    }

    void guardKeepsTestsOffTheDesktop()
    {
        // Outside a FakeMachine, a test cannot open a browser by mistake.
        QEXPECT_FAIL("", "opening a URL outside a FakeMachine is a failure", Continue);
        QVERIFY(!Machine::current().openUrl(QUrl(QStringLiteral("https://www.example.org/"))));
    }

    void realMachineKnowsItsExecutable()
    {
        // The one fact that does not depend on the machine the test runs on.
        QCOMPARE(Machine::current().executableFolder(), QCoreApplication::applicationDirPath());
    }

    // The file dialogs start in the documents folder the desktop names, or
    // in the home folder where that folder is not there.
    void realMachineDocumentsFolder_data()
    {
        QTest::addColumn<bool>("documentsThere");
        QTest::addColumn<QString>("expected");
        QTest::newRow("documents folder there") << true << QStringLiteral("Documents");
        QTest::newRow("no documents folder") << false << QString();
    }

    void realMachineDocumentsFolder()
    {
        QFETCH(bool, documentsThere);
        QFETCH(QString, expected);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        if (documentsThere)
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        const QString folder = Machine::current().documentsFolder();
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(folder, expected.isEmpty() ? home.path() : home.filePath(expected));
    }

    // Without a GUI there is no display: neither a size nor any place.
    void realMachineWithoutDisplays()
    {
        QCOMPARE(Machine::current().screenSize(), QSize());
        QVERIFY(Machine::current().screenGeometries().isEmpty());
        QVERIFY(Machine::current().availableGeometries().isEmpty());
    }

    // A fake with no list of displays has one, of its screen size.
    void fakeDisplaysFollowItsScreen()
    {
        FakeMachine fake;
        fake.screen = QSize(1024, 768);
        QCOMPARE(Machine::current().screenGeometries(), QList<QRect>{QRect(0, 0, 1024, 768)});
        fake.screens = {QRect(0, 0, 800, 600), QRect(800, 0, 800, 600)};
        QCOMPARE(Machine::current().screenGeometries(), fake.screens);
        // Without panels of its own, every display is available whole.
        QCOMPARE(Machine::current().availableGeometries(), fake.screens);
        fake.availableAreas = {QRect(0, 30, 800, 570), QRect(800, 0, 800, 600)};
        QCOMPARE(Machine::current().availableGeometries(), fake.availableAreas);
    }
};

QTEST_GUILESS_MAIN(TestMachine)
#include "tst_machine.moc"
