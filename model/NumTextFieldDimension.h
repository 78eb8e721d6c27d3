#pragma once

#include "model/InputConversion.h"
#include "model/NumTextFieldWithUnit.h"

// A length in metres, typed in mm, or in mil for any other Unit.
class NumTextFieldDimension : public NumTextFieldOfQuantity<&InputConversion::dimensionToSI>
{
    Q_OBJECT

public:
    using NumTextFieldOfQuantity::NumTextFieldOfQuantity;
};
