#pragma once

#include "platform/Localised.h"

#include <QString>

// Defines a localised constant in one line: its getter, its key and its
// English text. The class declares the getter as
//     static QString Name(const QString &languageCode = QString());
// and one source file defines it with
//     ARVELO_LOCALISED(Class, Name, "English text")
// The key is "Class.Name"; the translation files are keyed the same way and
// a test holds the list of every key (resources/texts/en.json, rewritten by
// scripts/update-key-list.sh) against these lines, so the English text must
// be a string literal (UTF-8), or adjacent literals and macros of one
// literal.
#define ARVELO_LOCALISED(Class, Name, English)                                          \
    QString Class::Name(const QString &languageCode)                                    \
    {                                                                                   \
        return Localised::text(QStringLiteral(#Class "." #Name), QString::fromUtf8(English), \
                               languageCode);                                           \
    }
