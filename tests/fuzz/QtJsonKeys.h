#pragma once

#include <QString>

// The settings give a key back without its leading byte-order marks, since
// Qt 6.4 drops one as it parses a raw key while an escaped one stays: both
// name the key the program writes.
inline QString withoutLeadingMarks(QString key)
{
    while (key.startsWith(QChar(0xFEFF)))
        key.remove(0, 1);
    return key;
}
