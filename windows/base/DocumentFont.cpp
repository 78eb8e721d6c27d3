/*
 * Asks the caller's installed test about each preferred family in turn and returns the first it
 * accepts, or kSystem when it accepts none.
 */
#include "windows/base/DocumentFont.h"

#include <array>

namespace DocumentFont {

QString choose(const std::function<bool(const QString &)> &installed)
{
    constexpr std::array kPreferred = {"Calibri", "Arial", "Tahoma"};
    for (const char *name : kPreferred) {
        const QString family = QString::fromLatin1(name);
        if (installed(family))
            return family;
    }
    return QString::fromLatin1(kSystem);
}

} // namespace DocumentFont
