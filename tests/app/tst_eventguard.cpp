#include "app/App.h"
#include "platform/Exceptions.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"

#include <QPushButton>
#include <QtTest>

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
        QPushButton button(QStringLiteral("Calculate"));
        int presses = 0;
        connect(&button, &QPushButton::clicked, this, [&presses] {
            ++presses;
            throw InvalidArgumentException(QStringLiteral("not a number"));
        });

        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);

        QCOMPARE(presses, 2);
        QCOMPARE(dialogs.shown().size(), 2);
        const QString report = dialogs.shown().at(0).text;
        QVERIFY2(report.startsWith(QStringLiteral("An exception of type InvalidArgumentException in:\n"
                                                  "'QPushButton.MouseButtonRelease' was caught.\n\n")),
                 qPrintable(report));
        QVERIFY(report.endsWith(QStringLiteral("Position: 0\n")));
        QCOMPARE(machine.loggedErrors.size(), 2);
    }

    void exceptionOfAnyTypeInAnEvent()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("Cancel"));
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [] { throw 42; });
        timer.start(0);
        QTRY_COMPARE(dialogs.shown().size(), 1);
        QVERIFY(dialogs.shown().at(0).text.startsWith(
            QStringLiteral("An exception of type int in:\n'QTimer.Timer' was caught.\n")));
    }
};

ARVELO_APP_TEST_MAIN(TestEventGuard)
#include "tst_eventguard.moc"
