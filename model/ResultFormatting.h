#pragma once

#include <QString>

#include <cstdint>

// How a result field turns an SI value into its text: divide by the factor
// of the display unit, take the decimal exponent of the quotient, and write
// it by the pattern that the field's kind gives that exponent. The result
// field classes are built on this; it needs no widget.
namespace ResultFormatting {

enum class Kind { Stiffness, Force, Stress, Rotation };

// The pattern of every exponent that a kind's table lacks; zero, negative
// values and NaN always end up here (their exponent is no number).
QString defaultPattern();

// floor(ln(x) / ln(10)), the quotient rounded before the floor, so that an
// exact power of ten may fall one short: 1000 gives 2, 10000 gives 4.
// 0 gives minus infinity; a negative x or NaN gives NaN.
double exponentOf(double x);

// SI units in one display unit: the displayed number is SI / factor. A unit
// a kind does not know takes its last factor (0 for stiffness).
double unitConversionFactor(Kind kind, const QString &unit);

// The pattern for an exponent, or the default pattern.
QString patternFor(Kind kind, std::int64_t exponent);

struct Formatted
{
    QString text;
    std::int64_t exponent = 0; // after the force's kilo step
    QString pattern;
    QString unitLabel; // force only: "N", "kN", "Lbf" or "kLbf"
};

// The text of x, already in the display unit, whose decimal exponent is
// `exponent` (as exponentOf gives it). The force switches to kilo-units
// from an exponent of 4 up; its label follows isUnitSystemSI alone.
Formatted format(Kind kind, double x, double exponent, bool isUnitSystemSI);

// The whole way from an SI value to the field's text.
Formatted display(Kind kind, double siValue, const QString &unit, bool isUnitSystemSI);

} // namespace ResultFormatting
