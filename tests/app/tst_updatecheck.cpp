/*
 * Table-driven checks of the update check's pure parts. They cover how many days have passed since
 * a stored last-check text and whether that count is due for a period. They also cover how a
 * server reply is classified against the program's own version, and which download page a language
 * code selects. Every case measures from the fixed moment kNow rather than the clock, so no result
 * depends on when the test runs.
 */
#include "app/MakerConstants.h"
#include "app/UpdateCheck.h"

#include <QtTest>

#include <optional>

using Days = std::optional<qint64>;

// Registering these types lets QTest::addColumn and QFETCH carry them as row data.
Q_DECLARE_METATYPE(Days)
Q_DECLARE_METATYPE(UpdateCheck::Reply)

namespace {

const QString kOwnVersion = QStringLiteral("2.2.0 ");
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 30, 0));

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected counts add whole years as 365.25 days, whole calendar months as 30.5 days and the
    // remaining days one by one, then round half up. One year back gives 365.25, so 365; two years
    // give 730.5, so 731.
    void scheduleCountsCalendarDays_data()
    {
        QTest::addColumn<QString>("lastCheck");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("period");
        QTest::addColumn<Days>("days");
        QTest::addColumn<bool>("due");

        const qint64 weekly = UpdateCheck::kWeeklyDays;
        const qint64 monthly = UpdateCheck::kMonthlyDays;
        const qint64 never = UpdateCheck::kNeverDays;
        QTest::newRow("weekly, 7 days ago") << "2024-03-08" << kNow << weekly << Days(7) << false;
        // Seven days are not yet due for the weekly period; eight are.
        QTest::newRow("weekly, 8 days ago") << "2024-03-07" << kNow << weekly << Days(8) << true;
        QTest::newRow("monthly, one year ago") << "2023-03-15" << kNow << monthly << Days(365) << true;
        // 30.5 days: the half rounds up, so one calendar month is due.
        QTest::newRow("monthly, exactly one month ago") << "2024-02-15" << kNow << monthly << Days(31) << true;
        // 30 days across February are a month and a day: 31.5.
        QTest::newRow("monthly, 30 days ago") << "2024-02-14" << QDateTime(QDate(2024, 3, 15), QTime(0, 0))
                                               << monthly << Days(32) << true;
        // Less than a calendar month is counted day by day: 28 here, which is not due.
        QTest::newRow("monthly, under a month") << "2024-02-16" << kNow << monthly << Days(28) << false;
        QTest::newRow("two years: 730.5 rounds up") << "2022-03-15" << kNow << monthly << Days(731) << true;
        QTest::newRow("a year, a month and a day") << "2023-02-14" << kNow << monthly << Days(397) << true;
        // From the 31st a month ends on the shorter month's last day.
        QTest::newRow("31 January to 29 February") << "2024-01-31" << QDateTime(QDate(2024, 2, 29), QTime(9, 0))
                                                    << monthly << Days(31) << true;
        // One month reaches the last day of February, so 1 March adds a day: 30.5 + 1 = 31.5,
        // which rounds to 32.
        QTest::newRow("31 January to 1 March") << "2024-01-31" << QDateTime(QDate(2024, 3, 1), QTime(9, 0))
                                                << monthly << Days(32) << true;
        QTest::newRow("the time of day plays no part")
            << "2024-03-08" << QDateTime(QDate(2024, 3, 15), QTime(23, 59, 59)) << weekly << Days(7) << false;
        // A count of zero, or a negative one after the clock was set back, is not due.
        QTest::newRow("today") << "2024-03-15" << kNow << weekly << Days(0) << false;
        QTest::newRow("a future date: the clock was set back") << "2024-05-15" << kNow << weekly << Days(-61)
                                                               << false;
        // 124 years, 2 months and 14 days give 45291 + 61 + 14 = 45366, yet the never period stays
        // not due.
        QTest::newRow("never, however long ago") << "1900-01-01" << kNow << never << Days(45366) << false;
        // Empty text, text that is not a date, an impossible day and a date followed by more
        // characters all give no count, and a missing count is not due.
        QTest::newRow("empty") << "" << kNow << weekly << Days() << false;
        QTest::newRow("not a date") << "last Tuesday" << kNow << weekly << Days() << false;
        QTest::newRow("no such day") << "2024-02-30" << kNow << weekly << Days() << false;
        QTest::newRow("a date with more after it") << "2024-03-01x" << kNow << weekly << Days() << false;
    }

    void scheduleCountsCalendarDays()
    {
        QFETCH(QString, lastCheck);
        QFETCH(QDateTime, now);
        QFETCH(qint64, period);
        QFETCH(Days, days);
        QFETCH(bool, due);

        const Days counted = UpdateCheck::daysSince(lastCheck, now);
        QCOMPARE(counted, days);
        QCOMPARE(UpdateCheck::isDue(counted, period), due);
    }

    // A reply names a version only for a 2xx status and a body that, with surrounding blanks and
    // line ends trimmed, is three dot-separated groups of ASCII digits. Such a reply is Latest if
    // it equals the own version and Other if it does not; every other reply is Ignored.
    void replyMeansAVersionOnlyWhenItIsOne_data()
    {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("content");
        QTest::addColumn<UpdateCheck::Reply>("meaning");

        using R = UpdateCheck::Reply;
        QTest::newRow("our own version") << qint64(200) << "2.2.0" << R::Latest;
        QTest::newRow("our own, with a line end") << qint64(200) << "2.2.0\r\n" << R::Latest;
        QTest::newRow("our own, with blanks around") << qint64(200) << " \t2.2.0 \n" << R::Latest;
        QTest::newRow("a newer one") << qint64(200) << "2.3.0" << R::Other;
        QTest::newRow("an older one") << qint64(200) << "2.1.0" << R::Other;
        QTest::newRow("numbers of two digits") << qint64(200) << "10.0.12" << R::Other;
        // 203 shows that any 2xx status counts, while 199 and 302 show that the range ends on both
        // sides.
        QTest::newRow("another success status") << qint64(203) << "2.3.0" << R::Other;
        QTest::newRow("not found") << qint64(404) << "2.3.0" << R::Ignored;
        QTest::newRow("server error with our version") << qint64(500) << "2.2.0" << R::Ignored;
        QTest::newRow("a redirect status") << qint64(302) << "2.3.0" << R::Ignored;
        QTest::newRow("below success") << qint64(199) << "2.3.0" << R::Ignored;
        QTest::newRow("an HTML page") << qint64(200) << "<html><body>Log in to the Wi-Fi</body></html>"
                                      << R::Ignored;
        QTest::newRow("empty") << qint64(200) << "" << R::Ignored;
        QTest::newRow("two parts") << qint64(200) << "2.3" << R::Ignored;
        QTest::newRow("four parts") << qint64(200) << "2.3.0.1" << R::Ignored;
        QTest::newRow("a prefix") << qint64(200) << "v2.3.0" << R::Ignored;
        QTest::newRow("two lines") << qint64(200) << "2.2.0\n2.3.0" << R::Ignored;
        QTest::newRow("our sVersion itself") << qint64(200) << "2.2.0 x" << R::Ignored;
        QTest::newRow("digits of another script") << qint64(200) << QString::fromUtf8("٢.٣.٠") << R::Ignored;
    }

    void replyMeansAVersionOnlyWhenItIsOne()
    {
        QFETCH(qint64, status);
        QFETCH(QString, content);
        QFETCH(UpdateCheck::Reply, meaning);
        QCOMPARE(UpdateCheck::evaluate(status, content, kOwnVersion), meaning);
    }

    // Only the exact code "nl" selects the Dutch page; every other code, even an empty one, gets
    // the default page.
    void downloadPageIsDutchOnlyForDutch()
    {
        QCOMPARE(UpdateCheck::downloadPage(QStringLiteral("nl")), QString(Maker::kDownloadPageDutch));
        for (const char *code : {"en", "de", "fr", "es", ""})
            QCOMPARE(UpdateCheck::downloadPage(QLatin1String(code)), QString(Maker::kDownloadPage));
        // If the two pages were equal, the checks above would pass whatever downloadPage returned.
        QVERIFY(QString(Maker::kDownloadPage) != QString(Maker::kDownloadPageDutch));
    }
};

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
