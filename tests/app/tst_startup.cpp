/*
 * Drives Startup::Main end to end, with each test supplying the function that makes the main
 * window. That function runs once the application and its menu bar exist. A null or throwing
 * result must end with EXIT_FAILURE before the event loop starts and leave no App instance behind.
 * A returned window keeps the loop running until exit is called, and Main returns that exit code.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "platform/Exceptions.h"
#include "support/ScriptedWindows.h"
#include "windows/main/ArveloMain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdlib>

namespace {

// Kept at namespace scope because the Qt application object holds on to argc and argv for its
// whole lifetime, so they must outlive every Startup::Main call.
int argc = 1;
char programName[] = "tst_startup";
char *argv[] = {programName, nullptr};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failingMainWindowEndsWithFailure_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::newRow("the window's creation throws") << true;
        QTest::newRow("no window comes back") << false;
    }

    void failingMainWindowEndsWithFailure()
    {
        QFETCH(bool, throws);
        bool loopEntered = false;
        const int exitCode = Startup::Main(argc, argv, [&]() -> QWidget * {
            // Were the event loop entered, this would end it with success.
            QTimer::singleShot(0, [&] {
                loopEntered = true;
                QCoreApplication::exit(0);
            });
            if (throws)
                throw IOException(QStringLiteral("no screen"));
            return nullptr;
        });
        QCOMPARE(exitCode, EXIT_FAILURE);
        QVERIFY(!loopEntered);
        QVERIFY(!App::instance());
    }

    void runsUntilTheMainWindowCloses()
    {
        qsizetype menusOfTheApp = 0;
        const int exitCode = Startup::Main(argc, argv, [&]() -> QWidget * {
            // The application holds the menu bar, built before the window.
            MainMenuBar *bar = App::instance()->menuBar();
            // -1 marks a missing menu bar, so the check below tells it apart from a bar that has
            // no menus.
            menusOfTheApp = bar ? bar->actions().size() : -1;
            auto *window = new QWidget;
            window->setAttribute(Qt::WA_DeleteOnClose);
            auto *layout = new QVBoxLayout(window);
            layout->setMenuBar(MainMenuBar::instance());
            window->show();
            // With the window as context, Qt drops the call if the window is deleted first. Exit
            // code 3 shows that Main returns the loop's own code rather than a fixed one.
            QTimer::singleShot(0, window, [window] {
                window->close();
                QCoreApplication::exit(3);
            });
            return window;
        });
        QCOMPARE(exitCode, 3);
        QCOMPARE(menusOfTheApp, 4);
    }

    void realMainWindowWritesTheSettingsWhenClosed()
    {
        const QString settingsFile =
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                .filePath(QStringLiteral("Arvelo/Arvelo.ini"));
        // Precondition: the run starts without a settings file, so a file found afterwards can
        // only come from closing the window.
        QVERIFY(!QFile::exists(settingsFile));
        // The program's own main window, as main() hands it over.
        const int exitCode = Startup::Main(argc, argv, [] {
            // The first start asks; closing its window takes the proposal.
            ScriptedWindows windows;
            windows.close();
            QWidget *window = ArveloMain::instance();
            QTimer::singleShot(0, window, &QWidget::close);
            return window;
        });
        QCOMPARE(exitCode, 0);
        QVERIFY(QFile::exists(settingsFile));
    }
};

// APPLESS, because each Startup::Main call builds and tears down its own application object.
QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
