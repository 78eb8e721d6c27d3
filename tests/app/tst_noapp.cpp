/*
 * Checks two behaviours that need no App object. Version lookups throw NilObjectException while
 * App::instance() is null, and Globals::SendMail with an empty subject opens no link and shows one
 * message naming that exception.
 */
#include "app/App.h"
#include "app/Globals.h"
#include "platform/Exceptions.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"

#include <QtTest>

// Before the program's application object is registered (here: a plain
// QApplication stands in), nothing reads version data from it.
class TestNoApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionNeedsTheApplicationObject()
    {
        QVERIFY(QCoreApplication::instance());
        QCOMPARE(App::instance(), nullptr);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, App::sVersion());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, App::LatestVersion());
    }

    void mailWithoutSubjectSaysSo()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("OK"));
        // The fake machine records the URLs it is asked to open; an empty list shows no mail was
        // started.
        Globals::SendMail(QString());
        QVERIFY(machine.openedUrls.isEmpty());
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).text, QStringLiteral("An exception of type NilObjectException was caught."));
    }
};

QTEST_MAIN(TestNoApp)
#include "tst_noapp.moc"
