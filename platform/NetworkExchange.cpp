// The network module: the one part of Arvelo that links Qt Network, built
// as a library of its own (arvelo-network.so, beside the executable) so
// that Qt Network and the libraries it pulls in are loaded only when the
// first request is sent, never at start-up.
#include "platform/HttpExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>

#include <memory>

namespace {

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

class NetworkExchange : public HttpExchange
{
public:
    NetworkExchange() = default;
    ~NetworkExchange() override { stop(); }

    void start(const QByteArray &method, const QUrl &target, int timeoutMs, Finished finished) override
    {
        stop();
        m_method = method;
        m_timeoutMs = timeoutMs;
        m_finished = std::move(finished);
        request(method, target);
    }

    void stop() override
    {
        releaseReply();
        m_finished = nullptr;
        m_method.clear();
        m_timeoutMs = 0;
        m_redirects = 0;
        m_body.clear();
        m_stoppedByUs = false;
    }

private:
    void request(const QByteArray &method, const QUrl &target)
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
        // Setting the header ourselves also keeps Qt from inflating a
        // compressed body, so the size limit counts the bytes that arrive.
        request.setRawHeader("Accept-Encoding", "identity");
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(tls);

        QNetworkReply *reply = method == "GET" ? m_manager->get(request) : m_manager->sendCustomRequest(request, method);
        m_reply = reply;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, m_manager.get(), [this, reply] {
            if (reply != m_reply)
                return;
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > UrlConnection::kMaxContentBytes)
                stopWith(UrlConnection::Failure::TooLarge, QStringLiteral("The announced body is too large"));
        });
        QObject::connect(reply, &QNetworkReply::readyRead, m_manager.get(), [this, reply] {
            if (reply == m_reply)
                onReadyRead();
        });
        QObject::connect(reply, &QNetworkReply::finished, m_manager.get(), [this, reply] {
            if (reply == m_reply)
                onFinished();
        });
    }

    void onReadyRead()
    {
        m_body += m_reply->readAll();
        if (m_body.size() > UrlConnection::kMaxContentBytes)
            stopWith(UrlConnection::Failure::TooLarge, QStringLiteral("The body is too large"));
    }

    // Stops the running reply on our own account; its finished() then
    // reports `failure`.
    void stopWith(UrlConnection::Failure failure, const QString &message)
    {
        if (m_stoppedByUs)
            return;
        m_stoppedByUs = true;
        m_stopFailure = failure;
        m_stopMessage = message;
        // Finishes the reply at once, and with it the request (onFinished).
        m_reply->abort();
    }

    void onFinished()
    {
        QNetworkReply *reply = m_reply;
        if (!m_stoppedByUs && reply->isReadable())
            m_body += reply->readAll();
        if (!m_stoppedByUs && m_body.size() > UrlConnection::kMaxContentBytes) {
            m_stoppedByUs = true;
            m_stopFailure = UrlConnection::Failure::TooLarge;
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

        Ending ending;
        if (m_stoppedByUs) {
            ending.failure = m_stopFailure;
            ending.message = m_stopMessage;
        } else if (status.isValid() && isHttpStatusError(error)) {
            ending.answered = true;
            ending.status = status.toLongLong();
            ending.body = m_body;
        } else {
            ending.failure = failureOf(error);
            ending.message = reply->errorString();
        }
        finish(ending);
    }

    // Follows the redirect that the finished reply asks for, or ends the
    // request with RedirectRefused when it may not be followed.
    void redirect(const QUrl &target, int status)
    {
        QString refusal;
        if (target.scheme() != m_reply->url().scheme() || target.host().isEmpty())
            refusal = QStringLiteral("Redirect to another scheme refused: %1").arg(target.toString());
        else if (m_redirects >= UrlConnection::kMaxRedirects)
            refusal = QStringLiteral("Too many redirects");
        if (refusal.isEmpty()) {
            ++m_redirects;
            request(status == 303 ? QByteArray("GET") : m_method, target);
            return;
        }
        Ending ending;
        ending.failure = UrlConnection::Failure::RedirectRefused;
        ending.message = refusal;
        finish(ending);
    }

    // Lets go of the request before the function hears of its end, which
    // may start another one or destroy this exchange.
    void finish(const Ending &ending)
    {
        const Finished finished = std::move(m_finished);
        stop();
        if (finished)
            finished(ending);
    }

    void releaseReply()
    {
        if (QNetworkReply *reply = m_reply) {
            m_reply = nullptr;
            QObject::disconnect(reply, nullptr, m_manager.get(), nullptr);
            reply->abort();
            reply->deleteLater();
        }
    }

    // The owner of the replies and of the connections to them.
    std::unique_ptr<QNetworkAccessManager> m_manager = std::make_unique<QNetworkAccessManager>();
    QPointer<QNetworkReply> m_reply;
    Finished m_finished;
    QByteArray m_method;
    int m_timeoutMs = 0;
    int m_redirects = 0;
    QByteArray m_body;
    bool m_stoppedByUs = false;
    UrlConnection::Failure m_stopFailure = UrlConnection::Failure::ConnectionFailed;
    QString m_stopMessage;
};

} // namespace

extern "C" Q_DECL_EXPORT HttpExchange *arveloNewHttpExchange()
{
    return new NetworkExchange;
}
