#include "windows/main/ArveloMain.h"

// The interface language: relabelling the window and its menu bar, the help
// folder of the language, and the five language menu actions.

void ArveloMain::SetLanguage()
{
}

void ArveloMain::SetLanguageMenuItems(const QString &)
{
}

void ArveloMain::SetLanguageButtons(const QString &)
{
}

void ArveloMain::SetLanguageMaterialItems(const QString &)
{
}

void ArveloMain::SetHtmlPath()
{
}

void ArveloMain::RemoveLinuxMenuItem()
{
}

bool ArveloMain::SettingsDutch_Action()
{
    return true;
}

bool ArveloMain::SettingsEnglish_Action()
{
    return true;
}

bool ArveloMain::SettingsGerman_Action()
{
    return true;
}

bool ArveloMain::SettingsFrench_Action()
{
    return true;
}

bool ArveloMain::SettingsSpanish_Action()
{
    return true;
}
