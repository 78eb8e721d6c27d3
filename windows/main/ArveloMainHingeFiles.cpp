#include "windows/main/ArveloMain.h"

// Saving the current hinge to a file and loading one.

void ArveloMain::LoadFlexure()
{
}

void ArveloMain::SaveFlexure()
{
}

QString ArveloMain::NewSettingsData(bool)
{
    return QString();
}
