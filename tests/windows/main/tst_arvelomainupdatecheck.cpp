/*
 * Tests the main window's update check against a local HTTP server. Each test writes start
 * settings with putStart and opens the window with OpenedMainWindow::open. It then starts a check
 * from the Help menu or Check Now, or lets the opening schedule one. It waits until the window's
 * URL connection is idle, then checks the server's request log, the dialogs ScriptedDialogs
 * recorded and the URLs FakeMachine recorded as opened. The server builds each answer from
 * m_status and m_body when the request arrives, so a test sets them before opening. init restores
 * them, the locale, and ReleaseFile's URL and timeout for every test.
 */
#include "app/MakerConstants.h"
#include "app/MySettings.h"
#include "app/ReleaseFile.h"
#include "platform/UrlConnection.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/OpenedMainWindow.h"

#include <QAction>
#include <QElapsedTimer>
#include <QtTest>

#include <chrono>
#include <optional>

namespace {

using namespace OpenedMainWindow;

const QString kReleasePath = QStringLiteral("/Releases/ReleaseArvelo.txt");
// Each check must reach the server as exactly this request line, with no second request.
const QByteArray kRequestLine = "GET /Releases/ReleaseArvelo.txt HTTP/1.1";
// After a check, LastCheckForUpdate is expected to hold this day as "today".
const QString kToday = QStringLiteral("2024-03-15");
// Matches the server's default body, so an unchanged m_body counts as up to date.
const QString kLatest = QStringLiteral("You have the latest release 2.2.0 ");
const QString kNewVersion = QStringLiteral("There is a new version availabale. Go to the download page?");

// How a check begins: by the schedule during opening, from the Help menu item, or from the Check
// Now item.
enum class Start { Scheduled, HelpMenu, CheckNow };

// How long a reply of the loopback server may take on a loaded machine.
constexpr int kReplyWaitMs = 30000;

// Polls while processing events until no request is in flight, and fails the test after
// kReplyWaitMs.
void waitForTheReply(const ArveloMain &window)
{
    QTRY_VERIFY_WITH_TIMEOUT(!window.myURLConnection()->isBusy(), kReplyWaitMs);
}

// Collects the dialog texts in the order they were shown, for comparison with a list of expected
// messages.
QStringList texts(const QList<ShownDialog> &shown)
{
    QStringList result;
    for (const ShownDialog &dialog : shown)
        result.append(dialog.text);
    return result;
}

} // namespace

// QTest data columns need Start registered as a metatype.
Q_DECLARE_METATYPE(Start)

class TestArveloMainUpdateCheck : public QObject
{
    Q_OBJECT

private:
    // Held in an optional so that each test gets a fresh FakeMachine in init and loses it in
    // cleanup.
    std::optional<FakeMachine> m_machine;
    int m_status = 200;
    QByteArray m_body = "2.2.0";
    // The lambda reads the members at each request, so a test can change status and body after the
    // server started listening.
    LoopbackHttpServer m_server{[this](const QByteArray &, const QByteArray &) {
        return HttpAnswer::status(m_status, m_body);
    }};

    // A later start whose settings ask for no scheduled request, unless
    // the test gives the last check and the period.
    void putStart(const QString &language, const QString &lastCheck = kToday, int period = 30)
    {
        // Starts from laterStart() and overrides only these three keys.
        QJsonObject settings = laterStart();
        settings.insert(QStringLiteral("Language"), language);
        settings.insert(QStringLiteral("LastCheckForUpdate"), lastCheck);
        settings.insert(QStringLiteral("UpdateCheckPeriod"), period);
        putSettings(settings);
    }

private Q_SLOTS:
    // One server serves the whole test case; it keeps listening across all tests.
    void initTestCase() { QVERIFY(m_server.listen()); }

    void init()
    {
        m_machine.emplace();
        // Fixes the locale so the expected English messages match.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ReleaseFile::setUrl(m_server.url(kReleasePath));
        // Tests that need a real time-out set their own, 300 ms.
        ReleaseFile::setTimeout(std::chrono::milliseconds(0));
        // Resets the answer, because failure tests replace the body.
        m_status = 200;
        m_body = "2.2.0";
    }

    void cleanup() { m_machine.reset(); }

    void replyIsEvaluated_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("opened");

