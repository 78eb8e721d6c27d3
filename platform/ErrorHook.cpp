/*
 * Holds one process-wide error handler in a static and routes caught errors to it. report falls
 * back to logging and answers false when no handler is installed or the handler throws.
 * reportOrRethrow then raises the current exception again.
 */
#include "platform/ErrorHook.h"

#include "platform/Exceptions.h"
#include "platform/Machine.h"

#include <cstdio>

namespace {

ErrorHook::Handler &installed()
{
    static ErrorHook::Handler handler;
    return handler;
}

bool logOnly(const std::exception_ptr &error, const QString &location, qint64 position) noexcept
{
    const QString text = QStringLiteral("An exception of type %1 in '%2' at position %3 was caught.")
                             .arg(exceptionTypeName(error), location)
                             .arg(position);
    // A failing log falls back to standard error, so nothing escapes this noexcept path.
    try {
        Machine::current().logError(text);
    } catch (...) {
        std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
    }
    return false;
}

} // namespace

namespace ErrorHook {

void install(Handler handler)
{
    installed() = std::move(handler);
}

bool report(const std::exception_ptr &error, const QString &location, qint64 position) noexcept
{
    try {
        if (installed())
            return installed()(error, location, position);
    } catch (...) {
    }
    return logOnly(error, location, position);
}

void reportOrRethrow(const QString &location, qint64 position)
{
    if (!report(std::current_exception(), location, position))
        throw;
}

} // namespace ErrorHook
