#pragma once

#include "model/ResultTextFieldOfKind.h"

// The rotation angle in "nrad", "urad" or "mrad", or in radians for any
// other unit.
class ResultTextFieldRotation : public ResultTextFieldOfKind<ResultFormatting::Kind::Rotation>
{
    Q_OBJECT

public:
    using ResultTextFieldOfKind::ResultTextFieldOfKind;
};
