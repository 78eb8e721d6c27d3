#pragma once

#include "platform/RegularFile.h"

#include <QSaveFile>
#include <QString>

// Whole-file text reading and writing, with no line-end conversion: every
// text file the program reads goes through decode, so that none loses a
// character it held, and every file is written as UTF-8 without a mark.
// Failures raise IOException with the system's reason. Opening and the
// transfer are separate steps, so that callers can tell them apart in an
// error report.
namespace TextFile {

// The text of a file's bytes. A byte-order mark decides UTF-8 or UTF-16
// (and is dropped) when the text behind it is valid in that encoding;
// otherwise the text is UTF-8 when it is valid UTF-8 as a whole, and
// Windows-1252, as older editors on Windows save it, with its five
// undefined bytes kept as the code points of the same value, when it is not.
QString decode(const QByteArray &bytes);

// An existing file opened for reading: a regular file of at most
// RegularFile::kMaxBytes, refused otherwise before it is opened (see
// RegularFile).
class Reader
{
public:
    explicit Reader(const QString &path);
    // The whole content, decoded (see decode).
    QString readAll();
    // The whole content as it lies on the disk.
    QByteArray readBytes();

private:
    RegularFile m_file;
};

// A file opened for replacing, all or nothing: the text goes to a temporary
// file that takes the file's place only once it is written whole, so a
// failed or unfinished write leaves the old file as it was. What was
// refused for reading in this run is not replaced either, nor anything but
// a regular file (see RegularFile::checkReplaceable), and no text is written
// that would be too large to be read again.
class Writer
{
public:
    explicit Writer(const QString &path);
    // Writes exactly the text and puts the file in place.
    void writeAll(const QString &text);
    // Writes exactly the bytes and puts the file in place.
    void writeBytes(const QByteArray &bytes);

private:
    QSaveFile m_file;
};

// Both steps at once.
QString read(const QString &path);
void write(const QString &path, const QString &text);
// A byte-for-byte copy, replacing the target all or nothing.
void copy(const QString &from, const QString &to);

} // namespace TextFile
