/*
 * Checks the address and timeout of the release file that the update check fetches. Each has a
 * default, can be replaced through ReleaseFile::setUrl or setTimeout, and returns to its default
 * when set to an empty string or zero. One test fetches the file through UrlConnection from a
 * loopback HTTP server, then checks what came back and the single request line the server saw. The
 * values are static and shared by all tests, so a test that replaces one sets it back before it
 * ends.
 */
#include "app/MakerConstants.h"
#include "app/ReleaseFile.h"
#include "platform/UrlConnection.h"
#include "support/LoopbackHttpServer.h"

#include <QSignalSpy>
#include <QtTest>

class TestReleaseFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makersAddressIsReserved()
    {
        // The test guards have pointed the check at a refusing port.
        ReleaseFile::setUrl(QString());
        const QUrl url(ReleaseFile::url());
        QCOMPARE(ReleaseFile::url(), QString(Maker::kReleaseFileUrl));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        // .invalid is a reserved top-level name that never resolves, so the default address cannot
        // reach a real host.
        QVERIFY(url.host().endsWith(QStringLiteral(".invalid")));
        QCOMPARE(url.path(), QStringLiteral("/Releases/ReleaseArvelo.txt"));
    }

    // What the update check does, against a server of the test.
    void replacedAddressIsAskedUntilReset()
    {
        LoopbackHttpServer server([](const QByteArray &, const QByteArray &) {
            return HttpAnswer::status(200, "2.2.0");
        });
        QVERIFY(server.listen());
        ReleaseFile::setUrl(server.url(QStringLiteral("/Releases/ReleaseArvelo.txt")));

        UrlConnection connection;
        QSignalSpy contents(&connection, &UrlConnection::ContentReceived);
        connection.send(QStringLiteral("GET"), ReleaseFile::url(), ReleaseFile::kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(contents.count(), 1, 60000);
        // Argument 2 of ContentReceived carries the body, here the server's answer 2.2.0.
        QCOMPARE(contents.first().at(2).toString(), QStringLiteral("2.2.0"));
        QCOMPARE(server.requests(), QList<QByteArray>{"GET /Releases/ReleaseArvelo.txt HTTP/1.1"});

        ReleaseFile::setUrl(QString());
        QCOMPARE(ReleaseFile::url(), QString(Maker::kReleaseFileUrl));
    }

    void timeoutIsTenSecondsUnlessReplaced()
    {
        using std::chrono::milliseconds;
        QCOMPARE(ReleaseFile::timeout(), milliseconds(10000));
        ReleaseFile::setTimeout(milliseconds(200));
        QCOMPARE(ReleaseFile::timeout(), milliseconds(200));
        ReleaseFile::setTimeout(milliseconds(0));
        QCOMPARE(ReleaseFile::timeout(), milliseconds(10000));
    }
};

QTEST_GUILESS_MAIN(TestReleaseFile)
#include "tst_releasefile.moc"
