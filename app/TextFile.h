#pragma once

#include <QString>

// Whole-file text reading and writing, UTF-8, with no line-end conversion.
// Failures raise IOException with the system's reason.
namespace TextFile {

// The whole content of an existing file.
QString read(const QString &path);

// Replaces the file's content with exactly the text, all or nothing: the
// text goes to a temporary file that takes the file's place only once it is
// written whole, so a failed write leaves the old file as it was.
void write(const QString &path, const QString &text);

} // namespace TextFile
