#pragma once

#include "model/ResultTextFieldOfKind.h"

// A linear ("N/m", "Lbf/ft") or rotational ("Nm/rad", "Lbf.ft/rad")
// stiffness. Any other unit has the factor 0 and shows an infinity or NaN.
class ResultTextFieldStiffness : public ResultTextFieldOfKind<ResultFormatting::Kind::Stiffness>
{
    Q_OBJECT

public:
    using ResultTextFieldOfKind::ResultTextFieldOfKind;
};
