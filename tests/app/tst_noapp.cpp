#include "app/App.h"
#include "platform/Exceptions.h"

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
};

QTEST_MAIN(TestNoApp)
#include "tst_noapp.moc"
