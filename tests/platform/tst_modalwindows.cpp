/*
 * Tests ModalWindows::run both with the real modal loop, where timers queued before the call stand
 * in for the user, and with ScriptedWindows answering each window in turn. init clears any runner
 * so that run takes the real loop. Each real-loop test holds AllowRealModalWindows while it runs,
 * and cleanup puts the strict TestGuards windows back.
 */
#include "platform/ModalWindows.h"
#include "support/ScriptedWindows.h"
#include "support/TestGuards.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

// The real modal loop, with a timer in the user's place.
class TestModalWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ModalWindows::setRunner({}); }
    void cleanup() { TestGuards::installStrictWindows(); }

    void blocksOtherWindowsUntilClosed()
    {
        const TestGuards::AllowRealModalWindows realLoop;
        QWidget window;
        bool modalWhileShown = false;
        // A zero timer fires only once the loop in run is handling events, so the check sees the
        // window as run shows it.
        QTimer::singleShot(0, &window, [&] {
            modalWhileShown = window.isVisible() && QApplication::activeModalWidget() == &window;
            window.close();
        });
        ModalWindows::run(window);
        QVERIFY(modalWhileShown);
        QVERIFY(!window.isVisible());
        // run makes the window modal only for its own time; afterwards the window is non-modal
        // again.
        QCOMPARE(window.windowModality(), Qt::NonModal);
    }

    void minimisingDoesNotEndIt()
    {
        const TestGuards::AllowRealModalWindows realLoop;
        QWidget window;
        bool stillRunning = false;
        QTimer::singleShot(0, &window, [&] {
            window.showMinimized();
            QTimer::singleShot(50, &window, [&] {
                stillRunning = window.isVisible();
                window.hide();
            });
        });
        ModalWindows::run(window);
        QVERIFY(stillRunning);
    }

    void endsWhenTheWindowIsDestroyed()
    {
        const TestGuards::AllowRealModalWindows realLoop;
        auto *window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> alive(window);
        QTimer::singleShot(0, window, [window] { window->close(); });
        ModalWindows::run(*window);
        // Closing deletes the window later, through the event loop, so QTRY_VERIFY keeps handling
        // events until the pointer clears.
        QTRY_VERIFY(!alive);
    }

    void scriptedWindowsAnswerInTurn()
    {
        QWidget first;
        first.setWindowTitle(QStringLiteral("Editor"));
        QWidget second;
        ScriptedWindows windows;
        QStringList seen;
        // One answer is queued; the second window finds none left, yet run returns and both
        // windows are recorded.
        windows.answer([&](QWidget &window) { seen.append(window.windowTitle()); }).close();
        ModalWindows::run(first);
        ModalWindows::run(second);
        QCOMPARE(seen, QStringList{"Editor"});
        QCOMPARE(windows.shown().size(), 2);
        QCOMPARE(windows.shown().at(0).className, QStringLiteral("QWidget"));
        QCOMPARE(windows.pending(), 0);
    }
};

QTEST_MAIN(TestModalWindows)
#include "tst_modalwindows.moc"
