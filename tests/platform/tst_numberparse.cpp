/*
 * Checks the number parsing helpers against data tables. One group parses with a locale and
 * accepts only that locale's decimal mark, with no group separators. Another reads only a
 * point-decimal number and takes the longest leading number it finds. A third truncates to a
 * 64-bit integer. Each try- form reports failure through its return value, and the matching
 * throwing form raises InvalidArgumentException for the same input. Two tests change QLocale's
 * process-wide default and set it back to the C locale, so later tests see the usual default.
 */
#include "platform/Exceptions.h"
#include "platform/NumberParse.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestNumberParse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void localeNumber_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("expected");
        // The two locales differ in their decimal mark: a point in the United States one and a
        // comma in the German one. Neither accepts its group separator, so "1,360" and "1.360" are
        // refused rather than read as 1360.
        const QLocale point(QLocale::English, QLocale::UnitedStates);
        const QLocale comma(QLocale::German, QLocale::Germany);
        QTest::newRow("point: decimal") << point << "0.5" << true << 0.5;
        QTest::newRow("point: integer") << point << "1360" << true << 1360.0;
        QTest::newRow("point: comma refused") << point << "0,5" << false << 0.0;
        QTest::newRow("point: group refused") << point << "1,360" << false << 0.0;
        QTest::newRow("comma: decimal") << comma << "0,5" << true << 0.5;
        QTest::newRow("comma: 1.360 is no number") << comma << "1.360" << false << 0.0;
        QTest::newRow("comma: group refused") << comma << "1.360,5" << false << 0.0;
        QTest::newRow("negative") << point << "-3" << true << -3.0;
        QTest::newRow("empty") << point << "" << false << 0.0;
        QTest::newRow("letters") << point << "abc" << false << 0.0;
        QTest::newRow("inf") << point << "inf" << false << 0.0;
        QTest::newRow("nan") << point << "nan" << false << 0.0;
        // 1e999 is beyond the double range and is refused here. readPointNumber, by contrast,
        // gives infinity for the same text.
        QTest::newRow("overflow") << point << "1e999" << false << 0.0;
        QTest::newRow("trailing letters") << point << "12abc" << false << 0.0;
    }

    void localeNumber()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, expected);
        // -1 is only a sentinel. This test checks the return value and the throwing form, not what
        // tryParseLocaleNumber writes into value.
        double value = -1;
        QCOMPARE(NumberParse::tryParseLocaleNumber(text, value, locale), valid);
        // Both forms must agree: a valid row also parses with parseLocaleNumber, and an invalid
        // one makes it throw.
        if (valid) {
            QCOMPARE(NumberParse::parseLocaleNumber(text, locale), expected);
        } else {
            QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, NumberParse::parseLocaleNumber(text, locale));
        }
    }

    void defaultLocaleIsUsed()
    {
        // The one-argument form reads with the default locale. Under Dutch the comma is the
        // decimal mark, so "0.25" is refused.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QCOMPARE(NumberParse::parseLocaleNumber(QStringLiteral("0,25")), 0.25);
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, NumberParse::parseLocaleNumber(QStringLiteral("0.25")));
        // QLocale::setDefault is process-wide, so the C locale is put back to leave later tests
        // unaffected.
        QLocale::setDefault(QLocale::c());
    }

    void pointNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("whole");
        QTest::newRow("integer") << "193" << 193.0 << true;
        QTest::newRow("decimal") << "68.9" << 68.9 << true;
        // readPointNumber stops at the first character that cannot continue the number and returns
        // the value of the prefix. whole is true only when the entire text was consumed, so "70,3"
        // gives 70 but is not a point number.
        QTest::newRow("comma ends it") << "70,3" << 70.0 << false;
        QTest::newRow("exponent") << "1.5e3" << 1500.0 << true;
        QTest::newRow("negative exponent") << "25E-2" << 0.25 << true;
        // A trailing e with no digits after it is not taken into the number: 5 is read, and the
        // text is not whole.
        QTest::newRow("dangling exponent") << "5e" << 5.0 << false;
        QTest::newRow("signs") << "-0.5" << -0.5 << true;
        // Leading blanks are skipped and the text still counts as whole; trailing text never does.
        QTest::newRow("leading blanks") << "  12" << 12.0 << true;
        QTest::newRow("trailing text") << "12 GPa" << 12.0 << false;
        QTest::newRow("leading point") << ".5" << 0.5 << true;
        QTest::newRow("no digits") << "abc" << 0.0 << false;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("lone point") << "." << 0.0 << false;
    }

    void pointNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QFETCH(bool, whole);
        QCOMPARE(NumberParse::readPointNumber(text), expected);
        QCOMPARE(NumberParse::isPointNumber(text), whole);
        double value = -1;
        QCOMPARE(NumberParse::tryReadPointNumber(text, value), whole);
        // When the text is not whole, tryReadPointNumber leaves value untouched, so the -1 set
        // above must remain.
        QCOMPARE(value, whole ? expected : -1.0);
    }

    void pointNumberBeyondTheDoubleRangeIsNone()
    {
        double value = -1;
        QVERIFY(!NumberParse::tryReadPointNumber(QStringLiteral("1e999"), value));
        QVERIFY(!NumberParse::tryReadPointNumber(QStringLiteral("-1e999"), value));
        // The refused reads, in either sign, leave value at -1.
        QCOMPARE(value, -1.0);
    }

    void pointNumberIgnoresProcessLocale()
    {
        // Qt sets the C library's locale from the environment; a German
        // LC_NUMERIC must not turn "1.125" into 1.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(NumberParse::readPointNumber(QStringLiteral("1.125")), 1.125);
        QLocale::setDefault(QLocale::c());
    }

    void pointNumberOverflow()
    {
        // Unlike tryReadPointNumber, the plain read does not refuse overflow: it returns infinity.
        QVERIFY(std::isinf(NumberParse::readPointNumber(QStringLiteral("1e999"))));
    }

    void leadingInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("fraction dropped") << "70.3" << qint64(70);
        // Conversion truncates toward zero, so -2.7 gives -2, not -3.
        QTest::newRow("negative truncates toward zero") << "-2.7" << qint64(-2);
        QTest::newRow("letters") << "abc" << qint64(0);
        // Values beyond the qint64 range saturate to its limits instead of wrapping.
        QTest::newRow("huge") << "1e30" << std::numeric_limits<qint64>::max();
        QTest::newRow("huge negative") << "-1e30" << std::numeric_limits<qint64>::min();
    }

    void leadingInteger()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(NumberParse::readLeadingInteger(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestNumberParse)
#include "tst_numberparse.moc"
