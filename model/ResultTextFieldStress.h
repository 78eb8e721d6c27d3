#pragma once

#include "model/ResultTextFieldOfKind.h"

// The stress in "MPa", or in psi for any other unit.
class ResultTextFieldStress : public ResultTextFieldOfKind<ResultFormatting::Kind::Stress>
{
    Q_OBJECT

public:
    using ResultTextFieldOfKind::ResultTextFieldOfKind;
};
