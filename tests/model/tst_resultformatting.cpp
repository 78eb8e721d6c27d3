/*
 * Checks the widget-free formatting helpers: exponentOf, which gives the decimal exponent a value
 * is formatted by; toInt64OrMinimum, which turns such an exponent into an integer; and display,
 * which yields the text, unit label and exponent a result field would show. Data rows pair each
 * input with its expected output, including zero, negative, NaN and infinite inputs.
 */
#include "model/ResultFormatting.h"
#include "platform/Int64Conversion.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestResultFormatting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exponentOf_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("123.456") << 123.456 << 2.0;
        // 1000 and 1000000 are expected one below their true decade, while 10000 is expected
        // exact; these rows pin that behaviour down as it stands.
        QTest::newRow("1000 falls short") << 1000.0 << 2.0;
        QTest::newRow("10000 exact") << 10000.0 << 4.0;
        QTest::newRow("1000000 falls short") << 1000000.0 << 5.0;
        QTest::newRow("below one") << 0.05 << -2.0;
        // Zero yields minus infinity and a negative input yields NaN, rather than any error.
        QTest::newRow("zero") << 0.0 << -inf;
        QTest::newRow("negative") << -5.0 << nan;
        QTest::newRow("NaN") << nan << nan;
        QTest::newRow("infinity") << inf << inf;
    }

    void exponentOf()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        const double actual = ResultFormatting::exponentOf(x);
        // NaN never compares equal, so NaN rows are checked with isnan instead of QCOMPARE.
        if (std::isnan(expected))
            QVERIFY(std::isnan(actual));
        else
            QCOMPARE(actual, expected);
    }

    void toInt64_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<qint64>("expected");
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("whole") << 5.0 << qint64(5);
        QTest::newRow("truncates toward zero") << -2.7 << qint64(-2);
        // Every value with no qint64 counterpart maps to the minimum qint64: NaN, either infinity,
        // 2^63 itself and anything below -2^63.
        QTest::newRow("NaN") << std::nan("") << min;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << min;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << min;
        QTest::newRow("2^63 is out of range") << 9223372036854775808.0 << min;
        // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63, and must still
        // convert exactly.
        QTest::newRow("largest below 2^63") << 9223372036854774784.0 << qint64(9223372036854774784LL);
        QTest::newRow("beyond -2^63") << -1e19 << min;
    }

    void toInt64()
    {
        QFETCH(double, x);
        QFETCH(qint64, expected);
        QCOMPARE(toInt64OrMinimum(x), expected);
    }

    void displayMatchesFields()
    {
        // The widget-free way gives what a field shows.
        const auto force = ResultFormatting::display(ResultFormatting::Kind::Force, 25000, QStringLiteral("N"), true);
        QCOMPARE(force.text, QStringLiteral("25.00"));
        QCOMPARE(force.unitLabel, QStringLiteral("kN"));
        QCOMPARE(force.exponent, qint64(1));
        const auto stiffness = ResultFormatting::display(ResultFormatting::Kind::Stiffness, 1000, QStringLiteral("N/m"), true);
        QCOMPARE(stiffness.text, QStringLiteral("1000.0"));
        QVERIFY(stiffness.unitLabel.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestResultFormatting)
#include "tst_resultformatting.moc"
