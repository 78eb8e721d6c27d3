// A hinge file of any bytes, read as the open dialog reads it, into the
// texts of the input fields, for either unit system, any length of the
// materials list and several locales.
//
// Only a file that is JSON but no object fails with an error of its own;
// every text given reads back in the locale as a finite number, within half
// a unit of the seventh decimal from the file's value when no conversion
// lies between; a value the file does not give as a number gives no text;
// the material row is a whole row of the list, or none.

#include "app/HingeFile.h"
#include "app/HingeInputTable.h"
#include "app/TextFile.h"
#include "platform/Exceptions.h"
#include "platform/NumberParse.h"

#include "fuzz/FuzzCheck.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

const std::array<QLocale, 3> &locales()
{
    static const std::array<QLocale, 3> all{QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                            QLocale(QLocale::French, QLocale::France)};
    return all;
}

// The file's value as a number: a JSON number, or a text that is one
// point-decimal number (blanks around it, a plus before it), as from_chars
// reads it; finite only.
std::optional<double> fileNumber(const QJsonValue &value)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        QString text = value.toString().trimmed();
        if (text.size() > 1 && text[0] == QLatin1Char('+') && (text[1].isDigit() || text[1] == QLatin1Char('.')))
            text.remove(0, 1);
        const std::string ascii = text.toStdString();
        const char *end = ascii.data() + ascii.size();
        const auto parsed = std::from_chars(ascii.data(), end, number);
        if (parsed.ptr != end || (parsed.ec != std::errc() && parsed.ec != std::errc::result_out_of_range))
            return std::nullopt;
        // Beyond the range of doubles from_chars gives no value: an
        // infinity above it, zero or a subnormal below it.
        if (parsed.ec == std::errc::result_out_of_range)
            number = std::strtod(ascii.c_str(), nullptr);
    } else {
        return std::nullopt;
    }
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const bool metric = data.ConsumeBool();
    const auto rows = data.ConsumeIntegralInRange<qint64>(0, 40);
    const QLocale &locale = locales()[data.ConsumeIntegralInRange<std::size_t>(0, locales().size() - 1)];
    const std::string raw = data.ConsumeRemainingBytesAsString();
    const QString text = TextFile::decode(QByteArray(raw.data(), qsizetype(raw.size())));

    QJsonDocument document;
    try {
        document = HingeFile::parse(text);
    } catch (const JSONException &) {
        return 0;
    }
    HingeFile::Inputs inputs;
    try {
        inputs = HingeFile::inputs(document, metric, rows, locale);
    } catch (const JSONException &) {
        FUZZ_CHECK(!document.isObject(), text);
        return 0;
    }
    FUZZ_CHECK(document.isObject(), text);
    const QJsonObject file = document.object();
    const QJsonValue fileMetric = file.value(QStringLiteral("Metric"));
    const bool converted = fileMetric.isBool() && fileMetric.toBool() != metric;

    for (const HingeInputTable::Entry &entry : HingeInputTable::all()) {
        const std::optional<QString> &shown = inputs.text(entry.input);
        const std::optional<double> given = fileNumber(file.value(entry.settingsKey));
        const QString detail = QString(entry.settingsKey) + QStringLiteral(" in ") + text;
        // A number below zero no field could hold by typing: missing too.
        if (!given || *given < 0) {
            FUZZ_CHECK(!shown, detail);
            continue;
        }
        if (!converted)
            FUZZ_CHECK(shown.has_value(), detail);
        if (!shown)
            continue;
        double read = 0;
        FUZZ_CHECK(NumberParse::tryParseLocaleNumber(*shown, read, locale),
                   *shown + QStringLiteral(" for ") + detail);
        if (!converted)
            FUZZ_CHECK(std::abs(read - *given) <= 0.5e-7 * (1 + 1e-9) + std::abs(*given) * 1e-15,
                       *shown + QStringLiteral(" for ") + detail);
    }

    const std::optional<double> row = fileNumber(file.value(QStringLiteral("SelectedMaterial")));
    const bool wholeRow = row && *row == std::floor(*row) && *row >= -1 && *row < double(rows);
    FUZZ_CHECK(inputs.selectedMaterial.has_value() == wholeRow, text);
    if (wholeRow)
        FUZZ_CHECK(double(*inputs.selectedMaterial) == *row, text);
    return 0;
}
