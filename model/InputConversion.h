#pragma once

#include <QString>

#include <optional>

// How an input field turns its typed value into SI units. Each quantity has
// one metric unit text ("mm", "MPa", "GPa"); every other unit text, the
// empty one included, is taken as the imperial unit (mil, psi, ksi). The
// comparison is exact, as the program only ever sets these texts.
namespace InputConversion {

// Metres: "mm", otherwise mil.
double dimensionToSI(double value, const QString &unit);

// Pascals: "MPa", otherwise psi.
double yieldStressToSI(double value, const QString &unit);

// Pascals: "GPa", otherwise ksi; nothing when the value is not below its
// limit, 5000 GPa or 725200 ksi (the same modulus within 0.002 %). NaN is
// not below any limit.
std::optional<double> youngsModulusToSI(double value, const QString &unit);

} // namespace InputConversion
