#include "support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The phrase after the code on the status line; any code not listed gets "Status".
QByteArray reasonPhrase(int code)
{
    switch (code) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Writes the answer's dripped bytes one at a time.
void drip(QTcpSocket *socket, const HttpAnswer &answer)
{
    // The socket's child: it ends with the connection.
    auto *timer = new QTimer(socket);
    timer->setInterval(answer.dripEvery);
    // sent lives in the lambda's own copy, so each timeout writes the next byte; e.g. "abc" takes
    // three ticks, and the fourth stops the timer and closes when thenClose is set.
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, answer, sent = qsizetype(0)]() mutable {
        if (sent < answer.dripped.size()) {
            socket->write(answer.dripped.mid(sent, 1));
            ++sent;
            return;
        }
        timer->stop();
        if (answer.thenClose)
            socket->disconnectFromHost();
    });
    timer->start();
}

} // namespace

HttpAnswer HttpAnswer::status(int code, const QByteArray &body,
                              const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reasonPhrase(code) + "\r\n";
    bytes += "Content-Type: text/plain; charset=utf-8\r\n";
    bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    bytes += "Connection: close\r\n";
    for (const auto &[name, value] : headers)
        bytes += name + ": " + value + "\r\n";
    bytes += "\r\n" + body;
    // Braced in field order: the bytes, thenClose set, no dripped bytes, no interval.
    return {bytes, true, {}, {}};
}

HttpAnswer HttpAnswer::silence()
{
    return {QByteArray(), false, {}, {}};
}

HttpAnswer HttpAnswer::trickle(int code, const QByteArray &body, std::chrono::milliseconds every)
{
    HttpAnswer answer = status(code, body);
    // The head keeps the Content-Length of the whole body while the body itself is cut off and
    // dripped; e.g. body "hello" gives a head saying 5 and then five drips.
    answer.bytes.chop(body.size());
    answer.dripped = body;
    answer.dripEvery = every;
    return answer;
}

LoopbackHttpServer::LoopbackHttpServer(Responder responder, QObject *parent)
    : QObject(parent)
    , myResponder(std::move(responder))
{
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Closes the connections while the counters they update still exist.
    myServer.reset();
}

bool LoopbackHttpServer::listen()
{
    return listenOn(std::make_unique<QTcpServer>(), false);
}

bool LoopbackHttpServer::listenTls(const QSslCertificate &certificate, const QSslKey &key)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(tls);
    // Counted as each client begins a handshake, whether or not it completes.
    connect(server.get(), &QSslServer::startedEncryptionHandshake, this, [this] { ++myHandshakes; });
    return listenOn(std::move(server), true);
}

bool LoopbackHttpServer::listenOn(std::unique_ptr<QTcpServer> server, bool tls)
{
    myServer = std::move(server);
    myTls = tls;
    connect(myServer.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::accept);
    // No port is given, so the system chooses one and port() reads it afterwards.
    return myServer->listen(QHostAddress::LocalHost);
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(myTls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(path);
}

quint16 LoopbackHttpServer::port() const
{
    // Zero before any listen.
    return myServer ? myServer->serverPort() : 0;
}

void LoopbackHttpServer::accept()
{
    // The loop drains every connection waiting when the signal comes.
    while (QTcpSocket *socket = myServer->nextPendingConnection()) {
        ++myOpen;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            --myOpen;
            socket->deleteLater();
        });
        // Read at once, for bytes that came before readyRead was connected.
        read(socket);
    }
}

void LoopbackHttpServer::read(QTcpSocket *socket)
{
    // The request is answered once its head is complete; a body is ignored.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    // "answered" keeps bytes after the head, or a second request on the same connection, from
    // getting a second answer.
    if (socket->property("answered").toBool() || !head.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    const QByteArray requestLine = head.left(head.indexOf("\r\n"));
    myRequests.append(requestLine);
    const QList<QByteArray> parts = requestLine.split(' ');
    // A short request line leaves missing parts empty, since value() gives a default.
    const HttpAnswer answer = myResponder(parts.value(0), parts.value(1));
    socket->write(answer.bytes);
    if (!answer.dripped.isEmpty())
        drip(socket, answer);
    else if (answer.thenClose)
        socket->disconnectFromHost();
}

quint16 refusingLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = probe.serverPort();
    // Closing frees the port, so a connection there is refused while nothing else takes it.
    probe.close();
    return port;
}
