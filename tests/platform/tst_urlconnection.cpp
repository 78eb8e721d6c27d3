/*
 * Checks UrlConnection against LoopbackHttpServer, whose handler maps each request's method and
 * path to a scripted answer. send starts one request and returns at once. The request ends with
 * exactly one ContentReceived (the asked URL, the status and the body) or one Error (the asked
 * URL, a Failure and a message), and neither is emitted from inside send. Outcome spies on both
 * signals, and WAIT_FOR_END waits until either has fired. Invalid arguments make send throw
 * InvalidArgumentException and leave any running request undisturbed.
 */
#include "platform/Exceptions.h"
#include "platform/UrlConnection.h"
#include "support/LoopbackHttpServer.h"
#include "support/UntrustedCertificate.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Long enough for any loaded machine: requests that must end on their own
// never come near it, and the waits for them end as soon as they do.
constexpr std::chrono::milliseconds kPatient = 60s;
// kPatient as an int count of milliseconds, for the QTest wait macros.
constexpr int kPatientMs = 60000;
// For the server that never answers.
constexpr std::chrono::milliseconds kShortTimeout = 300ms;

// The path each request asks for, which the server records in the request line.
const QString kPath = QStringLiteral("/Releases/ReleaseArvelo.txt");

// The signals of one connection, and a wait for the end of its request.
struct Outcome
{
    // Both spies attach at construction, so an Outcome must exist before send to see the signal.
    explicit Outcome(UrlConnection &connection)
        : contents(&connection, &UrlConnection::ContentReceived)
        , errors(&connection, &UrlConnection::Error)
    {
    }
    // Counts both kinds of ending; once a request has ended the count is exactly 1.
    qsizetype ends() const { return contents.count() + errors.count(); }
    QSignalSpy contents;
    QSignalSpy errors;
};

// Waits up to kPatientMs for either signal and returns as soon as one fires.
#define WAIT_FOR_END(outcome) QTRY_VERIFY_WITH_TIMEOUT((outcome).ends() > 0, kPatientMs)

// An answer that sends the given bytes as they are and then closes the connection, unless
// thenClose is false.
HttpAnswer fixed(const QByteArray &bytes, bool thenClose = true)
{
    return {bytes, thenClose, {}, {}};
}

} // namespace

class TestUrlConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deliversEveryHttpStatusWithItsBody_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("content");

        QTest::newRow("version") << HttpAnswer::status(200, "2.2.0").bytes << qint64(200)
                                 << QStringLiteral("2.2.0");
        QTest::newRow("empty") << HttpAnswer::status(200, "").bytes << qint64(200) << QString();
        // Statuses 404 and 500 are not errors: the body is delivered as content, together with its
        // status.
        QTest::newRow("not found") << HttpAnswer::status(404, "<h1>Not here</h1>").bytes << qint64(404)
                                   << QStringLiteral("<h1>Not here</h1>");
        QTest::newRow("server error") << HttpAnswer::status(500, "oops\r\n").bytes << qint64(500)
                                      << QStringLiteral("oops\r\n");
        // The body is decoded as UTF-8.
        QTest::newRow("utf-8") << HttpAnswer::status(200, "Versi\xc3\xb3n 2 \xe2\x9c\x93").bytes
                               << qint64(200) << QStringLiteral(u"Versión 2 ✓");
        // No length announced: the body ends when the server closes, and
        // exactly the limit is still accepted.
        const QByteArray full(UrlConnection::kMaxContentBytes, 'x');
        QTest::newRow("at the limit, unannounced")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + full) << qint64(200)
            << QString::fromLatin1(full);
    }

    void deliversEveryHttpStatusWithItsBody()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, status);
        QFETCH(QString, content);
        LoopbackHttpServer server([&](const QByteArray &, const QByteArray &) { return fixed(answer); });
        QVERIFY(server.listen());
        UrlConnection connection;
        Outcome outcome(connection);

        const QString url = server.url(kPath);
        // send only starts the request: the connection is busy at once and no signal has fired
        // yet.
        connection.send(QStringLiteral("GET"), url, kPatient);
        QVERIFY(connection.isBusy());
        QCOMPARE(outcome.ends(), 0); // never from inside send
        WAIT_FOR_END(outcome);

        QCOMPARE(outcome.errors.count(), 0);
        QCOMPARE(outcome.contents.count(), 1);
        const QList<QVariant> event = outcome.contents.first();
        // The event carries the URL as it was asked, the status as a number and the body as text.
        QCOMPARE(event.at(0).toString(), url);
        QCOMPARE(event.at(1).value<qint64>(), status);
        QCOMPARE(event.at(2).toString(), content);
        QVERIFY(!connection.isBusy());
        // The server saw exactly one request line, with the method and the path unchanged, over
        // HTTP/1.1.
        QCOMPARE(server.requests(), QList<QByteArray>{"GET " + kPath.toLatin1() + " HTTP/1.1"});
    }

    void otherMethodsReachTheServerAsGiven()
    {
        LoopbackHttpServer server([](const QByteArray &method, const QByteArray &) {
            // The handler echoes the method into the body, so the content shows what reached the
            // server.
            return HttpAnswer::status(200, method);
        });
        QVERIFY(server.listen());
        UrlConnection connection;
        Outcome outcome(connection);
        connection.send(QStringLiteral("DELETE"), server.url(QStringLiteral("/x")), kPatient);
        WAIT_FOR_END(outcome);
        QCOMPARE(outcome.contents.count(), 1);
        QCOMPARE(outcome.contents.first().at(2).toString(), QStringLiteral("DELETE"));
    }

    // Every way a request can fail without a trustworthy HTTP reply: no
    // content event, and the request ends with Error naming the cause.
    void failuresDeliverNoContent_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("thenClose");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<UrlConnection::Failure>("failure");

        const auto patient = static_cast<int>(kPatient.count());
        // Only this row uses the short time-out; its server says nothing and keeps the connection
        // open.
        QTest::newRow("never answers") << QByteArray() << false << static_cast<int>(kShortTimeout.count())
                                       << UrlConnection::Failure::TimedOut;
        // With empty bytes followed by a close, the connection ends without any reply.
        QTest::newRow("closes at once") << QByteArray() << true << patient
                                        << UrlConnection::Failure::ConnectionFailed;
        // A reply that is not HTTP counts as a failed connection.
        QTest::newRow("not http") << QByteArray("SSH-2.0-OpenSSH\r\n") << true << patient
                                  << UrlConnection::Failure::ConnectionFailed;
        // 100 bytes are announced but only 5 arrive before the close, so the body is incomplete
        // and is not delivered.
        QTest::newRow("truncated body")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n2.2.0")
            << true << patient << UrlConnection::Failure::ConnectionFailed;
        // Refused as soon as the head arrives, long before any time-out.
        QTest::newRow("announced too large")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10000000000\r\n\r\nxxxx") << false << patient
            << UrlConnection::Failure::TooLarge;
        // One byte past the limit, with no announced length, is refused while reading. The
        // matching row at exactly the limit is delivered.
        QTest::newRow("too large, unannounced")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"
                          + QByteArray(UrlConnection::kMaxContentBytes + 1, 'x'))
            << true << patient << UrlConnection::Failure::TooLarge;
        // A redirect that changes the scheme from http to https is refused rather than followed.
        QTest::newRow("redirect to https") << HttpAnswer::status(302, "", {{"Location", "https://127.0.0.1:1/x"}}).bytes
                                           << true << patient << UrlConnection::Failure::RedirectRefused;
        // A path that always redirects again ends in RedirectRefused instead of looping.
        QTest::newRow("endless redirects") << HttpAnswer::status(302, "", {{"Location", "/again"}}).bytes
                                           << true << patient << UrlConnection::Failure::RedirectRefused;
    }

    void failuresDeliverNoContent()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, thenClose);
        QFETCH(int, timeoutMs);
        QFETCH(UrlConnection::Failure, failure);
        LoopbackHttpServer server([&](const QByteArray &, const QByteArray &) { return fixed(answer, thenClose); });
        QVERIFY(server.listen());
        UrlConnection connection;
        Outcome outcome(connection);

        const QString url = server.url(kPath);
        // Each row brings its own time-out.
        connection.send(QStringLiteral("GET"), url, std::chrono::milliseconds(timeoutMs));
        WAIT_FOR_END(outcome);

        QCOMPARE(outcome.contents.count(), 0);
        QCOMPARE(outcome.errors.count(), 1);
        // The error names the URL as it was asked and the cause as a Failure value.
        QCOMPARE(outcome.errors.first().at(0).toString(), url);
        QCOMPARE(outcome.errors.first().at(1).value<UrlConnection::Failure>(), failure);
        QVERIFY(!connection.isBusy());
        // It did reach the server (a short time-out may pass before that on
        // a loaded machine).
        if (failure != UrlConnection::Failure::TimedOut)
            QVERIFY(!server.requests().isEmpty());
    }

    // A server that keeps the request alive with a byte now and then holds
    // it no longer than the time-out: that is the whole request's, not only
    // the longest silence's.
    void tricklingReplyEndsAtTheTimeOut()
    {
        // The whole body would take ten seconds.
        LoopbackHttpServer server([](const QByteArray &, const QByteArray &) {
            // 100 bytes, one every 100 ms, take ten seconds for the whole body, against a 300 ms
            // time-out.
            return HttpAnswer::trickle(200, QByteArray(100, 'x'), 100ms);
        });
        QVERIFY(server.listen());
        UrlConnection connection;
        Outcome outcome(connection);

        QElapsedTimer clock;
        clock.start();
        connection.send(QStringLiteral("GET"), server.url(kPath), kShortTimeout);
        WAIT_FOR_END(outcome);
        const qint64 elapsedMs = clock.elapsed();

        QCOMPARE(outcome.contents.count(), 0);
        QCOMPARE(outcome.errors.count(), 1);
        QCOMPARE(outcome.errors.first().at(1).value<UrlConnection::Failure>(), UrlConnection::Failure::TimedOut);
        // The message names the time-out in milliseconds, here "No whole reply within 300 ms".
        QCOMPARE(outcome.errors.first().at(2).toString(),
                 QStringLiteral("No whole reply within %1 ms").arg(kShortTimeout.count()));
        QVERIFY(!connection.isBusy());
        // Not before the time-out. A request that outlived it would have
        // ended with the whole answer, which the checks above refuse.
        QVERIFY2(elapsedMs >= kShortTimeout.count(), qPrintable(QString::number(elapsedMs)));
    }

    // A request that has ended, with a reply or without, or that was
    // aborted, has nothing more to say when its time-out passes.
    void timeOutAfterTheEndStaysQuiet_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("aborted");
        QTest::addColumn<qsizetype>("contents");
        QTest::addColumn<qsizetype>("errors");

        // A complete reply gives one content event and then silence past the time-out.
        QTest::newRow("whole reply") << HttpAnswer::status(200, "2.2.0").bytes << false << qsizetype(1)
                                     << qsizetype(0);
        // Five of 100 announced bytes followed by a close give one Error for the truncated body,
        // and no second Error when the time-out passes.
        QTest::newRow("truncated reply")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n2.2.0") << false
            << qsizetype(0) << qsizetype(1);
        // The server stays silent and open, and the request is aborted once it has arrived, so
        // neither signal may ever fire.
        QTest::newRow("aborted") << QByteArray() << true << qsizetype(0) << qsizetype(0);
    }

    void timeOutAfterTheEndStaysQuiet()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, aborted);
        QFETCH(qsizetype, contents);
        QFETCH(qsizetype, errors);
        // thenClose is the inverse of aborted, so in the aborted row the server never closes on
        // its own.
        LoopbackHttpServer server([&](const QByteArray &, const QByteArray &) { return fixed(answer, !aborted); });
        QVERIFY(server.listen());

        // The request must end before its time-out, which a loaded machine
        // may delay: one that its time-out ended first is sent again with a
        // longer one. A short first one keeps the waits past it short.
        for (std::chrono::milliseconds timeout = 100ms;; timeout *= 2) {
            // Doubling from 100 ms reaches 51200 ms. The next doubling, 102400 ms, is past
            // kPatient and fails the test.
            QVERIFY2(timeout < kPatient, "No request ended before its time-out");
            UrlConnection connection;
            Outcome outcome(connection);
            // Counted before sending, so the wait below can tell this attempt's request from
            // earlier ones.
            const auto asked = server.requests().size();
            connection.send(QStringLiteral("GET"), server.url(kPath), timeout);
            if (aborted) {
                // The wait also ends if the request ended on its own, and abort is called only
                // while it is still running.
                QVERIFY(QTest::qWaitFor([&] { return server.requests().size() > asked || outcome.ends() > 0; },
                                        kPatientMs));
                if (outcome.ends() == 0)
                    connection.abort();
            } else {
                WAIT_FOR_END(outcome);
            }
            // If this attempt's own time-out ended it first, it says nothing about the quiet after
            // the end, so the request is retried with twice the time-out.
            if (outcome.errors.count() == 1
                && outcome.errors.first().at(1).value<UrlConnection::Failure>() == UrlConnection::Failure::TimedOut)
                continue;

            // Three time-outs more: far past the end of one left running.
            QTest::qWait(static_cast<int>(3 * timeout.count()));
            // The counts must still be those at the end: a time-out still running would have added
            // an Error.
            QCOMPARE(outcome.contents.count(), contents);
            QCOMPARE(outcome.errors.count(), errors);
            QVERIFY(!connection.isBusy());
            return;
        }
    }

    void refusedConnectionDeliversNoContent()
    {
        // The test needs a loopback port that refuses connections, and 0 means none was obtained.
        const quint16 port = refusingLoopbackPort();
        QVERIFY(port != 0);
        UrlConnection connection;
        Outcome outcome(connection);
        connection.send(QStringLiteral("GET"), QStringLiteral("http://127.0.0.1:%1/x").arg(port), kPatient);
        WAIT_FOR_END(outcome);
        QCOMPARE(outcome.contents.count(), 0);
        QCOMPARE(outcome.errors.first().at(1).value<UrlConnection::Failure>(),
                 UrlConnection::Failure::ConnectionFailed);
    }

    void followsRedirectOfTheSameScheme()
    {
        LoopbackHttpServer server([](const QByteArray &, const QByteArray &path) {
            if (path == "/old")
                return HttpAnswer::status(301, "moved", {{"Location", "/new"}});
            return HttpAnswer::status(200, "2.2.0");
        });
        QVERIFY(server.listen());
        UrlConnection connection;
        Outcome outcome(connection);
        const QString url = server.url(QStringLiteral("/old"));
        connection.send(QStringLiteral("GET"), url, kPatient);
        WAIT_FOR_END(outcome);
        QCOMPARE(outcome.contents.count(), 1);
        // The address asked for, with the content of where it led.
        QCOMPARE(outcome.contents.first().at(0).toString(), url);
        QCOMPARE(outcome.contents.first().at(1).value<qint64>(), qint64(200));
        QCOMPARE(outcome.contents.first().at(2).toString(), QStringLiteral("2.2.0"));
        // Two requests reached the server: the original one and the one to the redirect's target.
        QCOMPARE(server.requests().size(), 2);
    }

    void untrustedCertificateDeliversNoContent()
    {
        const UntrustedCertificate made = UntrustedCertificate::make();
        REQUIRE_CERTIFICATE(made);
        // Only the trusting client below is given this certificate as a CA certificate.
        const QList<QSslCertificate> certificates{made.certificate};

        LoopbackHttpServer server([](const QByteArray &, const QByteArray &) {
            return HttpAnswer::status(200, "2.2.0");
        });
        QVERIFY(server.listenTls(made.certificate, made.key));

        // The server itself works for a client that trusts its certificate.
        {
            QSslSocket trusting;
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setCaCertificates(certificates);
            trusting.setSslConfiguration(tls);
            // This plain client shows that the server does answer over TLS when its certificate is
            // trusted, so the later failure comes from trust alone.
            trusting.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
            QTRY_VERIFY_WITH_TIMEOUT(trusting.isEncrypted(), kPatientMs);
            trusting.write("GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            QByteArray received;
            // Bytes accumulate across polls until the body's text has arrived.
            QTRY_VERIFY_WITH_TIMEOUT((received += trusting.readAll()).contains("2.2.0"), kPatientMs);
        }
        QCOMPARE(server.requests().size(), 1);
        // Handshakes are counted now, so the check below shows that the connection under test did
        // start one.
        const int handshakesBefore = server.handshakesStarted();

        UrlConnection connection;
        Outcome outcome(connection);
        connection.send(QStringLiteral("GET"), server.url(kPath), kPatient);
        WAIT_FOR_END(outcome);
        QCOMPARE(outcome.contents.count(), 0);
        QCOMPARE(outcome.errors.first().at(1).value<UrlConnection::Failure>(),
                 UrlConnection::Failure::NotSecure);
        QVERIFY(server.handshakesStarted() > handshakesBefore);
        QCOMPARE(server.requests().size(), 1); // no request crossed the failed handshake
    }

    void newerRequestReplacesTheRunningOne()
    {
        LoopbackHttpServer silent([](const QByteArray &, const QByteArray &) { return HttpAnswer::silence(); });
        LoopbackHttpServer answering([](const QByteArray &, const QByteArray &) {
            return HttpAnswer::status(404, "gone");
        });
        QVERIFY(silent.listen());
        QVERIFY(answering.listen());
        UrlConnection connection;
        Outcome outcome(connection);

        connection.send(QStringLiteral("GET"), silent.url(kPath), kPatient);
        // Waits until the silent server has the first request, so the second send replaces a
        // request already in flight.
        QTRY_COMPARE_WITH_TIMEOUT(silent.requests().size(), 1, kPatientMs);
        const QString url = answering.url(kPath);
        connection.send(QStringLiteral("GET"), url, kPatient);
        WAIT_FOR_END(outcome);

        // The replaced request gives no event at all, neither content nor Error.
        QCOMPARE(outcome.errors.count(), 0);
        QCOMPARE(outcome.contents.count(), 1);
        // The only event belongs to the second request, with its 404 delivered as content.
        QCOMPARE(outcome.contents.first().at(0).toString(), url);
        QVERIFY(!connection.isBusy());
    }

    void abortDropsTheRequestSilently()
    {
        LoopbackHttpServer server([](const QByteArray &, const QByteArray &) { return HttpAnswer::silence(); });
        QVERIFY(server.listen());
        UrlConnection connection;
        Outcome outcome(connection);
        connection.send(QStringLiteral("GET"), server.url(kPath), kPatient);
        // The request is aborted only after the server has it, so abort must close a live
        // connection.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, kPatientMs);
        connection.abort();
        QVERIFY(!connection.isBusy());
        // The request is gone for good once its connection is closed.
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, kPatientMs);
        // Abort emits neither signal.
        QCOMPARE(outcome.ends(), 0);
    }

    // The program's receiver shows a modal question inside the event, from
    // which the user may start the next check, whose answer then arrives
    // inside that modal loop.
    void receiverMaySendAgainFromAModalLoop()
    {
        LoopbackHttpServer server([](const QByteArray &, const QByteArray &path) {
            return HttpAnswer::status(path == "/first" ? 200 : 404, path);
        });
        QVERIFY(server.listen());
        UrlConnection connection;
        Outcome outcome(connection);
        // Connected after Outcome's spy, so for each event the spy has counted it before this
        // receiver runs.
        connect(&connection, &UrlConnection::ContentReceived, this,
                [&](const QString &, qint64 status, const QString &) {
                    // Only the first reply, with status 200, starts the second request; the
                    // second's 404 returns here at once.
                    if (status != 200)
                        return;
                    // Sent from inside the first request's ContentReceived handler, while that
                    // request is just ending.
                    connection.send(QStringLiteral("GET"), server.url(QStringLiteral("/second")), kPatient);
                    QEventLoop modal;
                    connect(&connection, &UrlConnection::ContentReceived, &modal, &QEventLoop::quit);
                    QTimer::singleShot(kPatientMs, &modal, &QEventLoop::quit);
                    // The nested loop ends on the next ContentReceived or after kPatientMs, and by
                    // then the spy must hold both events.
                    modal.exec();
                    QCOMPARE(outcome.contents.count(), 2);
                });
        connection.send(QStringLiteral("GET"), server.url(QStringLiteral("/first")), kPatient);
        // The outer wait sees both replies in order, the second one delivered inside the nested
        // loop.
        QTRY_COMPARE_WITH_TIMEOUT(outcome.contents.count(), 2, kPatientMs);
        QCOMPARE(outcome.contents.at(0).at(2).toString(), QStringLiteral("/first"));
        QCOMPARE(outcome.contents.at(1).at(2).toString(), QStringLiteral("/second"));
        QCOMPARE(outcome.errors.count(), 0);
    }

    void receiverMayDestroyTheConnection()
    {
        LoopbackHttpServer server([](const QByteArray &, const QByteArray &) {
            return HttpAnswer::status(200, "2.2.0");
        });
        QVERIFY(server.listen());
        auto connection = std::make_unique<UrlConnection>();
        int received = 0;
        connect(connection.get(), &UrlConnection::ContentReceived, this,
                [&](const QString &, qint64, const QString &) {
                    ++received;
                    // Destroying the connection inside its own signal must neither crash nor
                    // produce another event.
                    connection.reset();
                });
        connection->send(QStringLiteral("GET"), server.url(kPath), kPatient);
        // The lambda captures connection by reference, so the pointer is empty once the receiver
        // has run.
        QTRY_VERIFY_WITH_TIMEOUT(!connection, kPatientMs);
        QCOMPARE(received, 1);
    }

    void destroyedWhileBusyStaysQuiet()
    {
        LoopbackHttpServer server([](const QByteArray &, const QByteArray &) { return HttpAnswer::silence(); });
        QVERIFY(server.listen());
        auto connection = std::make_unique<UrlConnection>();
        int events = 0;
        connect(connection.get(), &UrlConnection::ContentReceived, this, [&] { ++events; });
        connect(connection.get(), &UrlConnection::Error, this, [&] { ++events; });
        connection->send(QStringLiteral("GET"), server.url(kPath), kPatient);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, kPatientMs);
        // Destroying the connection mid-request closes the server's connection and emits neither
        // signal.
        connection.reset();
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, kPatientMs);
        QCOMPARE(events, 0);
    }

    void refusesWhatCannotBeSent_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("timeoutMs");

        // Port 1 is never contacted, because each row is refused inside send.
        const QString good = QStringLiteral("http://127.0.0.1:1/x");
        // Methods must be non-empty, upper-case and free of blanks. URLs with another scheme such
        // as ftp, relative URLs, URLs without a host and empty URLs are refused, and so are zero
        // and negative time-outs.
        QTest::newRow("lower-case method") << QStringLiteral("get") << good << 1000;
        QTest::newRow("empty method") << QString() << good << 1000;
        QTest::newRow("method with a blank") << QStringLiteral("GE T") << good << 1000;
        QTest::newRow("other scheme") << QStringLiteral("GET") << QStringLiteral("ftp://127.0.0.1/x") << 1000;
        QTest::newRow("relative") << QStringLiteral("GET") << kPath << 1000;
        QTest::newRow("no host") << QStringLiteral("GET") << QStringLiteral("http:///x") << 1000;
        QTest::newRow("empty url") << QStringLiteral("GET") << QString() << 1000;
        QTest::newRow("no time-out") << QStringLiteral("GET") << good << 0;
        QTest::newRow("negative time-out") << QStringLiteral("GET") << good << -1;
    }

    void refusesWhatCannotBeSent()
    {
        QFETCH(QString, method);
        QFETCH(QString, url);
        QFETCH(int, timeoutMs);
        LoopbackHttpServer server([](const QByteArray &, const QByteArray &) { return HttpAnswer::status(200, "ok"); });
        QVERIFY(server.listen());
        UrlConnection connection;
        Outcome outcome(connection);
        const QString running = server.url(kPath);
        // A valid request is started first, so the test can show that a refused send leaves it
        // running.
        connection.send(QStringLiteral("GET"), running, kPatient);

        // The refusal is an exception thrown by send itself, not an Error signal.
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException,
                                 connection.send(method, url, std::chrono::milliseconds(timeoutMs)));

        // The running request goes on undisturbed.
        QVERIFY(connection.isBusy());
        WAIT_FOR_END(outcome);
        QCOMPARE(outcome.contents.count(), 1);
        // The only content belongs to the running request.
        QCOMPARE(outcome.contents.first().at(0).toString(), running);
    }

    void timeOutBeyondRangeIsRefused()
    {
        UrlConnection connection;
        // A time-out of 24 * 30 hours, thirty days, is outside the accepted range.
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException,
                                 connection.send(QStringLiteral("GET"), QStringLiteral("http://127.0.0.1:1/"),
                                                 std::chrono::hours(24 * 30)));
        // A refused send leaves an idle connection idle.
        QVERIFY(!connection.isBusy());
    }
};

QTEST_GUILESS_MAIN(TestUrlConnection)
#include "tst_urlconnection.moc"
