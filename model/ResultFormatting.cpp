/*
 * Turns an SI result into display text. display divides by the unit factor and exponentOf takes
 * the floor of the decimal logarithm. format then picks a number pattern from the kind's table by
 * that exponent, and NumberFormat writes the value. Each table gives more decimals to smaller
 * exponents and none from exponent 3 up. Exponents a table lacks, including the smallest 64-bit
 * integer that a non-numeric exponent becomes, get the scientific default pattern. Only the force
 * rescales by 1000 above exponent 3 and carries a unit label.
 */
#include "model/ResultFormatting.h"

#include "model/UnitFactors.h"
#include "platform/Int64Conversion.h"
#include "platform/NumberFormat.h"

#include <array>
#include <cmath>
#include <span>

namespace {

using ResultFormatting::Kind;

struct PatternEntry
{
    std::int64_t exponent;
    QString pattern;
};

const QString kSixDecimals = QStringLiteral("0.000000;-0.000000;\\-");
const QString kFiveDecimals = QStringLiteral("0.00000;-0.00000;\\-");
const QString kFourDecimals = QStringLiteral("0.0000;-0.0000;\\-");
const QString kThreeDecimals = QStringLiteral("#.000;-#.000;\\-");
const QString kTwoDecimals = QStringLiteral("#.00;-#.00;\\-");
const QString kOneDecimal = QStringLiteral("#.0;-#.0;\\-");
const QString kWhole = QStringLiteral("#;-#;\\-");

// Stiffnesses span many decades and go to scientific notation sooner; the
// force, which shows kilo-units from 10000 on, keeps fixed notation longest.
const std::array<PatternEntry, 6> kStiffnessPatterns = {{
    {-2, kFourDecimals},
    {-1, kFourDecimals},
    {0, kThreeDecimals},
    {1, kTwoDecimals},
    {2, kOneDecimal},
    {3, kWhole},
}};

// Rows 4 and 5 are reached only after the kilo step: a force of 2.5e7 N has exponent 7, becomes
// 25000 kN at exponent 4, and shows whole. 2e9 N reaches exponent 6 and gets the default pattern.
const std::array<PatternEntry, 10> kForcePatterns = {{
    {-4, kSixDecimals},
    {-3, kSixDecimals},
    {-2, kFiveDecimals},
    {-1, kFourDecimals},
    {0, kThreeDecimals},
    {1, kTwoDecimals},
    {2, kOneDecimal},
    {3, kWhole},
    {4, kWhole},
    {5, kWhole},
}};

// The stress and the rotation share one table.
const std::array<PatternEntry, 8> kStressPatterns = {{
    {-3, kSixDecimals},
    {-2, kFiveDecimals},
    {-1, kFourDecimals},
    {0, kThreeDecimals},
    {1, kTwoDecimals},
    {2, kOneDecimal},
    {3, kWhole},
    {4, kWhole},
}};

// Rotation shares the stress table, as does any value outside the enum that falls out of the
// switch.
std::span<const PatternEntry> patterns(Kind kind)
{
    switch (kind) {
    case Kind::Stiffness:
        return kStiffnessPatterns;
    case Kind::Force:
        return kForcePatterns;
    case Kind::Stress:
    case Kind::Rotation:
        break;
    }
    return kStressPatterns;
}

constexpr double kPoundForce = 4.4482216152605; // N
constexpr double kPoundForcePerFoot = 14.593902937206362; // N/m
constexpr double kPoundForceFoot = 1.3558179483314003; // N m
constexpr double kPsi = UnitFactors::kPascalsPerPsi; // Pa

} // namespace

namespace ResultFormatting {

QString defaultPattern()
{
    // Scientific notation with two decimals, for every exponent no table lists.
    return QStringLiteral("0.00E00;-0.00E00;\\-");
}

double exponentOf(double x)
{
    // E.g. 0.05: the log quotient is about -1.30, and floor gives -2.
    return std::floor(std::log(x) / std::log(10.0));
}

double unitConversionFactor(Kind kind, const QString &unit)
{
    switch (kind) {
    case Kind::Stiffness:
        // Linear and rotational SI stiffness both have factor 1; each imperial label has its own
        // factor.
        if (unit == u"N/m" || unit == u"Nm/rad")
            return 1;
        if (unit == u"Lbf/ft")
            return kPoundForcePerFoot;
        if (unit == u"Lbf.ft/rad")
            return kPoundForceFoot;
        return 0;
    case Kind::Force:
        return unit == u"N" ? 1 : kPoundForce;
    case Kind::Stress:
        // Any stress unit other than "MPa" is taken as psi; the MPa factor of one million makes
        // the shown number megapascals.
        return unit == u"MPa" ? 1000000 : kPsi;
    case Kind::Rotation:
        // 0.002 rad shown in "mrad" divides by 0.001 to give 2; any other unit is taken as
        // radians.
        if (unit == u"nrad")
            return 0.000000001;
        if (unit == u"urad")
            return 0.000001;
        if (unit == u"mrad")
            return 0.001;
        return 1;
    }
    // Reached only for a Kind value outside the enum.
    return 0;
}

QString patternFor(Kind kind, std::int64_t exponent)
{
    for (const PatternEntry &entry : patterns(kind)) {
        if (entry.exponent == exponent)
            return entry.pattern;
    }
    return defaultPattern();
}

Formatted format(Kind kind, double x, double exponent, bool isUnitSystemSI)
{
    Formatted result;
    // An exponent with no integer value (from zero or a negative x) becomes the smallest 64-bit
    // integer, which matches no table row.
    result.exponent = toInt64OrMinimum(exponent);
    if (kind == Kind::Force) {
        // 12000 N has exponent 4, so it becomes 12 kN at exponent 1 and takes the two-decimal
        // pattern.
        const bool kilo = result.exponent > 3;
        if (kilo) {
            result.exponent -= 3;
            x *= 0.001;
        }
        // The label follows isUnitSystemSI alone, not the unit text that display received.
        if (isUnitSystemSI)
            result.unitLabel = kilo ? QStringLiteral("kN") : QStringLiteral("N");
        else
            result.unitLabel = kilo ? QStringLiteral("kLbf") : QStringLiteral("Lbf");
    }
    result.pattern = patternFor(kind, result.exponent);
    result.text = NumberFormat::format(x, result.pattern);
    return result;
}

Formatted display(Kind kind, double siValue, const QString &unit, bool isUnitSystemSI)
{
    // The exponent is taken after the division: 2.5e8 Pa in "MPa" gives 250, exponent 2, and one
    // decimal.
    const double x = siValue / unitConversionFactor(kind, unit);
    return format(kind, x, exponentOf(x), isUnitSystemSI);
}

} // namespace ResultFormatting
