#include "model/NumTextFieldWithUnit.h"

#include "platform/NumberParse.h"

double NumTextFieldWithUnit::typedValue() const
{
    return NumberParse::parseLocaleNumber(text());
}
