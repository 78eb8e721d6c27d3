#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class HttpExchange;

// An asynchronous HTTP(S) client connection: one request at a time, whose
// reply arrives later as one signal on the thread that owns the connection
// (the GUI thread).
//
// What a request ends in:
// - ContentReceived: the server answered with an HTTP status, whatever it is
//   (200, 404, 500 ...), and the whole body arrived. The signal carries the
//   address as it was passed to send(), the status and the body decoded as
//   UTF-8.
// - Error: no HTTP reply came, or none that may be trusted: the connection
//   was refused or broke, the host is unknown, the time-out passed, the
//   server's certificate did not validate, the body went beyond
//   kMaxContentBytes, a redirect was refused, or the network module (see
//   NetworkModule.h) is missing. The program itself ignores this signal: a
//   failed request simply brings no content.
// - Nothing: the request was superseded by a newer send(), cancelled by
//   abort(), or the connection was destroyed.
// Exactly one of ContentReceived and Error comes for each request that is
// not superseded, cancelled or destroyed, always from the event loop (never
// from inside send() or a network event).
//
// HTTPS certificates are always validated; there is no way to turn that
// off. Redirects are followed up to kMaxRedirects times, and only to an
// address of the same scheme (https to https, http to http), any other
// ending the request with Error; the signals still name the address that
// was asked for. Compressed transfer is not asked for, so the body
// size limit counts the bytes as they come.
//
// Receivers of the signals may call send() again or destroy the connection;
// they must not throw.
class UrlConnection : public QObject
{
    Q_OBJECT

public:
    // The largest body accepted; a longer one ends the request with Error.
    static constexpr qint64 kMaxContentBytes = 64 * 1024;
    static constexpr int kMaxRedirects = 5;

    enum class Failure {
        ConnectionFailed, // refused, broken, unknown host, malformed reply
        TimedOut,         // the request had not ended when the time-out passed
        NotSecure,        // the TLS handshake failed, e.g. an untrusted certificate
        TooLarge,         // the body is longer than kMaxContentBytes
        RedirectRefused,  // to another scheme, or too many in a row
    };
    Q_ENUM(Failure)

    explicit UrlConnection(QObject *parent = nullptr);
    ~UrlConnection() override;

    // Starts a request with the given method (upper-case letters, e.g. "GET")
    // for an absolute http or https address, and returns at once. The
    // request ends with Error when it has not ended `timeout` (which must be
    // positive) after it was sent, however much data moves meanwhile: a
    // server that sends a byte now and then holds it no longer. A request
    // still running is dropped silently: only the newest one delivers.
    // Throws InvalidArgumentException for a method, address or time-out that
    // cannot be sent; a running request then stays as it was.
    void send(const QString &method, const QString &url, std::chrono::milliseconds timeout);

    // Drops the running request, if any, without a signal.
    void abort();

    // Whether a request is running or its signal is still to come.
    bool isBusy() const;

Q_SIGNALS:
    void ContentReceived(const QString &url, qint64 httpStatus, const QString &content);
    void Error(const QString &url, UrlConnection::Failure failure, const QString &message);

private:
    // Ends the request and emits its signal from the event loop, unless a
    // newer send() or abort() comes first.
    void deliverLater(std::function<void()> emitSignal);
    void dropRequest();
    void timeOut();

    // Qt Network's side, made on the first request (HttpExchange.h).
    std::unique_ptr<HttpExchange> m_exchange;
    // The whole request's time-out; the exchange's own counts only the
    // time without data.
    QTimer m_deadline;
    QString m_url;
    // Counts send() and abort() calls, so that a delivery knows whether its
    // request is still the current one.
    quint64 m_request = 0;
    bool m_busy = false;
};
