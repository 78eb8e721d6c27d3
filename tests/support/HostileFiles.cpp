#include "support/HostileFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HostileFiles {

namespace {

constexpr qint64 kFourMiB = 4 * 1024 * 1024;

} // namespace

QList<QPair<Kind, QString>> all()
{
    return {
        {Kind::Fifo, QStringLiteral("named pipe")},
        {Kind::LinkToDevZero, QStringLiteral("link to /dev/zero")},
        {Kind::Folder, QStringLiteral("folder")},
        {Kind::OverFourMiB, QStringLiteral("over 4 MiB")},
    };
}

void addRows()
{
    QTest::addColumn<Kind>("kind");
    for (const auto &[kind, name] : all())
        QTest::newRow(qPrintable(name)) << kind;
}

bool make(Kind kind, const QString &path)
{
    switch (kind) {
    case Kind::Fifo: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Kind::LinkToDevZero: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Kind::Folder: return QDir().mkdir(path);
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

QString describe(const QString &path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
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

void remove(const QString &path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

FifoReaders::FifoReaders(const QString &path)
    : m_path(QFile::encodeName(path))
{
    struct stat status{};
    if (::lstat(m_path.constData(), &status) == 0 && S_ISFIFO(status.st_mode))
        m_thread = std::thread([this] { watch(); });
}

FifoReaders::~FifoReaders()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void FifoReaders::watch()
{
    while (!m_stop) {
        const int end = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (end >= 0) {
            // The name may stand for a regular file by now.
            struct stat status{};
            if (::fstat(end, &status) == 0 && S_ISFIFO(status.st_mode))
                ++m_seen;
            ::close(end);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Placed::Placed(Kind kind, const QString &path)
    : m_path(path)
    , m_made(make(kind, path))
    , m_asMade(describe(path))
    , m_readers(std::make_unique<FifoReaders>(path))
{
}

} // namespace HostileFiles
