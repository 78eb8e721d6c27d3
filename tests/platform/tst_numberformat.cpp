/*
 * Checks NumberFormat::format against patterns with up to three sections, split by ';', for
 * positive, negative and zero values. The patterns also use 0 and # digit places, an E exponent
 * and backslash literals. Each row runs under US English and under German, and the German text is
 * the English one with every point turned into a comma, so no expected text may hold grouping or
 * any other point. The other tests cover NaN, the infinities and the default locale used when none
 * is given.
 */
#include "platform/NumberFormat.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// The zero section is a backslash-escaped dash, so zero is written as "-".
const QString kScientific = QStringLiteral("0.00E00;-0.00E00;\\-");
// Up to seven decimals, each dropped when not needed, with no point left for a whole number.
const QString kMaterial = QStringLiteral("0.#######");
} // namespace

class TestNumberFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Expected texts are written with a point; under the comma locale the
    // point becomes a comma and nothing else changes.
    void patterns_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        QTest::newRow("scientific, positive exponent unsigned") << 12345.6 << kScientific << "1.23E04";
        QTest::newRow("scientific, negative exponent") << 0.000123456 << kScientific << "1.23E-04";
        QTest::newRow("scientific, negative value") << -12345.6 << kScientific << "-1.23E04";
        QTest::newRow("scientific, three-digit exponent") << 1.5e300 << kScientific << "1.50E300";
        // 99960 is 9.996E04; two decimals round it to 10.00, so the mantissa becomes 1.00 and the
        // exponent 05.
        QTest::newRow("scientific, carry moves exponent") << 99960.0 << kScientific << "1.00E05";
        // Likewise, 9.9999E-03 rounds up to 1.00E-02.
        QTest::newRow("scientific, carry from below one") << 0.0099999 << kScientific << "1.00E-02";
        QTest::newRow("scientific, signed exponent asked") << 1234.0 << "0.0E+00" << "1.2E+03";
        QTest::newRow("scientific, zero section") << 0.0 << kScientific << "-";
        QTest::newRow("scientific, zero without section") << 0.0 << "0.00E00" << "0.00E00";

        QTest::newRow("fixed, padded decimals") << 0.0005 << "0.000000;-0.000000;\\-" << "0.000500";
        QTest::newRow("fixed, four decimals") << 0.05 << "0.0000;-0.0000;\\-" << "0.0500";
        // A # before the point writes nothing for a zero whole part; at 9.9996 the carry still
        // adds a tens digit.
        QTest::newRow("#.000, no leading zero") << 0.5 << "#.000;-#.000;\\-" << ".500";
        QTest::newRow("#.000, carry into tens") << 9.9996 << "#.000;-#.000;\\-" << "10.000";
        QTest::newRow("#.0") << 123.456 << "#.0;-#.0;\\-" << "123.5";
        // Thousands are never grouped, here or in the material rows.
        QTest::newRow("#, no grouping") << 9999.9 << "#;-#;\\-" << "10000";
        QTest::newRow("#, large") << 1234567.0 << "#;-#;\\-" << "1234567";
        QTest::newRow("# alone writes a zero") << 0.4 << "#" << "0";

        // Halves round away from zero, not to even: 2.5 gives 3 and -2.5 gives -3.
        QTest::newRow("halfway up") << 0.125 << "0.00" << "0.13";
        QTest::newRow("halfway up to odd") << 2.5 << "#" << "3";
        QTest::newRow("halfway up to even") << 3.5 << "#" << "4";
        QTest::newRow("halfway negative away from zero") << -2.5 << "#" << "-3";
        // As a double, 1.005 is slightly below it, yet it rounds up: rounding follows the number
        // as written.
        QTest::newRow("halfway as the number reads") << 1.005 << "0.00" << "1.01";
        QTest::newRow("below halfway") << 0.1249 << "0.00" << "0.12";

        // A value that is zero after rounding takes the zero section, negative zero included.
        // Without a zero section it takes the first section, with no minus sign even where a
        // negative section is given.
        QTest::newRow("negative zero, zero section") << -0.0 << "#.000;-#.000;\\-" << "-";
        QTest::newRow("negative zero, one section") << -0.0 << "0.00" << "0.00";
        QTest::newRow("tiny negative rounds to zero") << -0.001 << "0.00" << "0.00";
        QTest::newRow("tiny negative, negative section") << -0.001 << "0.00;-0.00" << "0.00";
        QTest::newRow("rounds to zero takes zero section") << 0.0000001 << "0.000000;-0.000000;\\-" << "-";

        QTest::newRow("material, decimals") << 68.9 << kMaterial << "68.9";
        QTest::newRow("material, whole number") << 193.0 << kMaterial << "193";
        // At seven decimals, the eighth digit, 8, rounds 0.1234567 up.
        QTest::newRow("material, seven decimals") << 0.123456789 << kMaterial << "0.1234568";
        QTest::newRow("material, carry to whole") << 1.99999999 << kMaterial << "2";
        QTest::newRow("material, no grouping") << 1234567.5 << kMaterial << "1234567.5";
        // Large values stay in full digits, with no exponent.
        QTest::newRow("material, huge") << 1e20 << kMaterial << "100000000000000000000";
        QTest::newRow("material, too small") << 1e-8 << kMaterial << "0";
        QTest::newRow("material, negative") << -0.25 << kMaterial << "-0.25";
        QTest::newRow("material, negative rounding to zero") << -1e-9 << kMaterial << "0";
        QTest::newRow("material, zero") << 0.0 << kMaterial << "0";

        // \# is a literal hash, and " mm" is copied as it stands.
        QTest::newRow("literals around the number") << 5.0 << "\\#0 mm" << "#5 mm";
    }

    void patterns()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(NumberFormat::format(value, pattern, QLocale(QLocale::English, QLocale::UnitedStates)), expected);
        QString withComma = expected;
        withComma.replace(QLatin1Char('.'), QLatin1Char(','));
        QCOMPARE(NumberFormat::format(value, pattern, QLocale(QLocale::German, QLocale::Germany)), withComma);
    }

    void specialValues_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("scientific") << kScientific;
        QTest::newRow("fixed") << QStringLiteral("#.000;-#.000;\\-");
        QTest::newRow("material") << kMaterial;
    }

    void specialValues()
    {
        QFETCH(QString, pattern);
        const double inf = std::numeric_limits<double>::infinity();
        // NaN gives one text whatever its sign and whatever the pattern.
        QCOMPARE(NumberFormat::format(std::nan(""), pattern), QStringLiteral("NaN"));
        QCOMPARE(NumberFormat::format(-std::nan(""), pattern), QStringLiteral("NaN"));
        QCOMPARE(NumberFormat::format(inf, pattern), QStringLiteral("Infinity"));
        QCOMPARE(NumberFormat::format(-inf, pattern), QStringLiteral("-Infinity"));
        QCOMPARE(NumberFormat::notANumberText(), QStringLiteral("NaN"));
        QCOMPARE(NumberFormat::infinityText(true), QStringLiteral("-Infinity"));
    }

    void defaultLocaleIsUsed()
    {
        // With no locale given, format takes the default one, which cleanup sets back to C.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QCOMPARE(NumberFormat::format(1234.5, QStringLiteral("#.0")), QStringLiteral("1234,5"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(NumberFormat::format(1234.5, QStringLiteral("#.0")), QStringLiteral("1234.5"));
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
