#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

// What may lie where the program expects a file of its own: a test makes one
// at a path and tells afterwards whether it still lies there as it was made.
namespace HostileFiles {

enum class Kind {
    Fifo,          // a named pipe: opening it for reading waits for a writer
    LinkToDevZero, // a link to a device that never ends
    Folder,
    OverFourMiB,   // a regular file one byte longer than 4 MiB, a translation if read
};

// Every kind, with its name for a row of a test's data.
QList<QPair<Kind, QString>> all();

// The column "kind" of a test's data, and a row of each kind.
void addRows();

// Makes it at path, in a folder that exists; false when it cannot.
bool make(Kind kind, const QString &path);

// What lies at path, found without following a link or opening a pipe: its
// kind, and a link's target or a regular file's size and digest.
QString describe(const QString &path);

// Removes whatever lies at path.
void remove(const QString &path);

// Counts how often a reader had the pipe at path open, and keeps a reader
// from waiting for ever: a thread opens the writing end again and again
// without waiting (which succeeds only while a reader has the pipe open)
// and closes it at once, so that the reader meets an end. Nothing is
// watched when path is no pipe.
class FifoReaders
{
public:
    explicit FifoReaders(const QString &path);
    ~FifoReaders();
    FifoReaders(const FifoReaders &) = delete;
    FifoReaders &operator=(const FifoReaders &) = delete;

    int seen() const { return m_seen.load(); }

private:
    void watch();

    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_seen{0};
    std::thread m_thread;
};

// One made at a path for a test, watched for readers while it lives.
class Placed
{
public:
    Placed(Kind kind, const QString &path);

    bool made() const { return m_made; }
    // What lies at the path now, and what lay there when it was made
    // (describe).
    QString now() const { return describe(m_path); }
    QString asMade() const { return m_asMade; }
    // How often a reader had it open, when it is a pipe (FifoReaders).
    int readersSeen() const { return m_readers->seen(); }

private:
    QString m_path;
    bool m_made = false;
    QString m_asMade;
    std::unique_ptr<FifoReaders> m_readers;
};

} // namespace HostileFiles

Q_DECLARE_METATYPE(HostileFiles::Kind)
