#pragma once

// Imperial units in SI units.
namespace UnitFactors {

inline constexpr double kMetresPerMil = 2.54e-5;
inline constexpr double kPascalsPerPsi = 6894.75729316836;
// Written out: 1000 * kPascalsPerPsi lies one step of the last bit away.
inline constexpr double kPascalsPerKsi = 6894757.29316836;

} // namespace UnitFactors
