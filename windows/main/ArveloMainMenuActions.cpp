#include "windows/main/ArveloMain.h"

#include "app/AboutText.h"
#include "app/App.h"
#include "app/Globals.h"
#include "app/LinkOpener.h"
#include "app/MySettings.h"
#include "app/ShowHelp.h"
#include "app/UpdateCheck.h"
#include "platform/Exceptions.h"
#include "windows/dialogs/QuickHelp.h"
#include "windows/dialogs/RtfTextWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include <array>

// The menu actions of the Help menu, of the Settings items Save on Exit,
// CHM Viewer Installed and the update period, of the Edit menu and of the
// hinge files (bound by AddMenuHandlers). The unit and language actions
// stand with the units and the languages.
//
// The Settings items keep their marks and the settings object in step; the
// file takes them when the window closes.

namespace {

// The three update periods act as one choice: the chosen item alone carries
// the mark, the others are cleared in the menu's order.
void markOnly(QAction *chosen, const std::array<QAction *, 3> &periods)
{
    chosen->setChecked(true);
    for (QAction *item : periods) {
        if (item != chosen)
            item->setChecked(false);
    }
}

// The mark of the item turned over; the new mark.
bool toggled(QAction *item)
{
    item->setChecked(!item->isChecked());
    return item->isChecked();
}

} // namespace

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
    requireObject(ShowHlp.get(), "hlpFullHelp_Action: help")->Show();
    return true;
}

bool ArveloMain::MyEditCopy_Action()
{
    QGuiApplication::clipboard()->setText(Design4DocText());
    return true;
}

bool ArveloMain::FileSaveConfig_Action()
{
    SaveFlexure();
    return true;
}

bool ArveloMain::FileLoadConfig_Action()
{
    LoadFlexure();
    return true;
}

bool ArveloMain::SettingsSaveAtExit_Action()
{
    const bool saveAtExit = toggled(SettingsSaveAtExit());
    requireObject(AllPrefs, "SettingsSaveAtExit_Action: settings")->SettingsSaveAtExit = saveAtExit;
    return true;
}

bool ArveloMain::HelpWebsite_Action()
{
    LinkOpener::open(QUrl(kWebAddress(Language)));
    return true;
}

bool ArveloMain::HelpMail_Action()
{
    Globals::SendMail(QString());
    return true;
}

bool ArveloMain::MakeDocument_Action()
{
    // Modal, so that the input and results cannot change while the document
    // of them is open.
    RtfTextWindow::instance([this] { return Design4DocText(); })->ShowModal();
    return true;
}

bool ArveloMain::SettingsCHMViewerInstalled_Action()
{
    const bool present = toggled(SettingsCHMViewerInstalled());
    requireObject(AllPrefs, "SettingsCHMViewerInstalled_Action: settings")->CHMviewerPresent = present;
    return true;
}

bool ArveloMain::HelpDonate_Action()
{
    LinkOpener::open(QUrl(kDonateAddress(Language)));
    return true;
}

bool ArveloMain::HelpCheckforUpdate_Action()
{
    // Asked for: an up-to-date answer is told too, here and for every later
    // reply of this run.
    ManualCheckNow = true;
    CheckVersion();
    return true;
}

bool ArveloMain::HelpAbout_Action()
{
    const QString language = Language;
    AboutText::Texts texts;
    texts.versionLabel = kVersion(language);
    texts.version = App::sVersion();
    texts.releaseDateLabel = kReleaseDate(language);
    texts.buildDate = App::BuildDateTime().date();
    texts.copyrightLabel = kCopyright(language);
    texts.homepageLabel = kHomepage(language);
    texts.webAddress = kWebAddress(language);
    requireObject(MsgBox.get(), "HelpAbout_Action: message box")
        ->ShowMsg(AboutText::compose(texts), QStringLiteral("NoteIcon"), QStringLiteral("OK"));
    return true;
}

bool ArveloMain::UpdateCheckWeekly_Action()
{
    UpdCheckPeriod = UpdateCheck::kWeeklyDays;
    markOnly(UpdateCheckWeekly(), {UpdateCheckWeekly(), UpdateCheckMonthly(), UpdateCheckNever()});
    requireObject(AllPrefs, "UpdateCheckWeekly_Action: settings")->UpdateCheckPeriod = UpdateCheck::kWeeklyDays;
    return true;
}

bool ArveloMain::UpdateCheckMonthly_Action()
{
    UpdCheckPeriod = UpdateCheck::kMonthlyDays;
    markOnly(UpdateCheckMonthly(), {UpdateCheckWeekly(), UpdateCheckMonthly(), UpdateCheckNever()});
    requireObject(AllPrefs, "UpdateCheckMonthly_Action: settings")->UpdateCheckPeriod = UpdateCheck::kMonthlyDays;
    return true;
}

bool ArveloMain::UpdateCheckNever_Action()
{
    UpdCheckPeriod = UpdateCheck::kNeverDays;
    markOnly(UpdateCheckNever(), {UpdateCheckWeekly(), UpdateCheckMonthly(), UpdateCheckNever()});
    requireObject(AllPrefs, "UpdateCheckNever_Action: settings")->UpdateCheckPeriod = UpdateCheck::kNeverDays;
    return true;
}

bool ArveloMain::UpdateCheckCheckNow_Action()
{
    return HelpCheckforUpdate_Action();
}
