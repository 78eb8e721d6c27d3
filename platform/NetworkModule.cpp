#include "platform/NetworkModule.h"

#include "platform/HttpExchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace NetworkModule {

QString fileName()
{
    return QStringLiteral("arvelo-network.so");
}

std::unique_ptr<HttpExchange> newExchange(QString *why)
{
    static NewHttpExchange factory = nullptr;
    if (!factory) {
        // Beside the running program's own file: where its code lies, not a
        // fact of the machine that a test would replace.
        QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(fileName()));
        // Once loaded, the module stays for the rest of the run (the
        // QLibrary object does not unload it).
        factory = module.load() ? reinterpret_cast<NewHttpExchange>(module.resolve(kNewHttpExchangeSymbol)) : nullptr;
        if (!factory) {
            if (why)
                *why = QStringLiteral("The network module is not usable: %1").arg(module.errorString());
            return nullptr;
        }
    }
    return std::unique_ptr<HttpExchange>(factory());
}

} // namespace NetworkModule
