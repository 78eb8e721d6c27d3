#include "app/ReleaseFile.h"

#include "app/MakerConstants.h"

namespace {

QString &overrideUrl()
{
    static QString url;
    return url;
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
