#include "platform/RegularFile.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a refusal holds for: one name, and what it led to as it was. Another
// file given the name since, even one that reuses the number of a removed
// one, differs in its kind or in the time of its last change; another name
// for the same thing is reported on its own.
using Refusal = std::tuple<QString, dev_t, ino_t, mode_t, time_t, long>;

Refusal refusalFor(const QString &path, const struct stat &status)
{
    return {QDir::cleanPath(QFileInfo(path).absoluteFilePath()), status.st_dev, status.st_ino, status.st_mode,
            status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

std::set<Refusal> &refusals()
{
    static std::set<Refusal> refused;
    return refused;
}

// Why a file of this status is not read; empty when it is.
QString refusalOf(const struct stat &status)
{
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("is no regular file");
    if (status.st_size > RegularFile::kMaxBytes)
        return QStringLiteral("is larger than %1 bytes").arg(RegularFile::kMaxBytes);
    return QString();
}

[[noreturn]] void refuse(const struct stat &status, const QString &path, const QString &why)
{
    refusals().insert(refusalFor(path, status));
    throw IOException(QStringLiteral("\"%1\" %2, so it is not read.").arg(path, why));
}

} // namespace

RegularFile::RegularFile(const QString &path)
    : m_file(path)
{
    const QByteArray name = QFile::encodeName(path);
    // Judged before anything is opened: opening a pipe would wait.
    struct stat status{};
    if (::stat(name.constData(), &status) == 0) {
        if (const QString why = refusalOf(status); !why.isEmpty())
            refuse(status, path, why);
    }
    // Opened without waiting all the same, and judged again as opened, in
    // case the name has been given to a pipe meanwhile.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw IOException(QStringLiteral("Cannot open \"%1\": %2").arg(path, qt_error_string(errno)));
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        throw IOException(QStringLiteral("Cannot open \"%1\": %2").arg(path, qt_error_string(error)));
    }
    if (const QString why = refusalOf(status); !why.isEmpty()) {
        ::close(descriptor);
        refuse(status, path, why);
    }
    if (!m_file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw IOException(QStringLiteral("Cannot open \"%1\": %2").arg(path, m_file.errorString()));
    }
}

QByteArray RegularFile::readAll()
{
    // As much as the file held when it was opened and one byte more, which
    // shows that it has grown; then on in steps, to one byte past the
    // limit at most. A buffer of the largest size allowed, for every file,
    // would cost more than the reading.
    constexpr qint64 kStep = 64 * 1024;
    QByteArray bytes = m_file.read(m_file.size() + 1);
    while (bytes.size() <= kMaxBytes) {
        const QByteArray more = m_file.read(std::min(kStep, kMaxBytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (m_file.error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Cannot read \"%1\": %2").arg(m_file.fileName(), m_file.errorString()));
    if (bytes.size() > kMaxBytes) {
        const QString why = QStringLiteral("has grown larger than %1 bytes").arg(kMaxBytes);
        struct stat status{};
        if (::fstat(m_file.handle(), &status) == 0)
            refuse(status, m_file.fileName(), why);
        throw IOException(QStringLiteral("\"%1\" %2.").arg(m_file.fileName(), why));
    }
    m_file.close();
    return bytes;
}

bool RegularFile::wasRefused(const QString &path)
{
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0
        && refusals().contains(refusalFor(path, status));
}