        // An empty string means no button is scripted and no URL is expected to be opened.
        const QString none;
        QTest::newRow("asked for, up to date") << Start::HelpMenu << 200 << QByteArray("2.2.0") << "en" << "OK"
                                               << QStringList{kLatest} << none;
        QTest::newRow("asked for with Check Now, up to date")
            << Start::CheckNow << 200 << QByteArray("2.2.0") << "en" << "OK" << QStringList{kLatest} << none;
        QTest::newRow("scheduled, up to date: silent")
            << Start::Scheduled << 200 << QByteArray("2.2.0") << "en" << none << QStringList() << none;
        // A trailing line end still counts as the same version.
        QTest::newRow("up to date with a line end")
            << Start::HelpMenu << 200 << QByteArray("2.2.0\r\n") << "en" << "OK" << QStringList{kLatest} << none;
        QTest::newRow("scheduled, up to date with a line end: silent")
            << Start::Scheduled << 200 << QByteArray("2.2.0\n") << "en" << none << QStringList() << none;
        QTest::newRow("newer, English page") << Start::HelpMenu << 200 << QByteArray("2.3.0") << "en" << "OK"
                                             << QStringList{kNewVersion} << QString(Maker::kDownloadPage);
        // An older version on the server also prompts: only equality counts as up to date. Dutch
        // picks the Dutch download page.
        QTest::newRow("older, Dutch page") << Start::CheckNow << 200 << QByteArray("2.1.0") << "nl" << "OK"
                                           << QStringList{kNewVersion} << QString(Maker::kDownloadPageDutch);
        // German has no page of its own and gets the English one.
        QTest::newRow("newer, German: English page") << Start::HelpMenu << 200 << QByteArray("2.3.0") << "de"
                                                     << "OK" << QStringList{kNewVersion}
                                                     << QString(Maker::kDownloadPage);
        // A scheduled check stays silent only when the version is up to date.
        QTest::newRow("scheduled, newer: asked too") << Start::Scheduled << 200 << QByteArray("2.3.0") << "en"
                                                     << "OK" << QStringList{kNewVersion}
                                                     << QString(Maker::kDownloadPage);
        QTest::newRow("newer, cancelled") << Start::HelpMenu << 200 << QByteArray("2.3.0") << "en" << "Cancel"
                                          << QStringList{kNewVersion} << none;
        // A non-200 status is silent even when its body names a newer version.
        QTest::newRow("not found, with a newer version as its page: silent")
            << Start::HelpMenu << 404 << QByteArray("2.3.0") << "en" << none << QStringList() << none;
        QTest::newRow("server error: silent")
            << Start::HelpMenu << 500 << QByteArray("2.2.0") << "en" << none << QStringList() << none;
        // A 200 reply whose body is not a version is also silent.
        QTest::newRow("an HTML page: silent")
            << Start::HelpMenu << 200 << QByteArray("<html><body>Sign in to the network</body></html>") << "en"
            << none << QStringList() << none;
    }

    void replyIsEvaluated()
    {
        QFETCH(Start, start);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, language);
        QFETCH(QString, answer);
        QFETCH(QStringList, messages);
        QFETCH(QString, opened);
        m_status = status;
        m_body = body;
        // Counting first lets mid(before) ignore requests left in the log by earlier tests.
        const auto before = m_server.requests().size();
        // Scheduled: the last request long ago; asked for: never scheduled.
        if (start == Start::Scheduled)
            putStart(language, QStringLiteral("2024-01-10"), 30);
        else
            putStart(language, QStringLiteral("2020-01-01"), 99999);

        // Answers are scripted before opening, because a scheduled check may show its dialog
        // during the opening itself.
        ScriptedDialogs dialogs;
        // With no answer, no dialog is expected; such rows list no messages.
        if (!answer.isEmpty())
            dialogs.click(answer);
        auto window = open();
        if (start == Start::HelpMenu)
            window->HelpCheckforUpdate()->trigger();
        else if (start == Start::CheckNow)
            window->UpdateCheckCheckNow()->trigger();
        // The day is kept at once, before any reply.
        QCOMPARE(MySettings::getInstance().LastCheckForUpdate, kToday);
        // Dialogs and opened URLs are compared only after the reply has been handled.
        waitForTheReply(*window);

        // Every row expects exactly one request, including scheduled ones and rows that stay
        // silent.
        QCOMPARE(m_server.requests().mid(before), QList<QByteArray>{kRequestLine});
        QCOMPARE(texts(dialogs.shown()), messages);
        for (const ShownDialog &shown : dialogs.shown())
            QCOMPARE(shown.icon, QMessageBox::Information);
        // The new-version prompt must offer OK and Cancel; OK opens the page and Cancel opens
        // nothing.
        if (messages == QStringList{kNewVersion})
            QCOMPARE(dialogs.shown().at(0).buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
        // An empty opened string means nothing was opened, either because the prompt was cancelled
        // or because no prompt was shown.
        QCOMPARE(m_machine->openedUrls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    }

    // No reply at all: nothing is shown, and the day of the request is kept
    // all the same.
    void failedRequestIsSilent_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused") << "refused";
        QTest::newRow("silent server") << "silent";
        QTest::newRow("body over the size limit") << "large";
    }

    void failedRequestIsSilent()
    {
        QFETCH(QString, failure);
        LoopbackHttpServer silent([](const QByteArray &, const QByteArray &) { return HttpAnswer::silence(); });
        if (failure == QLatin1String("refused")) {
            // The port is one the helper reports as refusing, so the connection fails at once
            // without a reply.
            ReleaseFile::setUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(refusingLoopbackPort()).arg(kReleasePath));
        } else if (failure == QLatin1String("silent")) {
            QVERIFY(silent.listen());
            ReleaseFile::setUrl(silent.url(kReleasePath));
            // A short time-out, so that waiting for the silent server ends quickly.
            ReleaseFile::setTimeout(std::chrono::milliseconds(300));
        } else {
            // A newer version, padded beyond what the check accepts.
            m_body = QByteArray("2.3.0") + QByteArray(UrlConnection::kMaxContentBytes, ' ');
        }
        // An old last check with period 99999 schedules nothing at opening, so only the Help menu
        // request is made.
        putStart(QStringLiteral("en"), QStringLiteral("2020-01-01"), 99999);

        ScriptedDialogs dialogs;
        auto window = open();
        window->HelpCheckforUpdate()->trigger();
        waitForTheReply(*window);
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(m_machine->openedUrls.isEmpty());
        // The stored settings are read only after the window has closed.
        QVERIFY(window->close());
        QCOMPARE(storedSettings().value(QStringLiteral("LastCheckForUpdate")), QJsonValue(kToday));
    }

    // A server that sends a newer version a byte at a time, slower than
    // the check waits for: the check ends at its time-out, silent.
    void tricklingServerEndsTheCheckAtItsTimeOut()
    {
        // A version and blanks: the whole body would take ten seconds.
        LoopbackHttpServer trickling([](const QByteArray &, const QByteArray &) {
            // 5 + 95 = 100 bytes at one byte per 100 ms take ten seconds, far past the 300 ms
            // time-out.
            return HttpAnswer::trickle(200, "2.3.0" + QByteArray(95, ' '), std::chrono::milliseconds(100));
        });
        QVERIFY(trickling.listen());
        ReleaseFile::setUrl(trickling.url(kReleasePath));
        ReleaseFile::setTimeout(std::chrono::milliseconds(300));
        putStart(QStringLiteral("en"), QStringLiteral("2020-01-01"), 99999);

        ScriptedDialogs dialogs;
        auto window = open();
        // Times only the check itself, not the opening.
        QElapsedTimer clock;
        clock.start();
        window->HelpCheckforUpdate()->trigger();
        waitForTheReply(*window);
        const qint64 elapsedMs = clock.elapsed();
        // Short of the ten seconds of the whole body, with room for a busy
        // machine: a check that waited for the body and then dropped it
        // would show no dialog either.
        QVERIFY2(elapsedMs < 8000, qPrintable(QString::number(elapsedMs)));
        // A check that ends at its time-out shows nothing and opens nothing.
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(m_machine->openedUrls.isEmpty());
    }

    void scheduleAtOpening_data()
    {
        QTest::addColumn<QString>("lastCheck");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("requested");
        // With a weekly period, exactly seven days since the last check does not request; one more
        // day does.
        QTest::newRow("weekly, 7 days ago") << "2024-03-08" << 7 << false;
        QTest::newRow("weekly, 8 days ago") << "2024-03-07" << 7 << true;
        QTest::newRow("monthly, one year ago") << "2023-03-15" << 30 << true;
        QTest::newRow("monthly, exactly one month ago") << "2024-02-15" << 30 << true;
        // A last check dated after today never triggers a request.
        QTest::newRow("a future date") << "2024-06-01" << 7 << false;
        QTest::newRow("never, however long ago") << "1990-01-01" << 99999 << false;
        // Empty or unreadable dates do not trigger a request; the stored day is repaired to today
        // instead.
        QTest::newRow("empty: today") << "" << 7 << false;
        QTest::newRow("not a date: today") << "the 3rd of May" << 7 << false;
    }

    void scheduleAtOpening()
    {
        QFETCH(QString, lastCheck);
        QFETCH(int, period);
        QFETCH(bool, requested);
        const auto before = m_server.requests().size();
        putStart(QStringLiteral("en"), lastCheck, period);

        // Up to date: a scheduled request shows nothing, and no report
        // either.
        ScriptedDialogs dialogs;
        auto window = open();
        // Sampled right after opening, busy shows whether the opening started a request.
        QCOMPARE(window->myURLConnection()->isBusy(), requested);
        waitForTheReply(*window);
        QCOMPARE(m_server.requests().size() - before, requested ? 1 : 0);
        QVERIFY(dialogs.shown().isEmpty());

        QVERIFY(window->close());
        // Asked today, or repaired to today; else as it was.
        const bool today = requested || QDate::fromString(lastCheck, Qt::ISODate).isNull();
        QCOMPARE(storedSettings().value(QStringLiteral("LastCheckForUpdate")),
                 QJsonValue(today ? kToday : lastCheck));
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainUpdateCheck)
#include "tst_arvelomainupdatecheck.moc"
