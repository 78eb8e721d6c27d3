#pragma once

#include "model/ResultFormatting.h"
#include "model/ResultTextField.h"

// What the four kinds of result field share: each formats by its own unit
// factors and table of patterns (its Kind).
template <ResultFormatting::Kind kind>
class ResultTextFieldOfKind : public ResultTextField
{
public:
    using ResultTextField::ResultTextField;

    // The text ShowResult would show for MetricSIvalue, with the same effect
    // on Exponent, ResultFormat (and the force's UnitLabel); the shown text
    // stays as it is.
    QString ResultNiceFomat() { return ConvertToDisplayFormat(); }

protected:
    QString GetResultNiceFomat() override { return ConvertToDisplayFormat(); }

    // The force keeps the label of the unit it formatted in.
    virtual void keepUnitLabel(const QString &) {}

private:
    QString ConvertToDisplayFormat()
    {
        const ResultFormatting::Formatted formatted = formatAs(kind, UnitConversionFactor());
        keepUnitLabel(formatted.unitLabel);
        return formatted.text;
    }

    double UnitConversionFactor() const { return ResultFormatting::unitConversionFactor(kind, Unit()); }
};
