#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QSslCertificate;
class QSslKey;
class QTcpServer;
class QTcpSocket;

// What the server writes back to one request.
struct HttpAnswer
{
    QByteArray bytes;      // written as they stand
    bool thenClose = true; // false: the connection stays open and silent
    // Written after the bytes, one at a time, dripEvery apart, as a server
    // does that holds a client with a trickle; then the connection closes
    // or not, as thenClose says.
    QByteArray dripped;
    std::chrono::milliseconds dripEvery{0};

    // A complete HTTP/1.1 answer with Content-Length and "Connection: close".
    static HttpAnswer status(int code, const QByteArray &body,
                             const QList<QPair<QByteArray, QByteArray>> &headers = {});
    // Never answers; the connection stays open.
    static HttpAnswer silence();
    // As status(), with the head at once and the body a byte at a time,
    // `every` apart.
    static HttpAnswer trickle(int code, const QByteArray &body, std::chrono::milliseconds every);
};

// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or over TLS, that
// answers each request by a function of the test. The only network a test
// may use is such a server, started by the test itself.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    // Gets the request's method and path (as in the request line).
    using Responder = std::function<HttpAnswer(const QByteArray &method, const QByteArray &path)>;

    explicit LoopbackHttpServer(Responder responder, QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    // Listens on a free port of 127.0.0.1; false when that fails.
    bool listen();
    // The same over TLS, with the given certificate and key.
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key);

    // "http://127.0.0.1:<port>" or "https://...", followed by the path.
    QString url(const QString &path) const;
    quint16 port() const;

    // The request lines received so far ("GET /path HTTP/1.1").
    QList<QByteArray> requests() const { return myRequests; }
    // How many client connections are open now.
    int openConnections() const { return myOpen; }
    // How many TLS handshakes clients began.
    int handshakesStarted() const { return myHandshakes; }

private:
    bool listenOn(std::unique_ptr<QTcpServer> server, bool tls);
    void accept();
    void read(QTcpSocket *socket);

    Responder myResponder;
    std::unique_ptr<QTcpServer> myServer;
    bool myTls = false;
    QList<QByteArray> myRequests;
    int myHandshakes = 0;
    int myOpen = 0;
};

// A port of 127.0.0.1 that refuses connections (one just freed).
quint16 refusingLoopbackPort();
