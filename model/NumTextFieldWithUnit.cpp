/*
 * Parses the field's text to a number; empty text gives 0.
 */
#include "model/NumTextFieldWithUnit.h"

#include "platform/NumberParse.h"

double NumTextFieldWithUnit::typedValue() const
{
    if (text().isEmpty())
        return 0;
    return NumberParse::parseLocaleNumber(text());
}
