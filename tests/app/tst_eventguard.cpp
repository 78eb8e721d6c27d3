#include "app/App.h"
#include "platform/Exceptions.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"

#include <QWidget>
#include <QtTest>

namespace {

// A handler that fails. (QtWidgets and QtGui are built without unwind
// cleanups, so an exception that crosses their frames, as a button's
// clicked() does, leaks what those frames hold; the test keeps to paths
// the sanitizer build can follow cleanly.)
class FailingWidget : public QWidget
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw IOException(QStringLiteral("handler failed"));
        return QWidget::event(event);
    }
};

} // namespace

// An exception that escapes an event handler is reported, and the program
// goes on as if the event had not been handled.
class TestEventGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exceptionInASlotIsReportedNotFatal()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("Cancel")).click(QStringLiteral("Cancel"));
        QTimer timer;
        int runs = 0;
        connect(&timer, &QTimer::timeout, this, [&runs] {
            ++runs;
            throw InvalidArgumentException(QStringLiteral("not a number"));
        });
        timer.setSingleShot(true);
        timer.start(0);
        QTRY_COMPARE(runs, 1);
        // The program goes on: the same timer fires and fails once more.
        timer.start(0);
        QTRY_COMPARE(runs, 2);

        QCOMPARE(dialogs.shown().size(), 2);
        const QString report = dialogs.shown().at(0).text;
        QVERIFY2(report.startsWith(QStringLiteral("An exception of type InvalidArgumentException in:\n"
                                                  "'QTimer.Timer' was caught.\n\n")),
                 qPrintable(report));
        QVERIFY(report.endsWith(QStringLiteral("Position: 0\n")));
        QCOMPARE(machine.loggedErrors.size(), 2);
    }

    void exceptionInAnEventHandler()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("Cancel"));
        FailingWidget widget;
        QEvent event(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&widget, &event));
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(dialogs.shown().at(0).text.startsWith(
            QStringLiteral("An exception of type IOException in:\n'QWidget.User' was caught.\n")));
    }

    void exceptionOfAnyType()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("Cancel"));
        QTimer::singleShot(0, this, [] { throw 42; });
        QTRY_COMPARE(dialogs.shown().size(), 1);
        QVERIFY(dialogs.shown().at(0).text.startsWith(QStringLiteral("An exception of type int in:\n")));
    }
};

ARVELO_APP_TEST_MAIN(TestEventGuard)
#include "tst_eventguard.moc"
