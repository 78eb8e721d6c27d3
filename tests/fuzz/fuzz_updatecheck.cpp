// The update check's readers of outside data: the body of the server's
// reply (any status, any bytes, decoded as the connection decodes them) and
// the day of the last request from the settings file (any text, any today).

#include "app/UpdateCheck.h"

#include "fuzz/FuzzCheck.h"

#include <QDate>
#include <QDateTime>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

namespace {

// "digits.digits.digits", blanks and line ends around it aside.
bool isVersionText(const QString &body)
{
    const QString text = body.trimmed();
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty())
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
    }
    return true;
}

void checkReply(FuzzedDataProvider &data)
{
    const qint64 status = data.ConsumeBool() ? 200 : data.ConsumeIntegral<qint64>();
    const QString ownVersion = data.ConsumeBool() ? QStringLiteral("2.2.0 ")
                                                  : QString::fromStdString(data.ConsumeRandomLengthString(12));
    const std::string raw = data.ConsumeRandomLengthString(4096);
    const QString body = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    const UpdateCheck::Reply reply = UpdateCheck::evaluate(status, body, ownVersion);
    const QString detail = QStringLiteral("status %1, body %2, own \"%3\"")
                               .arg(status)
                               .arg(QString::fromLatin1(body.toUtf8().toHex(' ')), ownVersion);
    const bool success = status >= 200 && status <= 299;
    FUZZ_CHECK(UpdateCheck::isSuccessStatus(status) == success, detail);
    if (!success || !isVersionText(body)) {
        FUZZ_CHECK(reply == UpdateCheck::Reply::Ignored, detail);
        return;
    }
    const bool ours = body.trimmed() + QLatin1Char(' ') == ownVersion;
    FUZZ_CHECK(reply == (ours ? UpdateCheck::Reply::Latest : UpdateCheck::Reply::Other), detail);
}

void checkSchedule(FuzzedDataProvider &data)
{
    const QString lastCheck = QString::fromStdString(data.ConsumeRandomLengthString(16));
    // Any day a clock may show in the years a date of the file can name;
    // a clock ages away would only give months beyond what a date adds.
    const QDate today = QDate::fromJulianDay(
        data.ConsumeIntegralInRange(QDate(1, 1, 1).toJulianDay(), QDate(9999, 12, 31).toJulianDay()));
    const QDateTime now(today, QTime(12, 0), Qt::UTC);
    const std::optional<qint64> days = UpdateCheck::daysSince(lastCheck, now);
    const qint64 period = data.ConsumeIntegralInRange<qint64>(-1, UpdateCheck::kNeverDays + 1);
    const bool due = UpdateCheck::isDue(days, period);
    const QString detail = QStringLiteral("\"%1\" on %2").arg(lastCheck, today.toString(Qt::ISODate));
    const QDate last = QDate::fromString(lastCheck, QStringLiteral("yyyy-MM-dd"));
    FUZZ_CHECK(days.has_value() == (last.isValid() && today.isValid()), detail);
    if (!days) {
        FUZZ_CHECK(!due, detail);
        return;
    }
    // A count by 365.25 days a year and 30.5 a month stays close to the
    // calendar's own count, on the same side of zero.
    const qint64 calendar = last.daysTo(today);
    FUZZ_CHECK((*days > 0) == (calendar > 0) && (*days < 0) == (calendar < 0), detail);
    FUZZ_CHECK(std::abs(*days - calendar) <= std::abs(calendar) / 10 + 3, detail);
    FUZZ_CHECK(due == (period < UpdateCheck::kNeverDays && *days > period), detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    if (data.ConsumeBool())
        checkReply(data);
    else
        checkSchedule(data);
    return 0;
}
