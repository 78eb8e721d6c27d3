#pragma once

#include <QString>

// Qt 6.4 drops a leading byte-order mark from a key of a JSON object and
// compares keys without it: "\uFEFFLanguage" and "Language" are one key to
// it, and setting one may replace the other. No key of the program
// begins with the mark, so the targets leave such keys out of their checks.
inline bool qtMergesWithAnother(const QString &key)
{
    return key.startsWith(QChar(0xFEFF));
}
