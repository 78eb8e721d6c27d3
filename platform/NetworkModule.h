#pragma once

#include <QString>

#include <memory>

class HttpExchange;

// The network module: the library that holds Qt Network's side of
// UrlConnection (HttpExchange.h). It lies beside the executable, in the
// build tree as once installed, and is loaded when the first request needs
// it, so that a start-up without a request never loads Qt Network.
namespace NetworkModule {

// The module's file name.
QString fileName();

// A new exchange of the module, loading it on the first call. Null when
// the module is missing or unusable; `why` then says why. A later call
// tries again.
std::unique_ptr<HttpExchange> newExchange(QString *why);

} // namespace NetworkModule
