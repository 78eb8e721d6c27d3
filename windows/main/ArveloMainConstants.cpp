/*
 * Gives ArveloMain one text function for each name in the list below, each built by the macro.
 * Each function takes a language code and returns what ArveloMainTexts::text finds for the
 * enumerator of the same name. The window's labels, buttons, menu items and document get their
 * wording through these functions, passing the language code they are to show.
 */
#include "windows/main/ArveloMain.h"

#include "windows/main/ArveloMainTexts.h"

// Each text is looked up as "ArveloMain.<name>"; the English texts stand in
// ArveloMainTexts.cpp.
#define ARVELO_MAIN_TEXT(Name)                                          \
    QString ArveloMain::Name(const QString &languageCode)              \
    {                                                                  \
        return ArveloMainTexts::text(ArveloMainTexts::Id::Name, languageCode); \
    }

// Each name must be both an ArveloMainTexts::Id enumerator and a static member declared in
// ArveloMain, because the macro only defines the body. It is undefined after the last name, so no
// later code in this file can use it.
ARVELO_MAIN_TEXT(kStiffness)
ARVELO_MAIN_TEXT(kForce)
ARVELO_MAIN_TEXT(kStress)
ARVELO_MAIN_TEXT(kSendMail)
ARVELO_MAIN_TEXT(kGotoWebsite)
ARVELO_MAIN_TEXT(kCalculate)
ARVELO_MAIN_TEXT(kShortcutSpace)
ARVELO_MAIN_TEXT(kSaveConfig)
ARVELO_MAIN_TEXT(kLoadConfig)
ARVELO_MAIN_TEXT(kSettings)
ARVELO_MAIN_TEXT(kFullHelp)
ARVELO_MAIN_TEXT(kCopyToClipboard)
ARVELO_MAIN_TEXT(kWebsite)
ARVELO_MAIN_TEXT(kHelp)
ARVELO_MAIN_TEXT(kFile)
ARVELO_MAIN_TEXT(kLanguage)
ARVELO_MAIN_TEXT(kRotation)
ARVELO_MAIN_TEXT(kDeflection)
ARVELO_MAIN_TEXT(kLength)
ARVELO_MAIN_TEXT(kThickness)
ARVELO_MAIN_TEXT(kHeight)
ARVELO_MAIN_TEXT(kMakeDocument)
ARVELO_MAIN_TEXT(kDesign)
ARVELO_MAIN_TEXT(kEspagnol)
ARVELO_MAIN_TEXT(kWebAddress)
ARVELO_MAIN_TEXT(kLoadExample)
ARVELO_MAIN_TEXT(kLoadExampleToolTip)
ARVELO_MAIN_TEXT(kClearInput)
ARVELO_MAIN_TEXT(kInvalidFlexure)
ARVELO_MAIN_TEXT(kDonate)
ARVELO_MAIN_TEXT(kDonateAddress)
ARVELO_MAIN_TEXT(kYouHaveTheLatestVersion)
ARVELO_MAIN_TEXT(kNewVersionGoToTheDownloadPage)
ARVELO_MAIN_TEXT(kCheck4Updates)
ARVELO_MAIN_TEXT(kNever)
ARVELO_MAIN_TEXT(kWeekly)
ARVELO_MAIN_TEXT(kMonthly)
ARVELO_MAIN_TEXT(kCheckNow)
ARVELO_MAIN_TEXT(kUpdateCheck)
ARVELO_MAIN_TEXT(kAbout)
ARVELO_MAIN_TEXT(kVersion)
ARVELO_MAIN_TEXT(kReleaseDate)
ARVELO_MAIN_TEXT(kCopyright)
ARVELO_MAIN_TEXT(kHomepage)

#undef ARVELO_MAIN_TEXT
