#pragma once

#include "app/HingeInputTable.h"

#include <QJsonDocument>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// Reading a hinge file: the settings object's JSON, of which loading takes
// back only the eight input values and the material row.
//
// A value is taken when it is a JSON number or a text that is one number
// with a decimal point ("7.5"), and one a field could hold by typing (none
// below zero); any other value counts as missing, and a missing value
// leaves its field as it is. The numbers are in the display
// units of the system the file names with its Boolean "Metric"; when that
// is not the system now set they are converted (1 mil = 0.0254 mm, and the
// modulus and stress alike) and rounded to six significant digits. A file
// without a Boolean "Metric" is taken in the units now set.
namespace HingeFile {

// What a hinge file gives the window.
struct Inputs
{
    // By input, the text for its field in the locale, a number by the
    // pattern "0.#######"; none where the file holds no value.
    std::array<std::optional<QString>, HingeInputTable::kCount> texts;
    // The material row, when the file holds a whole number from -1 (none)
    // to the last row of the list.
    std::optional<qint64> selectedMaterial;

    const std::optional<QString> &text(HingeInputTable::Input input) const
    {
        return texts.at(static_cast<std::size_t>(input));
    }
};

// The file's text as JSON; JSONException when it is not JSON.
QJsonDocument parse(const QString &text);

// The inputs of a parsed file, for a window whose unit system is metric or
// not and whose materials list has materialRows rows. JSONException when
// the file is JSON but not an object.
Inputs inputs(const QJsonDocument &document, bool metric, qint64 materialRows, const QLocale &locale = QLocale());

} // namespace HingeFile
