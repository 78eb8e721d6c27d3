#include "windows/main/ArveloMain.h"

// Switching between SI and imperial units: the unit texts, the unit labels,
// the fields' units and the two unit menu actions.

void ArveloMain::ApplyUnitLabels()
{
}

void ArveloMain::ApplyResultUnits()
{
}

void ArveloMain::ApplyInputFieldUnits()
{
}

void ArveloMain::ApplyResultFieldUnits()
{
}

bool ArveloMain::SettingsImperial_Action()
{
    return true;
}

bool ArveloMain::SettingsMetric_Action()
{
    return true;
}
