#include "app/LanguageCode.h"
#include "app/LinkOpener.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"

#include <QUrl>
#include <QtTest>

// A link that no program on the machine takes is shown to the user, to be
// used by hand.
class TestLinkOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { LanguageCode::current() = QStringLiteral("en"); }

    void linkNothingOpensIsShown_data()
    {
        QTest::addColumn<QUrl>("link");
        QTest::addColumn<QString>("address");
        // As the error report and the Mail menu item write it.
        QTest::newRow("mail with subject and body")
            << QUrl(QStringLiteral("mailto:arvelo@example.org?subject=Arvelo%20-%202.2.0%20"
                                   "&body=Hi%20Robin,%0D%0A%0D%0AKind%20Regards,%0D%0A"))
            << QStringLiteral("arvelo@example.org");
        QTest::newRow("mail to an escaped address")
            << QUrl(QStringLiteral("mailto:r%C3%A9mi@example.org?subject=Arvelo"))
            << QString::fromUtf8("r\xC3\xA9mi@example.org");
        QTest::newRow("web page with a query")
            << QUrl(QStringLiteral("https://www.example.org/arvelo/donate/?lang=nl"))
            << QStringLiteral("https://www.example.org/arvelo/donate/?lang=nl");
    }

    // The message names the address alone: of a mail link its recipient,
    // without the subject and body that follow it.
    void linkNothingOpensIsShown()
    {
        QFETCH(QUrl, link);
        QFETCH(QString, address);
        FakeMachine machine;
        machine.openUrlResult = false;
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("OK"));
        QVERIFY(!LinkOpener::open(link));
        QCOMPARE(machine.openedUrls, QList<QUrl>{link});
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).text,
                 QStringLiteral("No program on this computer could open this address. You can use it yourself:\n\n")
                     + address);
        QCOMPARE(dialogs.shown().at(0).buttons, QStringList{QStringLiteral("OK")});
    }

    // A program took the link: nothing is shown.
    void linkOpenedShowsNothing()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        QVERIFY(LinkOpener::open(QUrl(QStringLiteral("mailto:arvelo@example.org?subject=Arvelo"))));
        QCOMPARE(machine.openedUrls.size(), 1);
        QVERIFY(dialogs.shown().isEmpty());
    }
};

QTEST_MAIN(TestLinkOpener)
#include "tst_linkopener.moc"
