#pragma once

#include <QLatin1String>

// Who makes Arvelo and where it lives on the web: the addresses the program
// opens, mails and asks for updates. All of them are reserved names
// (example.org, .invalid), to be replaced by the real ones of a release.
// The addresses that English texts also hold, as literals that a localised
// constant's text can be joined from (the list of keys reads them too).
#define ARVELO_MAKER_MAIL_ADDRESS "arvelo@example.org"
#define ARVELO_MAKER_WEB_HOST "www.example.org"
#define ARVELO_MAKER_WEB_ADDRESS "https://www.example.org/arvelo/"
#define ARVELO_MAKER_DONATE_ADDRESS "https://www.example.org/arvelo/donate/"

namespace Maker {

// Error reports and the Mail menu item go here.
inline constexpr QLatin1String kMailAddress(ARVELO_MAKER_MAIL_ADDRESS);
// The greeting of a mail: "Hi <first name>,".
inline constexpr QLatin1String kContactFirstName("Robin");
// Shown on the error report's mail button: "Mail example.org".
inline constexpr QLatin1String kWebDomain("example.org");
// The web host named in the main window's web icon tooltip.
inline constexpr QLatin1String kWebHost(ARVELO_MAKER_WEB_HOST);
// The About box's copyright line: "Copyright: <holder> <years>"; the
// document's: "Copyright (c) <years> <holder>".
inline constexpr QLatin1String kCopyrightHolder("Example Org");
inline constexpr QLatin1String kCopyrightYears("2019-2026");
// The footer line of the main window.
inline constexpr QLatin1String kFooterLine("Arvelo - a calculator for flexure hinges");

// The English defaults of the localised web and donation addresses.
inline constexpr QLatin1String kWebAddress(ARVELO_MAKER_WEB_ADDRESS);
inline constexpr QLatin1String kDonateAddress(ARVELO_MAKER_DONATE_ADDRESS);
// Where a new release is downloaded: one page for Dutch, one for the rest.
inline constexpr QLatin1String kDownloadPage("https://www.example.org/arvelo/download/");
inline constexpr QLatin1String kDownloadPageDutch("https://www.example.org/nl/arvelo/download/");

// The web server that answers the update check, and its release file.
inline constexpr QLatin1String kUpdateServer("https://update.arvelo.invalid");
inline constexpr QLatin1String kReleaseFileUrl("https://update.arvelo.invalid/Releases/ReleaseArvelo.txt");

} // namespace Maker
