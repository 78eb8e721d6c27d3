#include "windows/main/ArveloMain.h"

#include "app/App.h"
#include "app/Globals.h"
#include "app/MainWindowAccess.h"
#include "app/MySettings.h"
#include "model/theHinge.h"

// Opening and closing the window: the companions, the settings applied when
// it opens and written when it closes, the first start, the materials list.
//
// For now the opening only makes the companions, loads the settings and
// shows the window, and the closing writes the settings back.

void ArveloMain::Event_Opening()
{
    MainWindowAccess::registerWindow(this);
    Globals::guard(QStringLiteral("ArveloMain.Opening"), [this](qint64 &) {
        setWindowTitle(App::LatestVersion());
        InitSettings();
    });
    show();
}

void ArveloMain::Event_Closing()
{
    SaveConfiguration();
}

void ArveloMain::InitSettings()
{
    AllPrefs = &MySettings::getInstance();
    MsgBox = std::make_unique<MyMessageBox>();
    GatSchar = std::make_unique<theHinge>();
    RWfiles = std::make_unique<::RWfiles>();
    ShowHlp = std::make_unique<ShowHelp>();
    AllPrefs->Initialize();
}

void ArveloMain::ShowFirstTimeWindow()
{
}

void ArveloMain::ApplySettings()
{
}

void ArveloMain::ApplyUserSettings()
{
}

void ArveloMain::ApplySavedInputValues()
{
}

void ArveloMain::LoadMaterialsToListbox()
{
}

QString ArveloMain::NewSettingsData()
{
    MySettings &settings = AllPrefs ? *AllPrefs : MySettings::getInstance();
    settings.UpdateSettings();
    return settings.formattedText();
}

void ArveloMain::SaveConfiguration()
{
    Globals::guard(QStringLiteral("ArveloMain.SaveConfiguration"), [this](qint64 &) {
        const QString text = NewSettingsData();
        // The opening may have failed before it made the window's writer.
        ::RWfiles spare;
        (RWfiles ? *RWfiles : spare).SaveFile(text, MySettings::kFileName);
    });
}

void ArveloMain::SetInputAsAllPrefs()
{
}
