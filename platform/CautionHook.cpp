/*
 * Holds one process-wide caution handler in a static; show hands each message to it, or logs the
 * message when none is installed.
 */
#include "platform/CautionHook.h"

#include "platform/Machine.h"

namespace {

CautionHook::Handler &installed()
{
    static CautionHook::Handler handler;
    return handler;
}

} // namespace

namespace CautionHook {

void install(Handler handler)
{
    installed() = std::move(handler);
}

void show(const QString &message)
{
    if (installed())
        installed()(message);
    else
        Machine::current().logError(message);
}

} // namespace CautionHook
