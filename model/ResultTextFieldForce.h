#pragma once

#include "model/ResultTextFieldOfKind.h"

// The force in "N", or in pound-force for any other unit; from 10000 on it
// switches to kilo-units. UnitLabel tells the owner which unit it used,
// chosen by isUnitSystemSI: "N" or "kN", else "Lbf" or "kLbf".
class ResultTextFieldForce : public ResultTextFieldOfKind<ResultFormatting::Kind::Force>
{
    Q_OBJECT

public:
    using ResultTextFieldOfKind::ResultTextFieldOfKind;

    QString UnitLabel() const { return mUnitLabel; }
    void setUnitLabel(const QString &label) { mUnitLabel = label; }

protected:
    void keepUnitLabel(const QString &label) override { mUnitLabel = label; }

private:
    QString mUnitLabel = QStringLiteral("N");
};
