/*
 * Keeps the update check's address and time-out as function-local statics, empty and zero until a
 * setter fills them; each getter falls back to its default while its override is unset.
 */
#include "app/ReleaseFile.h"

#include "app/MakerConstants.h"

namespace {

QString &overrideUrl()
{
    static QString url;
    return url;
}

std::chrono::milliseconds &overrideTimeout()
{
    static std::chrono::milliseconds timeout{0};
    return timeout;
}

} // namespace

QString ReleaseFile::url()
{
    const QString &replacement = overrideUrl();
    return replacement.isEmpty() ? QString(Maker::kReleaseFileUrl) : replacement;
}

void ReleaseFile::setUrl(const QString &url)
{
    overrideUrl() = url;
}

std::chrono::milliseconds ReleaseFile::timeout()
{
    const std::chrono::milliseconds replacement = overrideTimeout();
    // Zero or less, say -5 ms, gives kTimeout as 10000 ms.
    return replacement.count() > 0 ? replacement : std::chrono::milliseconds(kTimeout);
}

void ReleaseFile::setTimeout(std::chrono::milliseconds timeout)
{
    overrideTimeout() = timeout;
}
