#include "support/HostileFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace HostileFiles {

namespace {

constexpr qint64 kFourMiB = 4 * 1024 * 1024;

// Whether this process can make a device node (root, where the machine
// lets it), tried once in a folder of its own.
bool canMakeDevices()
{
    static const bool can = [] {
        if (::geteuid() != 0)
            return false;
        const QTemporaryDir folder;
        return folder.isValid()
            && ::mknod(QFile::encodeName(folder.filePath(QStringLiteral("zero"))).constData(), S_IFCHR | 0600,
                       ::makedev(1, 5))
                   == 0;
    }();
    return can;
}

// Where the stand-in of a link made at path lies: beside it.
QString standInFor(const QString &path)
{
    return path + QStringLiteral(".stand-in");
}

bool makeStandIn(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (canMakeDevices())
        return ::mknod(name.constData(), S_IFCHR | 0600, ::makedev(1, 5)) == 0;
    return ::mkfifo(name.constData(), 0600) == 0;
}

// A socket bound at path; the name stays when the socket is closed.
bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(socket);
    return bound;
}

} // namespace

QString linkedDeviceKind()
{
    return canMakeDevices() ? QStringLiteral("device") : QStringLiteral("named pipe");
}

QList<QPair<Kind, QString>> all()
{
    return {
        {Kind::Fifo, QStringLiteral("named pipe")},
        {Kind::LinkToDevice, QStringLiteral("link to a ") + linkedDeviceKind()},
        {Kind::Folder, QStringLiteral("folder")},
        {Kind::Socket, QStringLiteral("socket")},
        {Kind::OverFourMiB, QStringLiteral("over 4 MiB")},
    };
}

void addRows()
{
    QTest::addColumn<Kind>("kind");
    for (const auto &[kind, name] : all())
        QTest::newRow(qPrintable(name)) << kind;
}

bool resolvesInside(const QString &path, const QString &folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    QString at = QFileInfo(path).absoluteFilePath();
    // A chain longer than the system follows leads nowhere.
    for (int link = 0; link < 40; ++link) {
        const QFileInfo entry(at);
        const QString parent = QFileInfo(entry.absolutePath()).canonicalFilePath();
        if (parent.isEmpty() || !(parent == root || parent.startsWith(root + QLatin1Char('/'))))
            return false;
        if (!entry.isSymLink())
            return true;
        at = entry.symLinkTarget();
    }
    return false;
}

namespace {

bool makeAt(Kind kind, const QString &path)
{
    switch (kind) {
    case Kind::Fifo: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Kind::LinkToDevice: return makeStandIn(standInFor(path)) && QFile::link(standInFor(path), path);
    case Kind::Folder: return QDir().mkdir(path);
    case Kind::Socket: return makeSocket(path);
    case Kind::OverFourMiB: {
        QFile file(path);
        // What a reader would take were it read: a translation of texts
        // the windows show, padded with blanks. Any other text would read
        // as none, and the cap would go unseen.
        QByteArray bytes(R"({"MyBaseWindow.kName": "Nom", "ArveloMain.kCalculate": "Calculer"})");
        bytes.append(QByteArray(kFourMiB + 1 - bytes.size(), ' '));
        // Never over what lies there: opening a pipe for writing would wait.
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size();
    }
    }
    return false;
}

} // namespace

bool make(Kind kind, const QString &path)
{
    return makeAt(kind, path) && resolvesInside(path, QFileInfo(path).absolutePath());
}

namespace {

QString describe(const QString &path, int linksLeft)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode)) {
        // What the link leads to is what a write through it would replace.
        const QString target = QFileInfo(path).symLinkTarget();
        return QStringLiteral("link to %1, %2")
            .arg(target, linksLeft > 0 ? describe(target, linksLeft - 1) : QStringLiteral("and on"));
    }
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device %1,%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("socket");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder of %1 entries")
            .arg(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size());
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("something else");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable file");
    return QStringLiteral("file of %1 bytes, %2")
        .arg(file.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()));
}

} // namespace

QString describe(const QString &path)
{
    return describe(path, 8);
}

void remove(const QString &path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    QFile::remove(standInFor(path));
}

FifoReaders::FifoReaders(const QString &path)
{
    // Held by a handle that opens neither end, so that the watching and
    // the release at the end reach this very pipe, also once the name has
    // been given to something else (a write that should have been refused).
    m_pipe = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    struct stat status{};
    if (m_pipe < 0 || ::fstat(m_pipe, &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    m_path = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(m_pipe);
    // Every open of the pipe is recorded by the system as it happens, also
    // one that comes before the thread below waits for it.
    m_events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_events >= 0)
        ::inotify_add_watch(m_events, m_path.constData(), IN_CLOSE_NOWRITE);
    m_thread = std::thread([this] { watch(); });
}

FifoReaders::~FifoReaders()
{
    m_stop = true;
    if (m_thread.joinable()) {
        // Until the thread has seen the stop: it may be on its way into the
        // open when the first release comes.
        while (!m_done) {
            const int end = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (end >= 0)
                ::close(end);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_thread.join();
    }
    for (const int handle : {m_events, m_pipe}) {
        if (handle >= 0)
            ::close(handle);
    }
}

int FifoReaders::seen() const
{
    // A reader's end closed: the thread's own end is a writer's.
    alignas(inotify_event) char buffer[4096];
    ssize_t length = 0;
    while (m_events >= 0 && (length = ::read(m_events, buffer, sizeof buffer)) > 0) {
        for (qsizetype at = 0; at < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer + at, sizeof event);
            if (event.mask & IN_CLOSE_NOWRITE)
                ++m_seen;
            at += static_cast<qsizetype>(sizeof event + event.len);
        }
    }
    return m_seen;
}

void FifoReaders::watch()
{
    // Waiting in the open of the writing end, which a reader's open ends;
    // closed at once, so that the reader meets an end.
    while (!m_stop) {
        const int end = ::open(m_path.constData(), O_WRONLY | O_CLOEXEC);
        if (end >= 0)
            ::close(end);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_done = true;
}

Placed::Placed(Kind kind, const QString &path)
    : m_path(path)
    , m_made(make(kind, path))
    , m_asMade(describe(path))
    , m_readers(std::make_unique<FifoReaders>(path))
{
}

} // namespace HostileFiles
