/*
 * Builds, on first use, one table row per main-window constant with its Id, its name and its
 * English text, and answers every lookup from that single table. An id finds its row by its value,
 * key joins the "ArveloMain." prefix to the row's name, and text passes that key and the English
 * text to Localised::text for the requested language. fromKey works the other way: it strips the
 * prefix and searches the names.
 */
#include "windows/main/ArveloMainTexts.h"

#include "app/MakerConstants.h"
#include "platform/Localised.h"

#include <array>

namespace ArveloMainTexts {
namespace {

// The English texts are the program's own, typos and trailing blanks
// included; translators key on them.
std::array<Constant, kCount> makeTable()
{
    // The name becomes the second half of the translation key, so it must be spelled exactly like
    // the enum value that translations are filed under.
    const auto c = [](Id id, const char *name, const QString &english) {
        return Constant{id, QString::fromLatin1(name), english};
    };
    // The text is read as UTF-8, so any non-ASCII characters in the English texts or in the maker
    // constants survive.
    const auto u = [](const char *text) { return QString::fromUtf8(text); };
    // The host is built once here because kGotoWebsite uses it.
    const QString webHost = u(Maker::kWebHost.data());
    // There is one row per Id, in the enum's order, because entry finds a row by the Id's numeric
    // value: kStiffness is row 0 and kHomepage is row kCount - 1.
    return {{
        c(Id::kStiffness, "kStiffness", u("Stiffness")),
        c(Id::kForce, "kForce", u("Force")),
        c(Id::kStress, "kStress", u("Stress")),
        c(Id::kSendMail, "kSendMail",
          u("Send a mail to ") + u(Maker::kMailAddress.data()) + u(", using your own email program")),
        c(Id::kGotoWebsite, "kGotoWebsite", u("Visit the website ") + webHost),
        c(Id::kCalculate, "kCalculate", u("Calculate")),
        c(Id::kShortcutSpace, "kShortcutSpace", u("Shortcut: spacebar")),
        c(Id::kSaveConfig, "kSaveConfig", u("Save Flexure Hinge ...")),
        c(Id::kLoadConfig, "kLoadConfig", u("Load Flexure Hinge ...")),
        c(Id::kSettings, "kSettings", u("Settings")),
        c(Id::kFullHelp, "kFullHelp", u("&Full Help")),
        c(Id::kCopyToClipboard, "kCopyToClipboard", u("&Copy to Clipboard")),
        c(Id::kWebsite, "kWebsite", u("Website ...")),
        c(Id::kHelp, "kHelp", u("Help")),
        c(Id::kFile, "kFile", u("File")),
        c(Id::kLanguage, "kLanguage", u("Language")),
        c(Id::kRotation, "kRotation", u("Rotation")),
        c(Id::kDeflection, "kDeflection", u("Deflection")),
        c(Id::kLength, "kLength", u("Length")),
        c(Id::kThickness, "kThickness", u("Thickness")),
        c(Id::kHeight, "kHeight", u("Height")),
        c(Id::kMakeDocument, "kMakeDocument", u("Make Document ...")),
        c(Id::kDesign, "kDesign", u("Design: ")),
        c(Id::kEspagnol, "kEspagnol", u("Espagnol")),
        c(Id::kWebAddress, "kWebAddress", u(Maker::kWebAddress.data())),
        c(Id::kLoadExample, "kLoadExample", u("Load Example")),
        c(Id::kLoadExampleToolTip, "kLoadExampleToolTip", u("Load an example to see how it works")),
        c(Id::kClearInput, "kClearInput", u("Clear Input")),
        // One carriage return, no line feed: whoever shows it must make it
        // a line break.
        c(Id::kInvalidFlexure, "kInvalidFlexure", u("Only valid if:\r0 < h/D < 0.5")),
        c(Id::kDonate, "kDonate", u("Donate ...")),
        c(Id::kDonateAddress, "kDonateAddress", u(Maker::kDonateAddress.data())),
        c(Id::kYouHaveTheLatestVersion, "kYouHaveTheLatestVersion", u("You have the latest release ")),
        c(Id::kNewVersionGoToTheDownloadPage, "kNewVersionGoToTheDownloadPage",
          u("There is a new version availabale. Go to the download page?")),
        c(Id::kCheck4Updates, "kCheck4Updates", u("Check for Updates ...")),
        c(Id::kNever, "kNever", u("Never")),
        c(Id::kWeekly, "kWeekly", u("Weekly")),
        c(Id::kMonthly, "kMonthly", u("Monthly")),
        c(Id::kCheckNow, "kCheckNow", u("Check now")),
        c(Id::kUpdateCheck, "kUpdateCheck", u("Update Check")),
        c(Id::kAbout, "kAbout", u("About Arvelo...")),
        c(Id::kVersion, "kVersion", u("Version : ")),
        c(Id::kReleaseDate, "kReleaseDate", u("Release Date: ")),
        c(Id::kCopyright, "kCopyright", u("Copyright: ")),
        c(Id::kHomepage, "kHomepage", u("Homepage: ")),
    }};
}

const std::array<Constant, kCount> &table()
{
    // This function-local static is built on the first call and then shared, so the span from
    // all() and the references from entry stay valid for the rest of the program.
    static const std::array<Constant, kCount> constants = makeTable();
    return constants;
}

// at() throws std::out_of_range for a value outside 0 to kCount - 1 instead of reading past the
// table.
const Constant &entry(Id id)
{
    // The table is in declared order, so an id is its own row.
    return table().at(static_cast<std::size_t>(id));
}

const QString &prefix()
{
    // The string is static so that a reference to it can be returned.
    static const QString text = QStringLiteral("ArveloMain.");
    return text;
}

} // namespace

std::span<const Constant> all()
{
    // The span views the static table; nothing is copied.
    return table();
}

QString key(Id id)
{
    // For example, Id::kForce gives "ArveloMain.kForce".
    return prefix() + entry(id).name;
}

QString english(Id id)
{
    return entry(id).english;
}

QString text(Id id, const QString &languageCode)
{
    // The English text goes along as the fallback for a language that has no translation.
    return Localised::text(key(id), english(id), languageCode);
}

std::optional<Id> fromKey(QStringView key)
{
    // Any key outside the main window's prefix is turned away before the scan.
    if (!key.startsWith(prefix()))
        return std::nullopt;
    // For example, "ArveloMain.kForce" leaves "kForce", which is then compared with each name in
    // turn.
    const QStringView name = key.mid(prefix().size());
    for (const Constant &constant : table()) {
        if (constant.name == name)
            return constant.id;
    }
    // A key that is only the prefix, or that carries an unknown name, ends up here.
    return std::nullopt;
}

} // namespace ArveloMainTexts
