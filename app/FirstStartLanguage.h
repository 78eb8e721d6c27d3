#pragma once

#include <QLocale>
#include <QString>

// The languages the first-start window offers, by code and by the name its
// list shows, and the language it proposes for a system locale.
namespace FirstStartLanguage {

// The name the list shows for a code; empty for a code with no row of its
// own (English, and every language the program does not speak), whose row
// the caller names with MyBaseWindow::kEnglish.
QString nameOf(const QString &code);

// The code of a row's name; "en" for any name not of the four others.
QString codeOf(const QString &name);

// The two-letter code of the locale's name ("de" for "de_DE"). A locale
// that names no language ("C", "POSIX", an empty name) proposes English:
// the first start must never store a code that no lookup understands.
QString proposal(const QLocale &systemLocale);

} // namespace FirstStartLanguage
