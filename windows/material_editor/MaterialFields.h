#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// What the material editor's fields accept and how its metric and imperial
// values follow each other, without any widget.
namespace MaterialFields {

// The characters a name or a code refuses: ",<>:/\|?*%&$#" and the double
// quote. A comma would split the line of the materials file.
QString forbiddenKeys();

// Whether a typed key is refused: one of forbiddenKeys(). The empty key
// types nothing and is let through.
bool isForbiddenKey(const QString &key);

// The counterpart of a value field: GPa to ksi or MPa to psi
// (toImperial), or back. The text is read in the locale (its decimal
// separator, no grouping); the result is the nearest whole number (halves
// away from zero) in plain digits. No value when the text is empty, a lone
// separator or no finite number: the counterpart is then left as it is.
std::optional<QString> counterpart(const QString &text, bool toImperial, const QLocale &locale = QLocale());

} // namespace MaterialFields
