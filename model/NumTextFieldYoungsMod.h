#pragma once

#include "model/NumTextFieldWithUnit.h"

#include <QString>

#include <cstdint>

// Young's modulus: GPa, or ksi for any other Unit, below 5000 GPa or
// 725200 ksi.
class NumTextFieldYoungsMod : public NumTextFieldWithUnit
{
    Q_OBJECT

public:
    using NumTextFieldWithUnit::NumTextFieldWithUnit;

    // The typed modulus in whole pascals (the fraction dropped), parsed anew
    // on every read. A value too big shows the message kToBig in a modal
    // box (CautionHook), on every such read, and gives 0; a value beyond the 64-bit range
    // (only a negative one the program put in can get there) gives the
    // smallest 64-bit integer. Raises InvalidArgumentException when the
    // text is no number.
    std::int64_t MetricSIvalue() const;

private:
    double ConvertInputToMetric() const;

    // "Young's modulus is to big!" in the default locale's language.
    static QString kToBig(const QString &languageCode = QString());
};
