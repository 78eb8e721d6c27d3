#pragma once

#include <QString>
#include <QStringList>

// Tells what was opened in one folder from the moment a test starts watching
// it: the folder itself (as listing it does) and, by name, each entry of it
// (a file read, a subfolder listed). It asks the kernel (inotify), so that
// the code under test is watched without being changed, and it never waits:
// each question reads the notices that are there.
//
//     FolderOpenings openings(folder);
//     ... code under test ...
//     QCOMPARE(openings.entriesOpened(), QStringList());
class FolderOpenings
{
public:
    explicit FolderOpenings(const QString &folder);
    ~FolderOpenings();
    FolderOpenings(const FolderOpenings &) = delete;
    FolderOpenings &operator=(const FolderOpenings &) = delete;

    // False when the kernel would not watch the folder: then nothing is
    // ever seen, and a test must not take that for an answer.
    bool watching() const { return m_watch >= 0; }
    bool folderOpened();
    // The names of the entries opened, each once, in the order first seen.
    QStringList entriesOpened();

private:
    void readNotices();

    int m_notices = -1;
    int m_watch = -1;
    bool m_folderOpened = false;
    QStringList m_entries;
};
