#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace NumberParse {

// A number the user typed, read with the locale's decimal separator and no
// group separators. Anything that is not a finite number ("", "abc", "inf",
// "1e999", "1.360" under a locale whose group separator is ".") raises
// InvalidArgumentException.
double parseLocaleNumber(const QString &text, const QLocale &locale = QLocale());

// Like parseLocaleNumber, but false instead of an exception.
bool tryParseLocaleNumber(const QString &text, double &value, const QLocale &locale = QLocale());

// The number a text from a file begins with: blanks skipped, an optional
// sign, digits with a point as decimal separator and an optional exponent;
// whatever follows is ignored. A text that begins with no digit gives 0; a
// number beyond the double range gives an infinity.
double readPointNumber(const QString &text);

// True when the whole text (blanks around it aside) is one point-decimal
// number, as readPointNumber reads it.
bool isPointNumber(const QString &text);

// True, with its value, when the whole text is one point-decimal number
// within the double range; false, the value untouched, for anything else
// ("", "abc", "7 mm", "1e999").
bool tryReadPointNumber(const QString &text, double &value);

// The whole number a text begins with ("70.3" gives 70, "abc" gives 0),
// clamped to the 64-bit range.
std::int64_t readLeadingInteger(const QString &text);

} // namespace NumberParse
