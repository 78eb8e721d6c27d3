#pragma once

#include "model/InputConversion.h"
#include "model/NumTextFieldWithUnit.h"

// The maximum static stress in pascals, typed in MPa, or in psi for any
// other Unit.
class NumTextFieldYieldStress : public NumTextFieldOfQuantity<&InputConversion::yieldStressToSI>
{
    Q_OBJECT

public:
    using NumTextFieldOfQuantity::NumTextFieldOfQuantity;
};
