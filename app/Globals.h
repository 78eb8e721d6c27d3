#pragma once

#include "platform/ErrorHook.h"
#include "platform/PathSeparator.h"

#include <QLatin1String>
#include <QString>

#include <exception>

class QTextEdit;

// Shared functions, above all the error report: the one way in which the
// program tells of a failure.
//
// Catching code reports through HandleException with its location ("Class.
// Method", or "Class.control.Event") and the position number it reached, and
// raises the same error again when the answer is false:
//
//     try { ... position = 20; ... }
//     catch (...) { Globals::reportOrRethrow(QStringLiteral("RWfiles.ReadFile"), position); }
//
// A slot or event handler, which has nobody to raise the error to, wraps its
// work in guard() instead:
//
//     connect(button, &QPushButton::clicked, this, [this] {
//         Globals::guard(QStringLiteral("ArveloMain.cmdCalculate.Pressed"), [&](qint64 &position) {
//             ...; position = 10; ...
//         });
//     });
//
// Everything here runs on the GUI thread.
namespace Globals {

// Writes the error report to the system log and shows it in a caution dialog
// that offers to mail it to the maker. The report, each line ended by "\n":
//     An exception of type <type> in:
//     '<location>' was caught.
//     <empty line>
//     OS version: <system version>
//     <main window title, empty when there is no main window>
//     Position: <position>
// When that fails, a caution dialog says "An unknown error occurred in"
// followed by the location. Answers true when either dialog was shown.
// When neither could be, the report goes to stderr and, if not there yet,
// to the log, and the answer is false. A failure while a report is being
// made (its own dialog failing, or an event handled while it waits) opens
// no dialog of its own: it goes to stderr and the log and answers false,
// so that the report in progress falls back to its own message.
bool HandleException(const std::exception_ptr &error, const QString &location, qint64 position) noexcept;
bool HandleException(const std::exception &error, const QString &location, qint64 position) noexcept;

// Inside a catch block: reports the exception being handled, and raises it
// again when HandleException answers false.
void reportOrRethrow(const QString &location, qint64 position);

// The event guard (ErrorHook::guard): the report it reaches is
// HandleException, which App installs in the hook.
using ErrorHook::guard;

// Lines 4 to 6 of the error report, each ended by "\n".
QString CreateSystemLogMessage(qint64 position);

// Opens a mail to the maker in the user's mail program:
//     mailto:<address>?subject=<App::LatestVersion()>&body=Hi <name>,
//     %0D%0A%0D%0A<body>%0D%0A%0D%0AKind Regards,%0D%0A
// The body goes in as given: a caller with text of its own writes its line
// ends "%0D%0A" and passes the rest through mailText(). Without a mail
// program the user is told the address (LinkOpener). A failure shows a
// plain message box and never reaches the caller.
void SendMail(const QString &body) noexcept;

// Text made safe for the query of a mail link: "%", "&", "#" and "+"
// percent-encoded, so that the link arrives whole.
QString mailText(const QString &text);

// The full name of an exception's type; empty when nothing is known of it.
QString Type(const std::exception &error);
QString Type(const std::exception_ptr &error);

// variable += amount; throws OutOfBoundsException rather than overflow.
void Add(qint64 &variable, qint64 amount);

// Whether an installed font family has exactly that name.
bool FontAvailable(const QString &name);

// Makes the first occurrence of text in the area bold, found without regard
// to letter case, for the length of text without its surrounding blanks.
// Throws NilObjectException when there is no area.
void toBold(const QString &text, QTextEdit *area);

// The separator of the paths the program builds.
inline constexpr QLatin1String kSlash = Paths::kSlash;

} // namespace Globals
