#include "model/InputConversion.h"

#include "model/UnitFactors.h"

namespace {

const QString kMillimetre = QStringLiteral("mm");
const QString kMegapascal = QStringLiteral("MPa");
const QString kGigapascal = QStringLiteral("GPa");

constexpr double kMetresPerMillimetre = 0.001;
constexpr double kPascalsPerMegapascal = 1e6;
constexpr double kPascalsPerGigapascal = 1e9;

// No real material comes near: the limit only keeps a slip of the finger
// (an extra digit) out of the calculation.
constexpr double kGigapascalLimit = 5000;
constexpr double kKsiLimit = 725200;

} // namespace

namespace InputConversion {

double dimensionToSI(double value, const QString &unit)
{
    const double factor = unit == kMillimetre ? kMetresPerMillimetre : UnitFactors::kMetresPerMil;
    return factor * value;
}

double yieldStressToSI(double value, const QString &unit)
{
    const double factor = unit == kMegapascal ? kPascalsPerMegapascal : UnitFactors::kPascalsPerPsi;
    return factor * value;
}

std::optional<double> youngsModulusToSI(double value, const QString &unit)
{
    const bool metric = unit == kGigapascal;
    const double limit = metric ? kGigapascalLimit : kKsiLimit;
    if (!(value < limit))
        return std::nullopt;
    return value * (metric ? kPascalsPerGigapascal : UnitFactors::kPascalsPerKsi);
}

} // namespace InputConversion
