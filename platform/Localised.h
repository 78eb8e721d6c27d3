#pragma once

#include <QString>

// Lookup of the program's localised texts. English lives in the code beside
// each constant; other languages come from "<code>.json" files (an object of
// key to text) in the translations folder beside the program. The lookup
// never fails: whatever goes wrong, the English text is the answer, and so
// it is for a text a translation file leaves empty.
namespace Localised {

// The text of key in the language of code; englishDefault when that
// language has none. An empty code means the language of the default locale
// (QLocale()).
QString text(const QString &key, const QString &englishDefault, const QString &languageCode);

// The folder of the translation files. Until set, the folder "translations"
// beside the executable.
void setTranslationsFolder(const QString &folder);
QString translationsFolder();

// Forgets every file read so far, so that the next lookup reads again.
void clearCache();

// The language code an empty code stands for.
QString defaultLanguageCode();

// Whether a code may name a file: two or three letters a to z. Codes come
// from a hand-editable settings file, so "../x" or "de " never reach the
// file system.
bool isPlainCode(const QString &code);

} // namespace Localised
