#include "windows/main/ArveloMain.h"

#include "app/App.h"
#include "app/Globals.h"
#include "app/MainWindowAccess.h"
#include "app/MySettings.h"
#include "app/SettingsFile.h"
#include "app/UpdateCheck.h"
#include "model/NumTextFieldWithUnit.h"
#include "model/theHinge.h"
#include "platform/Exceptions.h"
#include "platform/Machine.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/dialogs/FirstTimeWindow.h"
#include "windows/main/HeldInput.h"

#include <QAction>
#include <QSignalBlocker>

#include <array>
#include <cstddef>
#include <optional>

// Opening and closing the window: the companions, the settings applied when
// it opens and written when it closes, the first start, the materials list.
//
// The opening shows the saved input as it was saved: the input texts and
// the remembered material are set without their change handling, so a
// modulus typed over the material's own is not replaced by the list's.

namespace {

const QColor kDarkCalculate(191, 91, 22);


} // namespace

void ArveloMain::Event_Opening()
{
    MainWindowAccess::registerWindow(this);
    qint64 position = 0;
    try {
        RemoveLinuxMenuItem();
        SetDarkMode(this);
        if (Machine::current().darkMode())
            ControlColours::setBackground(cmdCalculate(), kDarkCalculate);
        bDoCalculations = false;
        setWindowTitle(App::LatestVersion());
        InitSettings();
        ApplySettings();
        position = 20;
        {
            // Only the remembered row is selected here, and quietly (see
            // above); the list's other signals serve sorting, which the
            // filling does not do.
            const QSignalBlocker quiet(lstMat());
            LoadMaterialsToListbox();
        }
        position = 30;
        show();
        bDoCalculations = true;
        ScheduledCheck4Update();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.Opening"), position);
    }
    // Whatever failed, the user gets a window to close, never a process
    // without one.
    if (!isVisible())
        show();
}

void ArveloMain::Event_Closing()
{
    SaveConfiguration();
}

void ArveloMain::InitSettings()
{
    qint64 position = 0;
    try {
        AllPrefs = &MySettings::getInstance();
        MsgBox = std::make_unique<MyMessageBox>();
        GatSchar = std::make_unique<theHinge>();
        RWfiles = std::make_unique<::RWfiles>();
        ShowHlp = std::make_unique<ShowHelp>();
        AllPrefs->Initialize();
        position = 10;
        if (AllPrefs->FirstStart)
            ShowFirstTimeWindow();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.InitSettings"), position);
    }
}

void ArveloMain::ShowFirstTimeWindow()
{
    setVisible(false);
    FirstTimeWindow::instance()->ShowModal();
    SetLanguage();
    ApplyUnitLabels();
}

void ArveloMain::ApplySettings()
{
    try {
        ApplyUserSettings();
        ApplyUnitLabels();
        ApplySavedInputValues();
        // The stored place as far as the screen lets it be; the stored
        // numbers change only when the settings are written next.
        const MySettings &settings = *requireObject(AllPrefs, "ApplySettings: settings");
        PlaceInSight(settings.WindowLeft, settings.WindowTop);
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.ApplySettings"), 0);
    }
}

void ArveloMain::ApplyUserSettings()
{
    MySettings &settings = *requireObject(AllPrefs, "ApplyUserSettings: settings");
    SettingsSaveAtExit()->setChecked(settings.SettingsSaveAtExit);
    isMetric = settings.Metric;
    SettingsMetric()->setChecked(isMetric);
    SettingsImperial()->setChecked(!isMetric);
    UpdCheckPeriod = settings.UpdateCheckPeriod;
    // Any other period marks nothing; the bar starts without marks.
    if (UpdCheckPeriod == UpdateCheck::kWeeklyDays)
        UpdateCheckWeekly()->setChecked(true);
    else if (UpdCheckPeriod == UpdateCheck::kMonthlyDays)
        UpdateCheckMonthly()->setChecked(true);
    else if (UpdCheckPeriod == UpdateCheck::kNeverDays)
        UpdateCheckNever()->setChecked(true);
    Language = settings.Language;
    SetLanguage();
    requireObject(MsgBox.get(), "ApplyUserSettings: message box")->Language = Language;
}

