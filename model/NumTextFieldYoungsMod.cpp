/*
 * youngsModulusToSI converts and limits the parsed modulus; a refused value shows a caution and
 * becomes 0, and the result is then turned into a 64-bit integer.
 */
#include "model/NumTextFieldYoungsMod.h"

#include "model/InputConversion.h"
#include "platform/CautionHook.h"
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
    CautionHook::show(kToBig());
    return 0;
}

ARVELO_LOCALISED(NumTextFieldYoungsMod, kToBig, "Young's modulus is to big!")
