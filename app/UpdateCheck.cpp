/*
 * Turns the stored day of the last request into a signed day count and reads a server reply as one
 * of three answers. daysSince relies on intervalForward, which always runs from the earlier day to
 * the later; daysSince swaps the days and negates the count itself. evaluate checks the status
 * first and passes only a success body to evaluateBody.
 */
#include "app/UpdateCheck.h"

#include "app/MakerConstants.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int kMonthsPerYear = 12;
constexpr double kDaysPerYear = 365.25;
constexpr double kDaysPerMonth = 30.5;

struct CalendarInterval
{
    qint64 years = 0;
    qint64 months = 0;
    qint64 days = 0;
};

// From `from` forward to `to`, which is not before it: the most whole
// months that fit, then the days left. A month added to the 31st ends on
// the last day of a shorter month.
CalendarInterval intervalForward(const QDate &from, const QDate &to)
{
    // Counting by year and month alone overshoots by one month when the day of `to` comes before
    // that of `from`; the check below takes that month back.
    qint64 months = qint64(to.year() - from.year()) * kMonthsPerYear + (to.month() - from.month());
    if (months > 0 && from.addMonths(int(months)) > to)
        --months;
    const qint64 days = from.addMonths(int(months)).daysTo(to);
    return {months / kMonthsPerYear, months % kMonthsPerYear, days};
}

} // namespace

namespace UpdateCheck {

std::optional<qint64> daysSince(const QString &lastCheck, const QDateTime &now)
{
    const QDate last = QDate::fromString(lastCheck, QStringLiteral("yyyy-MM-dd"));
    const QDate today = now.date();
    if (!last.isValid() || !today.isValid())
        return std::nullopt;
    const bool ahead = last > today;
    // Example: 14 months and 3 days give 1 year, 2 months and 3 days, so 365.25 + 61 + 3 = 429.25,
    // which rounds to 429.
    const CalendarInterval interval = ahead ? intervalForward(today, last) : intervalForward(last, today);
    const double a = double(interval.years) * kDaysPerYear;
    const double b = double(interval.months) * kDaysPerMonth + a;
    const double d = double(interval.days) + b;
    const auto n = static_cast<qint64>(std::round(d));
    return ahead ? -n : n;
}

bool isDue(std::optional<qint64> daysSinceLastCheck, qint64 periodDays)
{
    // With period 7, seven days are not yet due and eight are.
    if (!daysSinceLastCheck || periodDays >= kNeverDays)
        return false;
    return *daysSinceLastCheck > periodDays;
}

bool isSuccessStatus(qint64 httpStatus)
{
    return httpStatus >= 200 && httpStatus <= 299;
}

Reply evaluateBody(const QString &content, const QString &ownVersion)
{
    static const QRegularExpression versionText(QStringLiteral("\\A[0-9]+\\.[0-9]+\\.[0-9]+\\z"));
    const QString version = content.trimmed();
    if (!versionText.match(version).hasMatch())
        return Reply::Ignored;
    // The trimmed body gains one blank before the comparison, so it equals ownVersion only when
    // that ends in exactly one blank.
    return version + QLatin1Char(' ') == ownVersion ? Reply::Latest : Reply::Other;
}

Reply evaluate(qint64 httpStatus, const QString &content, const QString &ownVersion)
{
    return isSuccessStatus(httpStatus) ? evaluateBody(content, ownVersion) : Reply::Ignored;
}

QString downloadPage(const QString &languageCode)
{
    // Only the exact code "nl" picks the Dutch page; any other text, a longer Dutch code included,
    // gets the English one.
    return languageCode == QLatin1String("nl") ? QString(Maker::kDownloadPageDutch) : QString(Maker::kDownloadPage);
}

} // namespace UpdateCheck
