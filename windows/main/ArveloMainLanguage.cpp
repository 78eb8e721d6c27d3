#include "windows/main/ArveloMain.h"

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "app/MySettings.h"
#include "app/Pictures.h"
#include "platform/Exceptions.h"
#include "platform/QtCatalogue.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/MainWindowControls.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>

// The interface language: relabelling the window and its menu bar, Qt's own
// texts, the help folder of the language, and the five language menu
// actions.
//
// Every text is looked up with the one code that SetLanguage reads at its
// start, so a window is never relabelled in two languages at once.

namespace {

using Text = QString (*)(const QString &languageCode);

void setLabel(QLabel *label, const QString &text)
{
    label->setText(MainWindowControls::labelText(text));
}

} // namespace

void ArveloMain::SetLanguage()
{
    try {
        const QString code = Language;
        QtCatalogue::use(code);
        SettingsLanguage()->setIcon(Pictures::flagOf(code));
        SetLanguageMenuItems(code);
        grpDimensions()->setTitle(kGrpDims(code));
        grpMaterial()->setTitle(kGrpMat(code));
        grpResults()->setTitle(kResults(code));
        grpStiffness()->setTitle(kStiffness(code));
        SetLanguageButtons(code);
        SetLanguageMaterialItems(code);
        setLabel(lblForce(), kForce(code));
        setLabel(lblStress(), kStress(code));
        setLabel(lblNonValidFlexure(), kInvalidFlexure(code));
        SetHtmlPath();
        cnvMail()->setToolTip(kSendMail(code));
        cnvWeb()->setToolTip(kGotoWebsite(code));
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.SetLanguage"), 0);
    }
}

// Each item is fetched, and its text set, before the next one: a failure
// leaves the items before it relabelled.
void ArveloMain::SetLanguageMenuItems(const QString &languageCode)
{
    struct MenuText
    {
        QAction *(ArveloMain::*item)() const;
        Text text;
    };
    static constexpr std::array<MenuText, 29> kMenuTexts{{
        {&ArveloMain::FileMenu, &ArveloMain::kFile},
        {&ArveloMain::FileSaveConfig, &ArveloMain::kSaveConfig},
        {&ArveloMain::FileLoadConfig, &ArveloMain::kLoadConfig},
        {&ArveloMain::FileQuit, &MyBaseWindow::kFileQuit},
        {&ArveloMain::EditMenu, &MyBaseWindow::kEdit},
        {&ArveloMain::MyEditCopy, &ArveloMain::kCopyToClipboard},
        {&ArveloMain::MakeDocument, &ArveloMain::kMakeDocument},
        {&ArveloMain::SettingsMenu, &ArveloMain::kSettings},
        {&ArveloMain::SettingsSaveAtExit, &MyBaseWindow::kSaveConfigAtExit},
        {&ArveloMain::SettingsMetric, &MyBaseWindow::kSIUnits},
        {&ArveloMain::SettingsImperial, &MyBaseWindow::kImperialUnits},
        {&ArveloMain::SettingsUpdateCheck, &ArveloMain::kUpdateCheck},
        {&ArveloMain::UpdateCheckMonthly, &ArveloMain::kMonthly},
        {&ArveloMain::UpdateCheckWeekly, &ArveloMain::kWeekly},
        {&ArveloMain::UpdateCheckNever, &ArveloMain::kNever},
        {&ArveloMain::UpdateCheckCheckNow, &ArveloMain::kCheckNow},
        {&ArveloMain::SettingsLanguage, &ArveloMain::kLanguage},
        {&ArveloMain::SettingsDutch, &MyBaseWindow::kDutch},
        {&ArveloMain::SettingsEnglish, &MyBaseWindow::kEnglish},
        {&ArveloMain::SettingsGerman, &MyBaseWindow::kGerman},
        {&ArveloMain::SettingsFrench, &MyBaseWindow::kFrench},
        {&ArveloMain::SettingsSpanish, &ArveloMain::kEspagnol},
        {&ArveloMain::HelpMenu, &ArveloMain::kHelp},
        {&ArveloMain::hlpQuickHelp, &MyBaseWindow::kQuickHelp},
        {&ArveloMain::hlpFullHelp, &ArveloMain::kFullHelp},
        {&ArveloMain::HelpWebsite, &ArveloMain::kWebsite},
        {&ArveloMain::HelpCheckforUpdate, &ArveloMain::kCheck4Updates},
        {&ArveloMain::HelpDonate, &ArveloMain::kDonate},
        {&ArveloMain::HelpAbout, &ArveloMain::kAbout},
    }};
    for (const MenuText &row : kMenuTexts)
        (this->*row.item)()->setText(row.text(languageCode));
}

void ArveloMain::SetLanguageButtons(const QString &languageCode)
{
    cmdMaterial()->setText(kMaterial(languageCode));
    cmdExit()->setText(kClose(languageCode));
    cmdCalculate()->setText(kCalculate(languageCode));
    cmdCalculate()->setToolTip(kShortcutSpace(languageCode));
    cmdLoadExample()->setText(kLoadExample(languageCode));
    cmdLoadExample()->setToolTip(kLoadExampleToolTip(languageCode));
    cmdClearAllInput()->setText(kClearInput(languageCode));
}

void ArveloMain::SetLanguageMaterialItems(const QString &languageCode)
{
    setLabel(lblEmod(), kYoungsMod(languageCode));
    setLabel(lblMaxS(), kMaxStress(languageCode));
    const QStringList headings{kName(languageCode), kCode(languageCode), kYoungs(languageCode),
                               kYield(languageCode)};
    lstMat()->setHeadings(headings.join(QLatin1Char('\t')));
}

// Dutch help for "nl", English for every other code.
void ArveloMain::SetHtmlPath()
{
    const bool dutch = requireObject(AllPrefs, "SetHtmlPath: settings")->Language == QLatin1String("nl");
    requireObject(ShowHlp.get(), "SetHtmlPath: help")->HtmlPath =
        AppHelpFolder() + (dutch ? QStringLiteral("NL") : QStringLiteral("EN")) + Globals::kSlash;
}

// The CHM viewer item and the separator before it have no use on this
// system: position 6 goes first, so that position 5 is still the separator.
void ArveloMain::RemoveLinuxMenuItem()
{
    auto *bar = requireObject(qobject_cast<MainMenuBar *>(menuBar()), "RemoveLinuxMenuItem: menu bar");
    bar->removeItemAt(SettingsMenu()->objectName(), 6);
    bar->removeItemAt(SettingsMenu()->objectName(), 5);
}

bool ArveloMain::SettingsDutch_Action()
{
    return ChooseLanguage(QStringLiteral("nl"));
}

bool ArveloMain::SettingsEnglish_Action()
{
    return ChooseLanguage(QStringLiteral("en"));
}

bool ArveloMain::SettingsGerman_Action()
{
    return ChooseLanguage(QStringLiteral("de"));
}

bool ArveloMain::SettingsFrench_Action()
{
    return ChooseLanguage(QStringLiteral("fr"));
}

bool ArveloMain::SettingsSpanish_Action()
{
    return ChooseLanguage(QStringLiteral("es"));
}

// Choosing the language already shown relabels all the same.
bool ArveloMain::ChooseLanguage(const QString &languageCode)
{
    Language = languageCode;
    requireObject(AllPrefs, "ChooseLanguage: settings")->Language = languageCode;
    SetLanguage();
    return true;
}
