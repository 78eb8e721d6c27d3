/*
 * Runs one HTTP request at a time through an exchange from NetworkModule and reports the outcome
 * through the ContentReceived or Error signal. send validates its input, bumps the request
 * counter, stops whatever ran before, arms a single-shot deadline and starts the exchange with a
 * completion callback. Every outcome (a reply, a failure, a missing network module or the
 * deadline) passes through deliverLater, which queues the signal. The queued call compares
 * counters, so the result of an aborted or superseded request is dropped. m_busy holds from send
 * until a signal is emitted or abort is called.
 */
#include "platform/UrlConnection.h"

#include "platform/ErrorHook.h"
#include "platform/Exceptions.h"
#include "platform/HttpExchange.h"
#include "platform/NetworkModule.h"

#include <limits>

namespace {

// Only uppercase ASCII letters count: "GET" passes, "get" and "M-SEARCH" do not.
bool isMethodName(const QString &method)
{
    if (method.isEmpty())
        return false;
    for (const QChar c : method) {
        if (c < u'A' || c > u'Z')
            return false;
    }
    return true;
}

} // namespace

UrlConnection::UrlConnection(QObject *parent)
    : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &UrlConnection::timeOut);
}

UrlConnection::~UrlConnection()
{
    dropRequest();
}

void UrlConnection::send(const QString &method, const QString &url, std::chrono::milliseconds timeout)
{
    if (!isMethodName(method))
        throw InvalidArgumentException(QStringLiteral("Not an HTTP method: \"%1\"").arg(method));
    const QUrl target(url, QUrl::StrictMode);
    const QString scheme = target.scheme();
    // A host is required, so an address such as "http:/path" is refused even when it parses.
    if (!target.isValid() || (scheme != u"http" && scheme != u"https") || target.host().isEmpty())
        throw InvalidArgumentException(QStringLiteral("Not an http or https address: \"%1\"").arg(url));
    // The time-out is handed on as an int, hence the upper bound.
    if (timeout.count() <= 0 || timeout.count() > std::numeric_limits<int>::max())
        throw InvalidArgumentException(
            QStringLiteral("Time-out out of range: %1 ms").arg(static_cast<qint64>(timeout.count())));

    // Incremented first, so a delivery already queued for the previous request sees a different
    // number and is discarded.
    ++m_request;
    dropRequest();
    m_busy = true;
    m_url = url;
    m_deadline.start(timeout);
    // The exchange is created once and reused by every later send.
    if (!m_exchange) {
        QString why;
        m_exchange = NetworkModule::newExchange(&why);
        if (!m_exchange) {
            // Even this failure goes through the queue, so no signal is ever emitted from inside
            // send.
            deliverLater([this, url, why] { Q_EMIT Error(url, Failure::ConnectionFailed, why); });
            return;
        }
    }
    m_exchange->start(method.toLatin1(), target, static_cast<int>(timeout.count()),
                      [this, url](const HttpExchange::Ending &ending) {
                          if (ending.answered) {
                              deliverLater([this, url, status = ending.status,
                                            content = QString::fromUtf8(ending.body)] {
                                  Q_EMIT ContentReceived(url, status, content);
                              });
                          } else {
                              deliverLater([this, url, failure = ending.failure, message = ending.message] {
                                  Q_EMIT Error(url, failure, message);
                              });
                          }
                      });
}

void UrlConnection::abort()
{
    // Aborting emits nothing; the counter alone silences what is already queued.
    ++m_request;
    dropRequest();
    m_busy = false;
}

bool UrlConnection::isBusy() const
{
    return m_busy;
}

void UrlConnection::deliverLater(std::function<void()> emitSignal)
{
    // Stopping the deadline keeps a time-out from following a reply, and stopping the exchange
    // keeps a reply from following a time-out.
    dropRequest();
    // From the event loop, not from inside the reply's own signal: the
    // receiver may run a modal loop, send anew or destroy this connection
    // (and with it the reply), none of which is safe in there.
    const quint64 request = m_request;
    QMetaObject::invokeMethod(
        this,
        [this, request, emitSignal = std::move(emitSignal)] {
            if (request != m_request)
                return; // superseded or aborted meanwhile
            // Cleared before emitting, so a receiver that checks isBusy or sends anew sees the
            // connection idle.
            m_busy = false;
            emitSignal();
        },
        Qt::QueuedConnection);
}

void UrlConnection::dropRequest()
{
    m_deadline.stop();
    if (m_exchange)
        m_exchange->stop();
}

void UrlConnection::timeOut()
{
    ErrorHook::guard(QStringLiteral("UrlConnection.timeOut"), [this](qint64 &) {
        // The interval is the time-out given to send, captured now along with the address.
        deliverLater([this, url = m_url, ms = m_deadline.interval()] {
            Q_EMIT Error(url, Failure::TimedOut, QStringLiteral("No whole reply within %1 ms").arg(ms));
        });
    });
}
