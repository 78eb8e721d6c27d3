#include "platform/UrlConnection.h"

#include "platform/Exceptions.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>

#include <limits>

namespace {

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

// The errors Qt raises for a complete reply whose status says the request
// failed (404, 500 ...): the reply itself is sound and is delivered.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    const int code = static_cast<int>(error);
    return error == QNetworkReply::NoError
        || (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError)
        || error == QNetworkReply::ProtocolInvalidOperationError
        || (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

UrlConnection::Failure failureOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
    // Qt cancels a request whose transfer time-out passes; we cancel none
    // without saying why (see stopWith).
    case QNetworkReply::OperationCanceledError:
        return UrlConnection::Failure::TimedOut;
    case QNetworkReply::SslHandshakeFailedError:
        return UrlConnection::Failure::NotSecure;
    default:
        return UrlConnection::Failure::ConnectionFailed;
    }
}

} // namespace

UrlConnection::UrlConnection(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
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
    if (!target.isValid() || (scheme != u"http" && scheme != u"https") || target.host().isEmpty())
        throw InvalidArgumentException(QStringLiteral("Not an http or https address: \"%1\"").arg(url));
    if (timeout.count() <= 0 || timeout.count() > std::numeric_limits<int>::max())
        throw InvalidArgumentException(
            QStringLiteral("Time-out out of range: %1 ms").arg(static_cast<qint64>(timeout.count())));

    ++m_request;
    dropRequest();
    m_busy = true;
    m_url = url;
    m_timeoutMs = static_cast<int>(timeout.count());
    m_method = method.toLatin1();
    start(m_method, target);
}

void UrlConnection::abort()
{
    ++m_request;
    dropRequest();
    m_busy = false;
}

bool UrlConnection::isBusy() const
{
    return m_busy;
}

void UrlConnection::start(const QByteArray &method, const QUrl &target)
{
    releaseReply();
    m_body.clear();
    m_stoppedByUs = false;

    QNetworkRequest request(target);
    request.setTransferTimeout(m_timeoutMs);
    // Qt's own following of redirects misbehaves when the server closes
    // each connection (requests sent again, a status of 100 reported), so
    // every redirect comes back to us (see redirect).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Setting the header ourselves also keeps Qt from inflating a compressed
    // body, so the size limit counts the bytes that arrive.
    request.setRawHeader("Accept-Encoding", "identity");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);

    QNetworkReply *reply = method == "GET" ? m_manager->get(request)
                                           : m_manager->sendCustomRequest(request, method);
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply != m_reply)
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxContentBytes)
            stopWith(Failure::TooLarge, QStringLiteral("The announced body is too large"));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == m_reply)
            onReadyRead();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == m_reply)
            onFinished();
    });
}

void UrlConnection::onReadyRead()
{
    m_body += m_reply->readAll();
    if (m_body.size() > kMaxContentBytes)
        stopWith(Failure::TooLarge, QStringLiteral("The body is too large"));
}

void UrlConnection::stopWith(Failure failure, const QString &message)
{
    if (m_stoppedByUs)
        return;
    m_stoppedByUs = true;
    m_stopFailure = failure;
    m_stopMessage = message;
    // Finishes the reply at once, and with it the request (onFinished).
    m_reply->abort();
}

void UrlConnection::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!m_stoppedByUs && reply->isReadable())
        m_body += reply->readAll();
    if (!m_stoppedByUs && m_body.size() > kMaxContentBytes) {
        m_stoppedByUs = true;
        m_stopFailure = Failure::TooLarge;
        m_stopMessage = QStringLiteral("The body is too large");
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (!m_stoppedByUs && error == QNetworkReply::NoError && isRedirectStatus(status.toInt())) {
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // A redirect status without a target is delivered as it stands.
        if (location.isValid()) {
            redirect(reply->url().resolved(location), status.toInt());
            return;
        }
    }

    const QString url = m_url;
    if (m_stoppedByUs) {
        deliverLater([this, url, failure = m_stopFailure, message = m_stopMessage] {
            Q_EMIT Error(url, failure, message);
        });
    } else if (status.isValid() && isHttpStatusError(error)) {
        deliverLater([this, url, code = status.toLongLong(), content = QString::fromUtf8(m_body)] {
            Q_EMIT ContentReceived(url, code, content);
        });
    } else {
        deliverLater([this, url, failure = failureOf(error), message = reply->errorString()] {
            Q_EMIT Error(url, failure, message);
        });
    }
}

void UrlConnection::deliverLater(std::function<void()> emitSignal)
{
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
            m_busy = false;
            emitSignal();
        },
        Qt::QueuedConnection);
}

void UrlConnection::redirect(const QUrl &target, int status)
{
    QString refusal;
    if (target.scheme() != m_reply->url().scheme() || target.host().isEmpty())
        refusal = QStringLiteral("Redirect to another scheme refused: %1").arg(target.toString());
    else if (m_redirects >= kMaxRedirects)
        refusal = QStringLiteral("Too many redirects");
    if (refusal.isEmpty()) {
        ++m_redirects;
        start(status == 303 ? QByteArray("GET") : m_method, target);
        return;
    }
    deliverLater([this, url = m_url, refusal] { Q_EMIT Error(url, Failure::RedirectRefused, refusal); });
}

void UrlConnection::releaseReply()
{
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void UrlConnection::dropRequest()
{
    releaseReply();
    m_url.clear();
    m_method.clear();
    m_timeoutMs = 0;
    m_redirects = 0;
    m_body.clear();
    m_stoppedByUs = false;
    m_stopFailure = Failure::ConnectionFailed;
    m_stopMessage.clear();
}
