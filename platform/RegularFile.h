#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file of the program's own read whole, and only when it is one: a
// regular file (after following links) of at most kMaxBytes. Whatever else
// a name may stand for is never opened: opening a named pipe waits for a
// writer that may never come, a device such as /dev/zero never ends, and a
// file far larger than any the program writes is none of its own.
//
// Such a refusal holds for the rest of the run: wasRefused tells the
// callers, which then neither report it again nor write over it. It is
// kept for the name and the very thing it led to, so that a regular file
// put in its place reads as any other.
//
// Writes keep to the same rule from the other side (checkReplaceable): the
// program puts a regular file only where a regular file or nothing is, and
// never one that its own reading would refuse (kMaxBytes).
class RegularFile
{
public:
    // Some thousand times the largest file the program writes.
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

    // Opens the file for reading. Throws IOException when it is no regular
    // file or is larger than kMaxBytes (a refusal), or cannot be opened.
    explicit RegularFile(const QString &path);

    // The whole content. Throws IOException when reading fails, or when the
    // file has grown beyond kMaxBytes since it was opened (a refusal too).
    QByteArray readAll();

    // Whether this run refused to read path, and it still leads to what
    // was refused: unchanged, or changed but still not to be read (a file
    // that went on growing).
    static bool wasRefused(const QString &path);

    // Throws IOException unless a write of path would replace a regular
    // file, or create one where nothing is, judged where its links lead: a
    // device, a pipe, a socket or a folder in its place is left alone.
    static void checkReplaceable(const QString &path);

    // Throws IOException when a file of that many bytes written at path
    // would be refused when read.
    static void checkReadableSize(const QString &path, qint64 bytes);

private:
    // The name it was opened by: QFile forgets it once it takes the
    // descriptor, and every report must say which file it was.
    QString m_path;
    QFile m_file;
};
