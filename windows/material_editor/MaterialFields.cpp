#include "windows/material_editor/MaterialFields.h"

#include "platform/NumberParse.h"

#include <cmath>

namespace MaterialFields {

namespace {

// Pascals in one psi: a GPa holds 1e6 / this many ksi, an MPa as many psi.
constexpr double kPascalPerPsi = 6894.75729316836;
constexpr double kMega = 1000000.0;

} // namespace

QString forbiddenKeys()
{
    return QStringLiteral(",<>:/\\|?*%&$#\"");
}

bool isForbiddenKey(const QString &key)
{
    return !key.isEmpty() && forbiddenKeys().contains(key);
}

std::optional<QString> counterpart(const QString &text, bool toImperial, const QLocale &locale)
{
    double value = 0;
    if (!NumberParse::tryParseLocaleNumber(text, value, locale))
        return std::nullopt;
    // Multiplied first, then divided, as the lists' values were made.
    const double converted = toImperial ? value * kMega / kPascalPerPsi : value * kPascalPerPsi / kMega;
    const double whole = std::round(converted);
    if (!std::isfinite(whole))
        return std::nullopt;
    // Plus zero: a negative zero would show its sign.
    return QString::number(whole + 0.0, 'f', 0);
}

} // namespace MaterialFields
