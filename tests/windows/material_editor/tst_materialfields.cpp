/*
 * Tests MaterialFields: which single characters it treats as forbidden keys, and how counterpart
 * converts typed text to the other unit system. counterpart parses the text under a given locale,
 * rounds the converted value to a whole number, and returns no value for unusable input. Qt pairs
 * counterpart_data with counterpart: each row is fetched by column name.
 */
#include "windows/material_editor/MaterialFields.h"

#include <QtTest>

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
// German uses a comma as decimal separator, so the row reading "0.5" under it expects no value.
const QLocale kGerman(QLocale::German, QLocale::Germany);

} // namespace

class TestMaterialFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forbiddenKeys()
    {
        const QString keys = MaterialFields::forbiddenKeys();
        // The set holds 14 characters, with the double quote last; every one must be forbidden on
        // its own, while ordinary letters, digits, punctuation and a null string must not be.
        QCOMPARE(keys.size(), 14);
        QCOMPARE(keys.back(), QLatin1Char('"'));
        for (const QChar key : keys)
            QVERIFY(MaterialFields::isForbiddenKey(QString(key)));
        for (const QString &key : {QStringLiteral("a"), QStringLiteral("7"), QStringLiteral(" "), QStringLiteral("."),
                                   QStringLiteral("-"), QStringLiteral("_"), QString()})
            QVERIFY2(!MaterialFields::isForbiddenKey(key), qPrintable(key));
    }

    void counterpart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toImperial");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected"); // null: no value

        QTest::newRow("1 GPa is 145 ksi") << "1" << true << kEnglish << "145";
        // Results are rounded to whole numbers: 0.5 × 145.04 ≈ 72.5 gives 73, while 72 / 145.04 ≈
        // 0.496 gives 0 and 73 gives 1.
        QTest::newRow("0.5 MPa is 73 psi") << "0.5" << true << kEnglish << "73";
        QTest::newRow("0,5 MPa under German") << "0,5" << true << kGerman << "73";
        QTest::newRow("210 GPa") << "210" << true << kEnglish << "30458";
        QTest::newRow("145 ksi is 1 GPa") << "145" << false << kEnglish << "1";
        QTest::newRow("72 psi is 0 MPa") << "72" << false << kEnglish << "0";
        QTest::newRow("73 psi is 1 MPa") << "73" << false << kEnglish << "1";
        QTest::newRow("0 stays 0") << "0" << false << kEnglish << "0";
        QTest::newRow("empty") << "" << true << kEnglish << QString();
        QTest::newRow("lone point") << "." << true << kEnglish << QString();
        QTest::newRow("lone comma under German") << "," << false << kGerman << QString();
        QTest::newRow("point under German") << "0.5" << true << kGerman << QString();
        QTest::newRow("no number") << "abc" << true << kEnglish << QString();
        // "1e999" parses to infinity; "1.7e308" is finite but exceeds the double range once
        // multiplied by about 145.
        QTest::newRow("infinite") << "1e999" << true << kEnglish << QString();
        QTest::newRow("overflows when converted") << "1.7e308" << true << kEnglish << QString();
    }

    void counterpart()
    {
        QFETCH(QString, text);
        QFETCH(bool, toImperial);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        const std::optional<QString> value = MaterialFields::counterpart(text, toImperial, locale);
        if (expected.isNull())
            QVERIFY2(!value, qPrintable(value.value_or(QString())));
        else
            QCOMPARE(value.value_or(QStringLiteral("(none)")), expected);
    }

    // Too large for 64 bits, still shown in plain digits.
    void hugeValueInPlainDigits()
    {
        const std::optional<QString> value = MaterialFields::counterpart(QStringLiteral("1e19"), true, kEnglish);
        QVERIFY(value);
        // 1e19 × 145.04 ≈ 1.45e21, 22 digits, beyond the 64-bit integer range yet written without
        // an exponent.
        QCOMPARE(value->size(), 22);
        QVERIFY(value->startsWith(QStringLiteral("14503773773")));
        for (const QChar digit : *value)
            QVERIFY(digit.isDigit());
    }
};

QTEST_GUILESS_MAIN(TestMaterialFields)
#include "tst_materialfields.moc"
