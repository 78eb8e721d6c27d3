#include "model/NumTextFieldYoungsMod.h"

#include "app/MyMessageBox.h"
#include "model/InputConversion.h"
#include "platform/Int64Conversion.h"
#include "platform/LocalisedConstant.h"

std::int64_t NumTextFieldYoungsMod::MetricSIvalue() const
{
    return toInt64OrMinimum(ConvertInputToMetric());
}

double NumTextFieldYoungsMod::ConvertInputToMetric() const
{
    if (const std::optional<double> pascals = InputConversion::youngsModulusToSI(typedValue(), Unit()))
        return *pascals;
    MyMessageBox box;
    box.ShowMsg(kToBig(), QStringLiteral("CautionIcon"), QStringLiteral("OK"));
    return 0;
}

ARVELO_LOCALISED(NumTextFieldYoungsMod, kToBig, "Young's modulus is to big!")
