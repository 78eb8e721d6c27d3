#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The decisions of the update check, apart from the window that asks the
// server and shows the answer: whether a scheduled request is due, what a
// reply of the server means, and where a new release is downloaded.
namespace UpdateCheck {

// Update periods in days, as the menu sets them and the settings keep them.
inline constexpr qint64 kWeeklyDays = 7;
inline constexpr qint64 kMonthlyDays = 30;
// No scheduled request at all, however long ago the last one was.
inline constexpr qint64 kNeverDays = 99999;

// The days from the day of the last request (year-month-day text) to now,
// as the schedule counts them: the calendar interval in whole years Y,
// months M and days D gives Y x 365.25 + M x 30.5 + D, rounded half away
// from zero, so that one calendar month counts 31 days. The time of day
// plays no part. Negative when the last request lies ahead (the clock was
// set back). None when the text is no date.
std::optional<qint64> daysSince(const QString &lastCheck, const QDateTime &now);

// Whether a scheduled request is due: more days than the period have
// passed. Never for the period kNeverDays (or longer), nor when the day of
// the last request is unknown.
bool isDue(std::optional<qint64> daysSinceLastCheck, qint64 periodDays);

enum class Reply {
    Ignored, // no release file: an error status, an error page, a portal's page
    Latest,  // the version of the running program
    Other,   // another release, older or newer
};

// Whether the HTTP status is one of success (2xx): only then does the body
// come from the release file.
bool isSuccessStatus(qint64 httpStatus);

// What the body of a successful reply means for the running version
// ownVersion (App::sVersion, "2.2.0 " with its trailing blank). The body,
// without blanks and line ends around it, must be a version text: digits, a
// point, digits, a point, digits, nothing else. Any version other than our
// own is Other, an older one included.
Reply evaluateBody(const QString &content, const QString &ownVersion);

// What a reply means: Ignored unless the status is one of success, else as
// its body.
Reply evaluate(qint64 httpStatus, const QString &content, const QString &ownVersion);

// The download page: the Dutch one for "nl", the English one for any other
// language.
QString downloadPage(const QString &languageCode);

} // namespace UpdateCheck
