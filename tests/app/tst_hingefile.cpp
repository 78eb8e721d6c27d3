/*
 * Checks how a saved hinge file becomes the texts of the input fields. HingeFile::parse turns the
 * file's text into a JSON document and throws JSONException when it cannot. HingeFile::inputs then
 * turns that document into Inputs for a window in metric or imperial units, a material list of a
 * given length and a locale. The data-driven slots cover unit conversion, which values count as
 * missing, number formatting in the locale, the selected material row and documents that are not
 * objects.
 */
#include "app/HingeFile.h"
#include "platform/Exceptions.h"
#include "platform/NumberParse.h"

#include <QtTest>

namespace {

using Texts = QMap<QString, QString>;

// The texts a file gives, by settings key.
Texts textsOf(const HingeFile::Inputs &inputs)
{
    // Each entry of the input table is asked for its text, and inputs without one are left out of
    // the map, so a comparison checks both the values and which inputs are missing.
    Texts texts;
    for (const HingeInputTable::Entry &input : HingeInputTable::all()) {
        if (const std::optional<QString> &text = inputs.text(input.input))
            texts.insert(QString(input.settingsKey), *text);
    }
    return texts;
}

// Parses and reads in one step. Five material rows by default make the valid selected rows -1 to
// 4, and US English gives a point as the decimal separator.
HingeFile::Inputs read(const QByteArray &json, bool metric, qint64 rows = 5,
                       const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates))
{
    return HingeFile::inputs(HingeFile::parse(QString::fromUtf8(json)), metric, rows, locale);
}

} // namespace

