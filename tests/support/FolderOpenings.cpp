/*
 * Records, through Linux inotify, which opens happen in one folder after construction. The
 * constructor watches the folder for opens on a non-blocking descriptor. Each query first drains
 * the pending notices into a flag for the folder itself and a list of distinct entry names.
 * Results therefore build up across calls.
 */
#include "support/FolderOpenings.h"

#include <QFile>

#include <array>
#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>

FolderOpenings::FolderOpenings(const QString &folder)
    : m_notices(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // When inotify cannot be set up, no watch is added.
    if (m_notices >= 0)
        m_watch = ::inotify_add_watch(m_notices, QFile::encodeName(folder).constData(), IN_OPEN | IN_ONLYDIR);
}

FolderOpenings::~FolderOpenings()
{
    if (m_notices >= 0)
        ::close(m_notices);
}

bool FolderOpenings::folderOpened()
{
    readNotices();
    return m_folderOpened;
}

QStringList FolderOpenings::entriesOpened()
{
    readNotices();
    return m_entries;
}

void FolderOpenings::readNotices()
{
    if (m_watch < 0)
        return;
    alignas(inotify_event) std::array<char, 16 * 1024> buffer{};
    for (;;) {
        // The descriptor is non-blocking, so once the queue is empty the read fails with EAGAIN
        // and the loop ends instead of waiting.
        const ssize_t length = ::read(m_notices, buffer.data(), buffer.size());
        if (length <= 0)
            return; // nothing more there now (EAGAIN), or the watch is gone
        for (ssize_t at = 0; at < length;) {
            inotify_event notice{};
            // Copies the event header out of the buffer before its fields are read.
            std::memcpy(&notice, buffer.data() + at, sizeof notice);
            if (notice.mask & IN_OPEN) {
                // A notice of the folder itself carries no name.
                const QString name = notice.len > 0
                    ? QFile::decodeName(buffer.data() + at + sizeof notice)
                    : QString();
                if (name.isEmpty())
                    m_folderOpened = true;
                else if (!m_entries.contains(name))
                    m_entries.append(name);
            }
            // Each record is the header followed by len bytes of NUL-padded name, so this steps to
            // the next record.
            at += ssize_t(sizeof notice) + notice.len;
        }
    }
}
