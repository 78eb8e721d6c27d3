#pragma once

#include "model/NumTextField.h"

#include <QString>

// What the three kinds of input field share: the display unit of their
// value, which the program sets ("mm", "MPa", "GPa" for metric, anything
// else, the empty text of a new field too, for imperial), and the parse of
// the field's whole text.
class NumTextFieldWithUnit : public NumTextField
{
    Q_OBJECT

public:
    using NumTextField::NumTextField;

    QString Unit() const { return mUnit; }
    void setUnit(const QString &unit) { mUnit = unit; }

protected:
    // The text as a number of the current locale, without group separators;
    // an empty field (the Clear button empties them all) is 0. Raises
    // InvalidArgumentException for anything else.
    double typedValue() const;

private:
    QString mUnit;
};

// A kind of field whose value in SI units is toSI(typed value, Unit).
template <double (*toSI)(double, const QString &)>
class NumTextFieldOfQuantity : public NumTextFieldWithUnit
{
public:
    using NumTextFieldWithUnit::NumTextFieldWithUnit;

    // The typed value in SI units, parsed anew on every read; raises
    // InvalidArgumentException when the text is no number.
    double MetricSIvalue() const { return ConvertInputToMetric(); }

private:
    double ConvertInputToMetric() const { return toSI(typedValue(), Unit()); }
};
