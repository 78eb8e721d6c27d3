#include "platform/RegularFile.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What is known of a file, links followed. Its birth, where the file system
// keeps it, tells it from a file given the same number since.
using Status = struct statx;

bool statusOf(int folder, const char *name, int flags, Status &status)
{
    return ::statx(folder, name, flags, STATX_BASIC_STATS | STATX_BTIME, &status) == 0;
}

bool statusOf(const QString &path, Status &status)
{
    return statusOf(AT_FDCWD, QFile::encodeName(path).constData(), 0, status);
}

bool statusOf(int descriptor, Status &status)
{
    return statusOf(descriptor, "", AT_EMPTY_PATH, status);
}

bool isRegular(const Status &status)
{
    return S_ISREG(status.stx_mode);
}

// What a refusal holds for: one name, and what it led to as it was. Another
// file given the name since, even one that reuses the number of a removed
// one, differs in its kind, its birth or the time of its last change;
// another name for the same thing is reported on its own.
struct Refusal
{
    QString path;
    unsigned device[2];
    quint64 inode;
    unsigned mode;
    qint64 birth[2];    // 0 where unknown
    qint64 changed[2];

    static Refusal of(const QString &path, const Status &status)
    {
        const bool born = (status.stx_mask & STATX_BTIME) != 0;
        return {QDir::cleanPath(QFileInfo(path).absoluteFilePath()),
                {status.stx_dev_major, status.stx_dev_minor},
                status.stx_ino,
                status.stx_mode,
                {born ? status.stx_btime.tv_sec : 0, born ? status.stx_btime.tv_nsec : 0},
                {status.stx_ctime.tv_sec, status.stx_ctime.tv_nsec}};
    }

    // The same name for the same file, changed or not.
    bool sameFile(const Refusal &other) const
    {
        return path == other.path && std::equal(device, device + 2, other.device) && inode == other.inode
            && S_ISREG(mode) == S_ISREG(other.mode) && std::equal(birth, birth + 2, other.birth);
    }

    bool operator==(const Refusal &other) const
    {
        return sameFile(other) && mode == other.mode && std::equal(changed, changed + 2, other.changed);
    }
};

std::vector<Refusal> &refusals()
{
    static std::vector<Refusal> refused;
    return refused;
}

// Why a file of this status is not read; empty when it is.
QString refusalOf(const Status &status)
{
    if (!isRegular(status))
        return QStringLiteral("is no regular file");
    if (static_cast<qint64>(status.stx_size) > RegularFile::kMaxBytes)
        return QStringLiteral("is larger than %1 bytes").arg(RegularFile::kMaxBytes);
    return QString();
}

// Kept for the rest of the run when what it refused is known.
[[noreturn]] void refuse(const Status *status, const QString &path, const QString &why)
{
    if (status) {
        const Refusal refusal = Refusal::of(path, *status);
        if (std::find(refusals().begin(), refusals().end(), refusal) == refusals().end())
            refusals().push_back(refusal);
    }
    throw IOException(QStringLiteral("\"%1\" %2, so it is not read.").arg(path, why));
}

} // namespace

RegularFile::RegularFile(const QString &path)
    : m_path(path)
    , m_file(path)
{
    // Judged before anything is opened: opening a pipe would wait.
    Status status{};
    if (statusOf(path, status)) {
        if (const QString why = refusalOf(status); !why.isEmpty())
            refuse(&status, path, why);
    }
    // Opened without waiting all the same, and judged again as opened, in
    // case the name has been given to a pipe meanwhile.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw IOException(QStringLiteral("Cannot open \"%1\": %2").arg(path, qt_error_string(errno)));
    if (!statusOf(descriptor, status)) {
        const int error = errno;
        ::close(descriptor);
        throw IOException(QStringLiteral("Cannot open \"%1\": %2").arg(path, qt_error_string(error)));
    }
    if (const QString why = refusalOf(status); !why.isEmpty()) {
        ::close(descriptor);
        refuse(&status, path, why);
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
        throw IOException(QStringLiteral("Cannot read \"%1\": %2").arg(m_path, m_file.errorString()));
    if (bytes.size() > kMaxBytes) {
        Status status{};
        refuse(statusOf(m_file.handle(), status) ? &status : nullptr, m_path,
               QStringLiteral("has grown larger than %1 bytes").arg(kMaxBytes));
    }
    m_file.close();
    return bytes;
}

bool RegularFile::wasRefused(const QString &path)
{
    Status status{};
    if (!statusOf(path, status))
        return false;
    const Refusal now = Refusal::of(path, status);
    // A file refused for growing has changed since, as it went on growing;
    // while it is too large to be read it is the same refusal.
    const bool tooLarge = isRegular(status) && static_cast<qint64>(status.stx_size) > kMaxBytes;
    return std::any_of(refusals().begin(), refusals().end(), [&](const Refusal &refused) {
        return refused == now || (tooLarge && refused.sameFile(now));
    });
}

void RegularFile::checkReplaceable(const QString &path)
{
    // Where nothing can be found (nothing there yet, links that lead
    // nowhere), the write makes a file or reports why it cannot.
    Status status{};
    if (statusOf(path, status) && !isRegular(status))
        throw IOException(QStringLiteral("\"%1\" is no regular file, so it is not replaced.").arg(path));
}

void RegularFile::checkReadableSize(const QString &path, qint64 bytes)
{
    if (bytes > kMaxBytes)
        throw IOException(QStringLiteral("\"%1\" would be larger than %2 bytes, which the program does not read, "
                                         "so it is not written.")
                              .arg(path)
                              .arg(kMaxBytes));
}
