#pragma once

#include "platform/UrlConnection.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

// What the network module (a library of its own, loaded only when the first
// request is sent: see NetworkModule.h) does for UrlConnection: one HTTP
// exchange at a time, over Qt Network. UrlConnection checks what it is
// given, keeps count of its requests and delivers their outcome; the
// exchange sends, follows redirects and limits the body as UrlConnection.h
// describes.
class HttpExchange
{
public:
    struct Ending
    {
        // An HTTP status and the whole body came; else the failure says why not.
        bool answered = false;
        qint64 status = 0;
        QByteArray body;
        UrlConnection::Failure failure = UrlConnection::Failure::ConnectionFailed;
        QString message;
    };
    using Finished = std::function<void(const Ending &)>;

    HttpExchange() = default;
    HttpExchange(const HttpExchange &) = delete;
    HttpExchange &operator=(const HttpExchange &) = delete;
    virtual ~HttpExchange() = default;

    // Starts a request, dropping a running one without calling its
    // function. `finished` is called once when the request ends, possibly
    // from inside a network signal, after the exchange has let go of it: it
    // may start the next one or drop this exchange.
    virtual void start(const QByteArray &method, const QUrl &target, int timeoutMs, Finished finished) = 0;

    // Drops the running request, if any, without calling its function.
    virtual void stop() = 0;
};

// The one function the module exports, found by this name: a new exchange
// that the caller owns.
extern "C" {
using NewHttpExchange = HttpExchange *(*)();
}
inline constexpr const char *kNewHttpExchangeSymbol = "arveloNewHttpExchange";