class TestHingeFile : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<Texts>("texts");

        QTest::newRow("metric file, metric window")
            << QByteArray(R"({"Metric": true, "D1": 7, "D2": 7.5, "Height": 0.5, "Length": 30, "Thickness": 20,
                              "dZ": 0.25, "Emod": 210, "MaxStress": 315})")
            << true
            << Texts{{"D1", "7"},         {"D2", "7.5"},     {"Height", "0.5"}, {"Length", "30"},
                     {"Thickness", "20"}, {"dZ", "0.25"},    {"Emod", "210"},   {"MaxStress", "315"}};
        // Worked numbers: 275 becomes 6.985 and 20 becomes 0.508, a factor of 0.0254, while 30400
        // becomes 209.601, rounded to six significant digits.
        QTest::newRow("imperial file, metric window: converted, six digits")
            << QByteArray(R"({"Metric": false, "D1": 275, "Height": 20, "dZ": 10, "Emod": 30400,
                              "MaxStress": 43500})")
            << true
            << Texts{{"D1", "6.985"}, {"Height", "0.508"}, {"dZ", "0.254"}, {"Emod", "209.601"},
                     {"MaxStress", "299.922"}};
        // The other way: 7 / 0.0254 = 275.5906... shows as 275.591, and 30 / 0.0254 = 1181.102...
        // shows as 1181.1, since six significant digits are kept and trailing zeros dropped.
        QTest::newRow("metric file, imperial window: converted, six digits")
            << QByteArray(R"({"Metric": true, "D1": 7, "Length": 30, "Emod": 210, "MaxStress": 315})") << false
            << Texts{{"D1", "275.591"}, {"Length", "1181.1"}, {"Emod", "30457.9"}, {"MaxStress", "45686.9"}};
        // Only a JSON Boolean picks the file's units; a string leaves 275 unconverted.
        QTest::newRow("no Boolean Metric: taken in the window's units")
            << QByteArray(R"({"Metric": "no", "D1": 275})") << true << Texts{{"D1", "275"}};
        // Text numbers are trimmed and read with a point, so " 8 " gives 8 and "1e-1" gives 0.1,
        // and the field shows the number in the window's form.
        QTest::newRow("numbers written as text")
            << QByteArray(R"({"D1": "7.5", "D2": " 8 ", "dZ": "1e-1"})") << true
            << Texts{{"D1", "7.5"}, {"D2", "8"}, {"dZ", "0.1"}};
        // Booleans, null, arrays, objects and text that is not wholly a number are all dropped,
        // including "7,5" with a comma and a number followed by a unit.
        QTest::newRow("other types count as missing")
            << QByteArray(R"({"D1": true, "D2": null, "Height": [1], "Length": {"v": 1}, "Thickness": "abc",
                              "dZ": "7,5", "Emod": "", "MaxStress": "12 MPa"})")
            << true << Texts{};
        // Any value below zero, however small, is dropped; -0.0 is kept and shown as "0" without a
        // sign.
        QTest::newRow("negative numbers count as missing, zero does not")
            << QByteArray(R"({"D1": -7, "D2": "-7", "Emod": -0.5, "MaxStress": -1e-12, "dZ": 0, "Height": -0.0})")
            << true << Texts{{"dZ", "0"}, {"Height", "0"}};
        // -275 is dropped as it stands rather than converted, while 275 converts to 6.985.
        QTest::newRow("negative numbers count as missing before any conversion")
            << QByteArray(R"({"Metric": false, "D1": -275, "D2": 275})") << true << Texts{{"D2", "6.985"}};
        // A value already in the window's units is written out in full, not in exponent form.
        QTest::newRow("huge, in the window's units")
            << QByteArray(R"({"D1": 1e308})") << true
            << Texts{{"D1", QStringLiteral("1") + QString(308, QLatin1Char('0'))}};
        // 1e308 / 0.0254 lies beyond the largest double, so D1 is dropped while D2 converts: 2 /
        // 0.0254 = 78.7402 to six digits.
        QTest::newRow("huge, beyond the other unit: missing")
            << QByteArray(R"({"Metric": true, "D1": 1e308, "D2": 2})") << false << Texts{{"D2", "78.7402"}};
        QTest::newRow("empty object") << QByteArray("{}") << true << Texts{};
    }

    void values()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, metric);
        QFETCH(Texts, texts);
        QCOMPARE(textsOf(read(json, metric)), texts);
    }

    // The fields get the numbers as the user would type them in the
    // locale, and read them back as the file's values.
    void inTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("d1");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << "7.5";
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << "7,5";
        // The expected text keeps Latin digits and takes only the locale's decimal separator.
        QTest::newRow("Arabic decimal separator, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt)
                                                         << QStringLiteral("7\u066B5");
        QTest::newRow("Arabic decimal separator, Iran") << QLocale(QLocale::Persian, QLocale::Iran)
                                                        << QStringLiteral("7\u066B5");
    }

    void inTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, d1);
        // File and window are both imperial, so nothing is converted and only the formatting of
        // 7.5 differs between rows; 275 has no separator to change.
        const HingeFile::Inputs inputs = read(R"({"Metric": false, "D1": 7.5, "D2": 275})", false, 5, locale);
        QCOMPARE(textsOf(inputs), (Texts{{"D1", d1}, {"D2", "275"}}));
        // The round trip: reading the field's text back in the same locale gives the file's value.
        QCOMPARE(NumberParse::parseLocaleNumber(d1, locale), 7.5);
    }

    void materialRow_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("row"); // -2: none
        QTest::newRow("a row") << QByteArray(R"({"SelectedMaterial": 2})") << qint64(2);
        // With five rows, 4 is the highest valid index; -1 stands for no selection and is kept as
        // it is.
        QTest::newRow("the last row") << QByteArray(R"({"SelectedMaterial": 4})") << qint64(4);
        QTest::newRow("no row") << QByteArray(R"({"SelectedMaterial": -1})") << qint64(-1);
        QTest::newRow("as text") << QByteArray(R"({"SelectedMaterial": "3"})") << qint64(3);
        // Anything outside -1 to 4, fractional, Boolean or absent gives no selection.
        QTest::newRow("beyond the list") << QByteArray(R"({"SelectedMaterial": 5})") << qint64(-2);
        QTest::newRow("below -1") << QByteArray(R"({"SelectedMaterial": -2})") << qint64(-2);
        QTest::newRow("not whole") << QByteArray(R"({"SelectedMaterial": 1.5})") << qint64(-2);
        QTest::newRow("huge") << QByteArray(R"({"SelectedMaterial": 1e300})") << qint64(-2);
        QTest::newRow("Boolean") << QByteArray(R"({"SelectedMaterial": true})") << qint64(-2);
        QTest::newRow("missing") << QByteArray(R"({"D1": 1})") << qint64(-2);
    }

    void materialRow()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, row);
        const std::optional<qint64> selected = read(json, true).selectedMaterial;
        // An empty optional is mapped to -2 so that it can be compared with the row column.
        QCOMPARE(selected.value_or(-2), row);
    }

    void notAnObject_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("isJson");
        QTest::newRow("not JSON") << QByteArray("D1 = 7") << false;
        QTest::newRow("cut short") << QByteArray(R"({"D1": 7)") << false;
        QTest::newRow("scalar") << QByteArray("7") << false;
        // A number that overflows a double and deep nesting are rejected at parse, like malformed
        // text and a bare scalar.
        QTest::newRow("beyond double") << QByteArray(R"({"D1": 1e400})") << false;
        QTest::newRow("nested too deep") << QByteArray(100000, '[') << false;
        // An array is valid JSON, so parse accepts it and inputs must then throw because it is not
        // an object.
        QTest::newRow("array") << QByteArray(R"([{"D1": 7}])") << true;
    }

    void notAnObject()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, isJson);
        QJsonDocument document;
        try {
            // Only parse may throw here; a text that should have parsed but reaches the catch
            // fails the row.
            document = HingeFile::parse(QString::fromUtf8(text));
        } catch (const JSONException &) {
            QVERIFY(!isJson);
            return;
        }
        QVERIFY(isJson);
        // The document parsed but is no object, so inputs must throw.
        QVERIFY_THROWS_EXCEPTION(JSONException, HingeFile::inputs(document, true, 5));
    }
};

QTEST_GUILESS_MAIN(TestHingeFile)
#include "tst_hingefile.moc"
