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
    Fifo,         // a named pipe: opening it for reading waits for a writer
    LinkToDevice, // a link to a device that never ends (linkedDeviceKind)
    Folder,
    Socket,
    OverFourMiB,  // a regular file one byte longer than 4 MiB, a translation if read
};

// What the link of LinkToDevice leads to: a stand-in beside it, in the
// test's own folder, never the machine's own device, which a write that
// should have been refused would replace. Only root can make a device node:
// a node of /dev/zero's numbers; for anyone else a named pipe, which a
// reader would wait on as it would read the device for ever.
QString linkedDeviceKind();

// Every kind, with its name for a row of a test's data.
QList<QPair<Kind, QString>> all();

// The column "kind" of a test's data, and a row of each kind.
void addRows();

// Makes it at path, in a folder that exists; false when it cannot, or when
// what it is made of does not lie inside that folder (resolvesInside).
bool make(Kind kind, const QString &path);

// Whether path, and every link on the way from it, lies inside folder, so
// that a write through it that the code under test should have refused
// changes nothing outside the test's own folder.
bool resolvesInside(const QString &path, const QString &folder);

// What lies at path, found without opening a pipe or a device: its kind, and
// a link's target and what lies there, or a regular file's size and digest.
QString describe(const QString &path);

// Removes whatever lies at path, and a stand-in made for it.
void remove(const QString &path);

// Counts how often a reader opened the pipe at path (or the pipe a link
// there leads to) and closed it again, however briefly and whether or not
// it waited, and keeps a reader from waiting for ever: a thread waits in an
// open of the writing end, which a reader's open ends, and closes it at
// once, so that the reader meets an end; at the end the thread is released
// by an open of the reading end of its own. The pipe is watched where it was
// found, whatever the name stands for later. Nothing is watched when path
// leads to no pipe.
class FifoReaders
{
public:
    explicit FifoReaders(const QString &path);
    ~FifoReaders();
    FifoReaders(const FifoReaders &) = delete;
    FifoReaders &operator=(const FifoReaders &) = delete;

    int seen() const;

private:
    void watch();

    int m_pipe = -1;
    int m_events = -1;
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    mutable int m_seen = 0;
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
