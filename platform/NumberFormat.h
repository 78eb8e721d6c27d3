#pragma once

#include <QLocale>
#include <QString>

// Writes numbers by format patterns such as "0.00E00;-0.00E00;\-",
// "#.000;-#.000;\-", "#;-#;\-" or "0.#######".
//
// Patterns:
//   ";"    separates the sections for positive values, negative values and
//          zero. With one section, a negative value gets a "-" before it and
//          zero uses that section; with two, zero uses the first. The
//          negative section writes the absolute value and supplies its own
//          sign as a literal.
//   "0"    a digit that is always written.
//   "#"    a digit written only where significant: "#" before the point
//          writes no leading zeros (0.5 with "#.000" is ".500"); after the
//          point it marks an optional decimal, dropped when it is a trailing
//          zero ("0.#######": at most seven decimals, no separator on a
//          whole number).
//   "."    the decimal point, written as the locale's decimal separator.
//   "E00"  scientific notation (also "e00"); at least as many exponent
//          digits as zeros. "E+00" writes a sign on every exponent, "E00"
//          and "E-00" only on a negative one.
//   "\x"   the character x, literally; any other character is a literal too.
// No group separators are ever written, and the digits are ASCII.
//
// Decisions that every display of a number in the program shares:
//   - A positive exponent has no sign: 12345.6 with "0.00E00" is "1.23E04".
//     The pattern asks for no sign, and the exponent's two digits line up
//     with those of negative exponents ("1.23E-04") without one.
//   - Rounding goes half away from zero, applied to the shortest decimal
//     text that reads back as the same double: 0.125 with "0.00" is "0.13",
//     2.5 with "#" is "3", and 1.005 with "0.00" is "1.01" (as the number
//     reads, although the double lies a hair below 1.005). This is rounding
//     as done by hand on the number the user sees elsewhere.
//   - Rounding carries into the mantissa's next place and moves the
//     exponent: 99960 with "0.00E00" is "1.00E05", never "10.00E04".
//   - A value that rounds to zero is zero: it takes the zero section (with
//     one or two sections, the first, unsigned), so negative zero and tiny
//     negatives never show "-0.00".
//   - A pattern that would write no digit at all for a value ("#" for 0)
//     writes "0".
//   - NaN is written "NaN", the infinities "Infinity" and "-Infinity",
//     whatever the pattern and the locale.
namespace NumberFormat {

QString notANumberText();
QString infinityText(bool negative);

// The value written by the pattern, with the locale's decimal separator.
QString format(double value, const QString &pattern, const QLocale &locale = QLocale());

} // namespace NumberFormat
