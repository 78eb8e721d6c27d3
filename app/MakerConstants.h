#pragma once

#include <QLatin1String>

// Who makes Arvelo and where it lives on the web: the addresses the program
// opens, mails and asks for updates. All of them are reserved names
// (example.org, .invalid), to be replaced by the real ones of a release.
namespace Maker {

// Error reports and the Mail menu item go here.
inline constexpr QLatin1String kMailAddress("arvelo@example.org");
// The greeting of a mail: "Hi <first name>,".
inline constexpr QLatin1String kContactFirstName("Robin");
// Shown on the error report's mail button: "Mail example.org".
inline constexpr QLatin1String kWebDomain("example.org");
// The web host named in the main window's web icon tooltip.
inline constexpr QLatin1String kWebHost("www.example.org");
// The About box's copyright line: "Copyright: <holder> <years>".
inline constexpr QLatin1String kCopyrightHolder("Example Org");
inline constexpr QLatin1String kCopyrightYears("2019-2026");
// The footer line of the main window.
inline constexpr QLatin1String kFooterLine("Arvelo - a calculator for flexure hinges");

// The English defaults of the localised web and donation addresses.
inline constexpr QLatin1String kWebAddress("https://www.example.org/arvelo/");
inline constexpr QLatin1String kDonateAddress("https://www.example.org/arvelo/donate/");
// Where a new release is downloaded: one page for Dutch, one for the rest.
inline constexpr QLatin1String kDownloadPage("https://www.example.org/arvelo/download/");
inline constexpr QLatin1String kDownloadPageDutch("https://www.example.org/nl/arvelo/download/");

// The web server that answers the update check, and its release file.
inline constexpr QLatin1String kUpdateServer("https://update.arvelo.invalid");
inline constexpr QLatin1String kReleaseFileUrl("https://update.arvelo.invalid/Releases/ReleaseArvelo.txt");

} // namespace Maker
