/*
 * Generates, through one macro, the bodies of the localised text functions that MyBaseWindow
 * declares, each handing Localised::text a key, an English text and the caller's language code.
 */
#include "windows/base/MyBaseWindow.h"

#include "platform/Localised.h"

// Each text is looked up as "MyBaseWindow.<name>", English beside it.
#define ARVELO_BASE_TEXT(Name, English)                                                               \
    QString MyBaseWindow::Name(const QString &languageCode)                                          \
    {                                                                                                \
        return Localised::text(QStringLiteral("MyBaseWindow." #Name), QString::fromUtf8(English), languageCode); \
    }

// The key is built by stringizing the function's name, so renaming a function here also changes
// the key it is looked up by. The English is read as UTF-8, so "Français" keeps its accented
// letter.
ARVELO_BASE_TEXT(kGrpMat, "Material properties")
ARVELO_BASE_TEXT(kYoungsMod, "Young's Modulus")
ARVELO_BASE_TEXT(kName, "Name")
ARVELO_BASE_TEXT(kCode, "Code")
ARVELO_BASE_TEXT(kMaxStress, "Max. Stress")
ARVELO_BASE_TEXT(kClose, "Close")
ARVELO_BASE_TEXT(kYoungs, "Young's M.")
ARVELO_BASE_TEXT(kYield, "Yield S.")
ARVELO_BASE_TEXT(kGerman, "Deutsch")
ARVELO_BASE_TEXT(kFrench, "Français")
ARVELO_BASE_TEXT(kEnglish, "English")
ARVELO_BASE_TEXT(kDutch, "Nederlands")
ARVELO_BASE_TEXT(kImperialUnits, "Imperial Units")
ARVELO_BASE_TEXT(kFileQuit, "&Exit")
ARVELO_BASE_TEXT(kEdit, "Edit")
ARVELO_BASE_TEXT(kSaveConfigAtExit, "Save Configuration at Exit")
ARVELO_BASE_TEXT(kSIUnits, "SI Units")
ARVELO_BASE_TEXT(kCancel, "Cancel")
ARVELO_BASE_TEXT(kMaterial, "Material")
ARVELO_BASE_TEXT(kGrpDims, "Input")
ARVELO_BASE_TEXT(kNothingSaved, "Nothing saved.")
ARVELO_BASE_TEXT(kQuickHelp, "Quick Help")
ARVELO_BASE_TEXT(kResults, "Results")

#undef ARVELO_BASE_TEXT
