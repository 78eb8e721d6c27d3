#include "app/Globals.h"
#include "app/MyMessageBox.h"
#include "platform/Exceptions.h"
#include "support/FakeMachine.h"

#include <QtTest>

// Code of the widget library may run where there is no widget application
// (a tool, a test): a report then cannot be shown, and says so without
// bringing the process down.
class TestReportWithoutGui : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportGoesToTheLogAndAnswersFalse()
    {
        FakeMachine machine;
        QVERIFY(!Globals::HandleException(IOException(), QStringLiteral("RWfiles.ReadFile"), 20));
        QVERIFY(!machine.loggedErrors.isEmpty());
        QVERIFY(machine.loggedErrors.first().startsWith(
            QStringLiteral("An exception of type IOException in:\n'RWfiles.ReadFile' was caught.\n")));

        MyMessageBox box;
        QVERIFY_THROWS_EXCEPTION(NilObjectException,
                                 box.ShowMsg(QStringLiteral("Saved."), QStringLiteral("NoteIcon"), QStringLiteral("OK")));
        Globals::SendMail(QString()); // no App: its failure stays inside
        QVERIFY(machine.openedUrls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReportWithoutGui)
#include "tst_reportwithoutgui.moc"