void ArveloMain::ApplySavedInputValues()
{
    using Input = HingeInputTable::Input;
    static constexpr std::array kOpeningOrder{Input::D1,     Input::D2,        Input::dZ,   Input::Height,
                                              Input::Length, Input::Thickness, Input::Emod, Input::MaxStress};
    const MySettings &settings = *requireObject(AllPrefs, "ApplySavedInputValues: settings");
    for (const Input input : kOpeningOrder) {
        NumTextField *field = inputField(input);
        const QSignalBlocker quiet(field);
        field->setText(USnum2LocaleNumString(settings.*HingeInputTable::entry(input).setting));
    }
}

void ArveloMain::LoadMaterialsToListbox()
{
    qint64 position = 0;
    try {
        MatData.clear();
        MatData = GetMaterials();
        position = 10;
        MyDesktopListBox *list = lstMat();
        FillMatlist(list);
        RightAlignMatListbox(list, {2, 3});
        position = 20;
        const qint64 remembered = requireObject(AllPrefs, "LoadMaterialsToListbox: settings")->SelectedMaterial;
        // A row the list no longer holds (it became shorter, or a hand edit)
        // is no row: nothing the user could act on.
        list->setSelectedRow(remembered >= 0 && remembered < list->rowCount() ? remembered : -1);
        list->setFocus();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.LoadMaterialsToListbox"), position);
    }
}

void ArveloMain::ReloadMaterialsSelecting(const QStringList &material)
{
    MatData.clear();
    MatData = GetMaterials();
    MyDesktopListBox *list = lstMat();
    FillMatlist(list);
    RightAlignMatListbox(list, {2, 3});
    qint64 found = -1;
    for (qint64 row = 0; material.size() == 2 && row < list->rowCount() && found < 0; ++row) {
        if (list->cellText(row, 0) == material.at(0) && list->cellText(row, 1) == material.at(1))
            found = row;
    }
    // The fill selects nothing; a row found is thus a change of selection,
    // which copies its values.
    list->setSelectedRow(found);
    list->setFocus();
}

QString ArveloMain::NewSettingsData()
{
    std::optional<HeldInput> held;
    try {
        MySettings &settings = *requireObject(AllPrefs, "NewSettingsData: settings");
        held.emplace(settings);
        settings.FirstStart = false;
        if (settings.SettingsSaveAtExit)
            SetInputAsAllPrefs();
        settings.WindowLeft = Left();
        settings.WindowTop = Top();
        settings.UpdateSettings();
        return settings.formattedText();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.NewSettingsData"), 0);
    }
    if (!held)
        return QString();
    // Closing never loses settings: everything else as it stands now, and
    // the input as the settings held it before this closing.
    MySettings &settings = *AllPrefs;
    held->restore(settings);
    settings.FirstStart = false;
    settings.WindowLeft = Left();
    settings.WindowTop = Top();
    settings.UpdateSettingsKeepingInput();
    return settings.formattedText();
}

void ArveloMain::SaveConfiguration()
{
    try {
        // Settings never loaded (the opening failed before) must not
        // replace the file with the built-in values.
        if (!AllPrefs)
            return;
        const QString text = NewSettingsData();
        // An empty settings file would read as a first start.
        if (text.isEmpty())
            return;
        SettingsFile::save(*requireObject(RWfiles.get(), "SaveConfiguration: file writer"), text);
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.SaveConfiguration"), 0);
    }
}

void ArveloMain::SetInputAsAllPrefs()
{
    using Input = HingeInputTable::Input;
    static constexpr std::array kStoringOrder{Input::Emod,   Input::MaxStress, Input::D1,     Input::D2,
                                              Input::dZ,     Input::Height,    Input::Length, Input::Thickness};
    MySettings &settings = *requireObject(AllPrefs, "SetInputAsAllPrefs: settings");
    // The material's place in the file, which is where the list shows it
    // when it is filled again, whatever order the user sorted it into.
    MyDesktopListBox *list = lstMat();
    settings.SelectedMaterial = list->addedPosition(list->selectedRow());
    for (const Input input : kStoringOrder)
        settings.*HingeInputTable::entry(input).setting = inputField(input)->text();
}
