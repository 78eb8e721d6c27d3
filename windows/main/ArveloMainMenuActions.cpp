#include "windows/main/ArveloMain.h"

#include "windows/dialogs/QuickHelp.h"

// The menu actions of the Help menu, of the Settings items Save on Exit,
// CHM Viewer Installed and the update period, of the Edit menu and of the
// hinge files (bound by AddMenuHandlers). The unit and language actions
// stand with the units and the languages.

bool ArveloMain::hlpQuickHelp_Action()
{
    // Beside the main window, without an owner and not modal; asked again,
    // the open one comes to the front as it is.
    QuickHelp *help = QuickHelp::instance();
    help->show();
    help->raise();
    help->activateWindow();
    return true;
}

bool ArveloMain::hlpFullHelp_Action()
{
    return true;
}

bool ArveloMain::MyEditCopy_Action()
{
    return true;
}

bool ArveloMain::FileSaveConfig_Action()
{
    return true;
}

bool ArveloMain::FileLoadConfig_Action()
{
    return true;
}

bool ArveloMain::SettingsSaveAtExit_Action()
{
    return true;
}

bool ArveloMain::HelpWebsite_Action()
{
    return true;
}

bool ArveloMain::HelpMail_Action()
{
    return true;
}

bool ArveloMain::MakeDocument_Action()
{
    return true;
}

bool ArveloMain::SettingsCHMViewerInstalled_Action()
{
    return true;
}

bool ArveloMain::HelpDonate_Action()
{
    return true;
}

bool ArveloMain::HelpCheckforUpdate_Action()
{
    return true;
}

bool ArveloMain::HelpAbout_Action()
{
    return true;
}

bool ArveloMain::UpdateCheckWeekly_Action()
{
    return true;
}

bool ArveloMain::UpdateCheckMonthly_Action()
{
    return true;
}

bool ArveloMain::UpdateCheckNever_Action()
{
    return true;
}

bool ArveloMain::UpdateCheckCheckNow_Action()
{
    return true;
}
