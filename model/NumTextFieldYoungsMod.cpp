#include "model/NumTextFieldYoungsMod.h"

#include "model/InputConversion.h"
#include "platform/CautionHook.h"
#include "platform/Int64Conversion.h"
#include "platform/Localised.h"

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

QString NumTextFieldYoungsMod::kToBig()
{
    return Localised::text(QStringLiteral("NumTextFieldYoungsMod.kToBig"), QStringLiteral("Young's modulus is to big!"),
                           QString());
}
