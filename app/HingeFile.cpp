/*
 * Reads a saved hinge from JSON text into input field texts and a selected material row. parse
 * only checks that the text is JSON. inputs walks every entry of the input table and takes a
 * number, or point-decimal text, stored under the entry's settings key. It converts the value
 * between metric and imperial when the file's Metric flag differs from the current system, then
 * formats it for the locale. A value that fails any check is left unset; it does not fail the
 * file.
 */
#include "app/HingeFile.h"

#include "model/NumberKeyFilter.h"
#include "model/UnitFactors.h"
#include "platform/Exceptions.h"
#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"

#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace {

using UnitKind = HingeInputTable::UnitKind;

constexpr int kSignificantDigits = 6;

// SI units in one display unit of the system.
double siPerUnit(UnitKind unit, bool metric)
{
    switch (unit) {
    case UnitKind::Dimension:
        return metric ? 1e-3 : UnitFactors::kMetresPerMil;
    case UnitKind::YoungsModulus:
        return metric ? 1e9 : UnitFactors::kPascalsPerKsi;
    case UnitKind::Stress:
        return metric ? 1e6 : UnitFactors::kPascalsPerPsi;
    }
    return 1;
}

// A JSON number, or a text that is one point-decimal number; finite only.
std::optional<double> numberOf(const QJsonValue &value)
{
    double number = 0;
    if (value.isDouble())
        number = value.toDouble();
    else if (value.isString() && NumberParse::isPointNumber(value.toString()))
        number = NumberParse::readPointNumber(value.toString());
    else
        return std::nullopt;
    // Infinite or NaN values, whether from JSON or from parsed text, count as absent.
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

double roundedToSignificantDigits(double value)
{
    // Rounds by way of text to six significant digits, so 25.4000000001 becomes 25.4 and
    // conversion noise does not show.
    return QString::number(value, 'g', kSignificantDigits).toDouble();
}

} // namespace

namespace HingeFile {

QJsonDocument parse(const QString &text)
{
    QJsonParseError error{};
    // Surrounding whitespace is trimmed first; any parse error becomes a JSONException naming the
    // error and its byte offset.
    const QJsonDocument document = QJsonDocument::fromJson(text.trimmed().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw JSONException(QStringLiteral("The hinge file is not JSON: %1 at offset %2")
                                .arg(error.errorString())
                                .arg(error.offset));
    return document;
}

Inputs inputs(const QJsonDocument &document, bool metric, qint64 materialRows, const QLocale &locale)
{
    if (!document.isObject())
        throw JSONException(QStringLiteral("The hinge file holds no JSON object."));
    const QJsonObject file = document.object();
    const QJsonValue fileMetric = file.value(QStringLiteral("Metric"));
    // A missing or non-boolean Metric leaves the values as stored.
    const bool convert = fileMetric.isBool() && fileMetric.toBool() != metric;

    Inputs inputs;
    for (const HingeInputTable::Entry &input : HingeInputTable::all()) {
        std::optional<double> value = numberOf(file.value(input.settingsKey));
        // A number the key filter would not let the user type is dropped like an invalid one.
        if (value && !NumberKeyFilter::isTypeableNumber(*value))
            value.reset();
        if (value && convert) {
            // The file's value is multiplied by the SI amount per file unit and divided by the SI
            // amount per current unit, so a metric file's 1 mm dimension read in imperial becomes
            // 1e-3 / kMetresPerMil mils.
            value = roundedToSignificantDigits(*value * siPerUnit(input.unit, !metric) / siPerUnit(input.unit, metric));
            // Beyond the range of numbers in the other unit.
            if (!std::isfinite(*value))
                value.reset();
        }
        if (value)
            inputs.texts.at(static_cast<std::size_t>(input.input)) =
                NumberFormat::format(*value, QStringLiteral("0.#######"), locale);
    }

    const std::optional<double> row = numberOf(file.value(QStringLiteral("SelectedMaterial")));
    // The row must be a whole number from -1 up to materialRows - 1; 2.5, or materialRows itself,
    // leaves selectedMaterial untouched.
    if (row && *row == std::floor(*row) && *row >= -1 && *row < static_cast<double>(materialRows))
        inputs.selectedMaterial = static_cast<qint64>(*row);
    return inputs;
}

} // namespace HingeFile
