#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The localised constants of the main window, each with its English text.
// Every text is looked up under "ArveloMain." and the constant's name.
namespace ArveloMainTexts {

// In declared order.
enum class Id {
    kStiffness,
    kForce,
    kStress,
    kSendMail,
    kGotoWebsite,
    kCalculate,
    kShortcutSpace,
    kSaveConfig,
    kLoadConfig,
    kSettings,
    kFullHelp,
    kCopyToClipboard,
    kWebsite,
    kHelp,
    kFile,
    kLanguage,
    kRotation,
    kDeflection,
    kLength,
    kThickness,
    kHeight,
    kMakeDocument,
    kDesign,
    kEspagnol,
    kWebAddress,
    kLoadExample,
    kLoadExampleToolTip,
    kClearInput,
    kInvalidFlexure,
    kDonate,
    kDonateAddress,
    kYouHaveTheLatestVersion,
    kNewVersionGoToTheDownloadPage,
    kCheck4Updates,
    kNever,
    kWeekly,
    kMonthly,
    kCheckNow,
    kUpdateCheck,
    kAbout,
    kVersion,
    kReleaseDate,
    kCopyright,
    kHomepage,
};

inline constexpr int kCount = static_cast<int>(Id::kHomepage) + 1;

struct Constant
{
    Id id;
    QString name;    // "kStiffness"
    QString english; // the text when no translation has one
};

// All constants in declared order.
std::span<const Constant> all();

// "ArveloMain.kStiffness": the key under which translations hold the text.
QString key(Id id);

QString english(Id id);

// The text in the language of code; an empty code is the default locale's
// language.
QString text(Id id, const QString &languageCode);

// The constant of a key such as "ArveloMain.kForce"; none for any other key.
std::optional<Id> fromKey(QStringView key);

} // namespace ArveloMainTexts
