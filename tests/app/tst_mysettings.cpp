/*
 * Tests the settings singleton against a fake machine in a temporary tree: which folder Initialize
 * picks, how it reads the file's JSON into typed properties, and how UpdateSettings, formattedText
 * and the file writers put them back. Each test writes the file's bytes first, calls Initialize,
 * then checks the properties, the JSON object Data, or the bytes on disk. The singleton and
 * RWfiles::sFilePath outlive a test. For that reason init empties Data, and cleanup resets the
 * path and the default locale. A test that reads must call Initialize after its bytes are in
 * place.
 */
#include "app/MySettings.h"
#include "app/RWfiles.h"
#include "app/SettingsFile.h"
#include "app/TextFile.h"
#include "ReportCheck.h"
#include "platform/Exceptions.h"
#include "support/FakeMachine.h"
#include "support/FileBytes.h"
#include "support/PortableData.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include <optional>

namespace {

// Passed to each test's root and joined to it by dataHome(); the per-user folder "Arvelo" lies
// below it.
const QString kDataHome = QStringLiteral("home/.local/share");

// A UTF-8 mark before text that is not UTF-8 ("\xA9" is Windows-1252's "©").
const QByteArray kMarkBeforeWindows1252("\xEF\xBB\xBF{\"Language\": \"fr\", \"Note\": \"\xA9\xC3\xA9t\xC3\"}");

using FileBytes::putBytes;

// The eight input values as a user types them in a locale.
QStringList typedIn(const QLocale &locale, const QStringList &pointTexts)
{
    QStringList typed;
    // Each text is a copy, so replacing its point leaves pointTexts as it was: under German,
    // "0.25" becomes "0,25".
    for (QString text : pointTexts)
        typed.append(text.replace(QLatin1Char('.'), locale.decimalPoint()));
    return typed;
}

// Gives the eight inputs in the order setInputs takes them, so a list read here can be compared
// with the list written.
QStringList inputsOf(const MySettings &settings)
{
    return {settings.D1,        settings.D2, settings.Height, settings.Length, settings.Thickness,
            settings.dZ,        settings.Emod, settings.MaxStress};
}

// Takes texts by position in inputsOf's order; texts must hold at least eight items.
void setInputs(MySettings &settings, const QStringList &texts)
{
    settings.D1 = texts.at(0);
    settings.D2 = texts.at(1);
    settings.Height = texts.at(2);
    settings.Length = texts.at(3);
    settings.Thickness = texts.at(4);
    settings.dZ = texts.at(5);
    settings.Emod = texts.at(6);
    settings.MaxStress = texts.at(7);
}

} // namespace

class TestMySettings : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init and dropped in cleanup, so each test starts from an empty tree and a fresh
    // machine.
    std::optional<PortableData::Root> m_root;
    // The default locale at start, put back after each test, since some tests set another.
    QLocale m_locale;

    // The executable's folder of the fake machine, and the per-user data
    // folder of the test: neither exists until a test makes it.
    QString appFolder() const { return m_root->appFolder(); }
    QString dataHome() const { return m_root->at(kDataHome); }
    QString perUserFolder() const { return dataHome() + QStringLiteral("/Arvelo"); }
    QString perUserFile() const { return perUserFolder() + QStringLiteral("/Arvelo.ini"); }

    // One instance for all tests: whatever a test leaves in it, the next one sees unless init or
    // Initialize replaces it.
    static MySettings &settings() { return MySettings::getInstance(); }

    // Every property as a file without any key gives it, on a 1920 x 1080
    // display.
    static void compareWithMissingValues(const QString &today)
    {
        QCOMPARE(settings().Language, QStringLiteral("en"));
        QCOMPARE(settings().FirstStart, true);
        QCOMPARE(settings().Metric, true);
        QCOMPARE(settings().SettingsSaveAtExit, false);
        QCOMPARE(settings().LastCheckForUpdate, today);
        QCOMPARE(settings().UpdateCheckPeriod, qint64(30));
        QCOMPARE(inputsOf(settings()), QStringList(8, QStringLiteral("0")));
        QCOMPARE(settings().SelectedMaterial, qint64(-1));
        QCOMPARE(settings().WindowLeft, qint64(685));
        QCOMPARE(settings().WindowTop, qint64(215));
    }

private Q_SLOTS:
    void initTestCase() { m_locale = QLocale(); }

    void init()
    {
        m_root.emplace(kDataHome);
        QVERIFY(m_root->isValid());
        // Data would otherwise still hold the keys the previous test read.
        settings().Data = QJsonObject();
    }

    void cleanup()
    {
        m_root.reset();
        QLocale::setDefault(m_locale);
        // sFilePath is static; cleared here, each test sees only the folder its own Initialize
        // chose.
        RWfiles::sFilePath.clear();
    }

    void portableOrPerUser_data()
    {
        QTest::addColumn<QString>("marker"); // "file", "folder", "none" (Data without it), "no Data"
        QTest::addColumn<bool>("folderEndsWithSlash");
        QTest::addColumn<bool>("portable");
        QTest::newRow("marker") << QStringLiteral("file") << false << true;
        QTest::newRow("marker, folder ends with /") << QStringLiteral("file") << true << true;
        QTest::newRow("marker is a folder") << QStringLiteral("folder") << false << true;
        QTest::newRow("Data without marker") << QStringLiteral("none") << false << false;
        QTest::newRow("no Data") << QStringLiteral("no Data") << false << false;
    }

    void portableOrPerUser()
    {
        QFETCH(QString, marker);
        QFETCH(bool, folderEndsWithSlash);
        QFETCH(bool, portable);
        // Only the machine's folder gets the slash; dataFolder is built from appFolder() without
        // it, so the check on sFilePath shows the data folder comes out with one slash either way.
        if (folderEndsWithSlash)
            m_root->machine.folder = appFolder() + QLatin1Char('/');
        const QString dataFolder = appFolder() + QStringLiteral("/Data/");
        // Both candidate files exist with different languages, so the language read tells which
        // folder was chosen: "de" for Data, "nl" for the per-user folder.
        putBytes(perUserFile(), R"({"Language": "nl"})");
        if (marker != QStringLiteral("no Data"))
            putBytes(dataFolder + QStringLiteral("Arvelo.ini"), R"({"Language": "de"})");
        if (marker == QStringLiteral("file"))
            putBytes(dataFolder + QStringLiteral("Portable.dat"), QByteArray());
        if (marker == QStringLiteral("folder"))
            QVERIFY(QDir().mkpath(dataFolder + QStringLiteral("Portable.dat")));

        settings().Initialize();

        // AppPath is the machine's folder exactly as given, trailing slash included.
        QCOMPARE(MySettings::AppPath, m_root->machine.folder);
        QCOMPARE(RWfiles::sFilePath, portable ? dataFolder : perUserFolder());
        QCOMPARE(settings().Language, portable ? QStringLiteral("de") : QStringLiteral("nl"));
    }

    void noFileGivesMissingValues()
    {
        // One second past midnight: LastCheckForUpdate keeps the date part only, "2026-02-01".
        m_root->machine.time = QDateTime(QDate(2026, 2, 1), QTime(0, 0, 1));
        settings().Initialize();

        // A fresh account: the per-user folder and its parents are made.
        QVERIFY(QFileInfo(perUserFolder()).isDir());
        QCOMPARE(RWfiles::sFilePath, perUserFolder());
        // The folder is made, but Initialize alone writes no file.
        QVERIFY(!QFile::exists(perUserFile()));

        compareWithMissingValues(QStringLiteral("2026-02-01"));
    }

    // The rows fit left = (width − 550) / 2 and top = (height − 650) / 2, rounded down, with 10
    // where that gives 0. For example, 1367 x 769 gives 408 and 59, 552 x 652 gives 1 and 1, and
    // 551 x 651 gives 0, so 10.
    void windowCentredWhenMissing_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << qint64(685) << qint64(215);
        QTest::newRow("odd sizes") << QSize(1367, 769) << qint64(408) << qint64(59);
        QTest::newRow("550 wide") << QSize(550, 1080) << qint64(10) << qint64(215);
        QTest::newRow("centre exactly at the corner") << QSize(551, 651) << qint64(10) << qint64(10);
        QTest::newRow("one pixel in") << QSize(552, 652) << qint64(1) << qint64(1);
        QTest::newRow("no display") << QSize() << qint64(10) << qint64(10);
    }

    void windowCentredWhenMissing()
    {
        QFETCH(QSize, screen);
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        m_root->machine.screen = screen;
        // The file gives only the left edge, so the top is still centred: each edge falls back on
        // its own.
        putBytes(perUserFile(), R"({"WindowLeft": -20})");
        settings().Initialize();
        // A position the file gives is taken as it stands.
        QCOMPARE(settings().WindowLeft, qint64(-20));
        QCOMPARE(settings().WindowTop, top);

        // With neither key present, the left edge is centred too.
        putBytes(perUserFile(), "{}");
        settings().Initialize();
        QCOMPARE(settings().WindowLeft, left);
    }

    void folderChoiceFailureReported()
    {
        // The data folder cannot be made where a file stands.
        putBytes(dataHome(), "not a folder");
        // A settings file in the current folder; the test checks it is neither read nor
        // overwritten once the per-user folder fails.
        putBytes(m_root->at(QStringLiteral("work/Arvelo.ini")), R"({"Language": "fr"})");
        const QString working = QDir::currentPath();
        // With the current folder holding a settings file, a read or write by a path relative to
        // it would show in Language or in that file's bytes.
        QVERIFY(QDir::setCurrent(m_root->at(QStringLiteral("work"))));
        ScriptedDialogs dialogs;
        // One Cancel for each of the two reports expected below.
        dialogs.click(kReportCancel).click(kReportCancel);

        settings().Initialize();
        // No folder is chosen: sFilePath stays empty and every property takes its missing value.
        QCOMPARE(RWfiles::sFilePath, QString());
        QCOMPARE(settings().Language, QStringLiteral("en"));
        settings().UpdateSettings();
        const bool written = RWfiles().SaveFile(settings().formattedText(), MySettings::kFileName);

        // Put back before any check, since a failing check returns at once and would leave later
        // tests in the work folder.
        QDir::setCurrent(working);
        QVERIFY(!written);
        QCOMPARE(dialogs.shown().size(), 2);
        // The first report comes from the folder choice, the second from the refused save.
        QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("MySettings.IniFileLocation"), 40),
                 qPrintable(dialogs.shown().at(0).text));
        QVERIFY(isReportOf(dialogs.shown().at(1), QStringLiteral("RWfiles.SaveFile"), 0));
        QFile untouched(m_root->at(QStringLiteral("work/Arvelo.ini")));
        QVERIFY(untouched.open(QIODevice::ReadOnly));
        QCOMPARE(untouched.readAll(), QByteArrayLiteral(R"({"Language": "fr"})"));
    }

    void fileContents_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("language");
        // Empty text, blanks and a lone byte-order mark count as a file without keys, so Language
        // falls back to "en".
        QTest::newRow("empty") << QByteArray() << true << QStringLiteral("en");
        QTest::newRow("white space") << QByteArray(" \r\n\t \n") << true << QStringLiteral("en");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"Language\": \"es\"}") << true
                                         << QStringLiteral("es");
        QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF\r\n") << true << QStringLiteral("en");
        QTest::newRow("blanks around") << QByteArray("\n\n  {\"Language\": \"nl\"}  \n") << true
                                       << QStringLiteral("nl");
        // The rows from here on hold no single JSON object, or a number out of range, and must
        // throw.
        QTest::newRow("cut short") << QByteArray("{\"Language\": \"nl\"") << false << QString();
        QTest::newRow("ini syntax") << QByteArray("[General]\nLanguage=nl\n") << false << QString();
        QTest::newRow("array") << QByteArray("[{\"Language\": \"nl\"}]") << false << QString();
        QTest::newRow("number") << QByteArray("42") << false << QString();
        QTest::newRow("text") << QByteArray("\"nl\"") << false << QString();
        QTest::newRow("null") << QByteArray("null") << false << QString();
        QTest::newRow("trailing text") << QByteArray("{} {}") << false << QString();
        QTest::newRow("number beyond double") << QByteArray("{\"D1\": 1e999}") << false << QString();
        // Read through the mark, the byte that is no UTF-8 would be lost.
        QTest::newRow("byte-order mark before bytes that are no UTF-8") << kMarkBeforeWindows1252 << false
                                                                          << QString();
    }

    void fileContents()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QString, language);
        putBytes(perUserFile(), bytes);
        // Preset values that no file here holds, so a failed read can be seen to change nothing.
        const QJsonObject before{{QStringLiteral("Language"), QStringLiteral("fr")}};
        settings().Data = before;
        settings().Language = QStringLiteral("fr");
        settings().D1 = QStringLiteral("3");

        if (read) {
            settings().Initialize();
            QCOMPARE(settings().Language, language);
            // The preset "3" is replaced by the missing value: a successful read sets every
            // property, not only the keys the file has.
            QCOMPARE(settings().D1, QStringLiteral("0"));
        } else {
            // One error for the caller to report; nothing is read.
            QVERIFY_THROWS_EXCEPTION(JSONException, settings().Initialize());
            // After a throw, the old Data, the properties and the folder already chosen all stand.
            QCOMPARE(settings().Data, before);
            QCOMPARE(settings().Language, QStringLiteral("fr"));
            QCOMPARE(settings().D1, QStringLiteral("3"));
            QCOMPARE(RWfiles::sFilePath, perUserFolder());
        }
    }

    void keyOfAnotherTypeReadsAsMissing()
    {
        // Each key holds a JSON type other than the one its property reads, including fractions
        // such as 7.5 for whole-number keys.
        putBytes(perUserFile(), R"({"Language": 5, "FirstStart": "no", "Metric": 0, "SettingsSaveAtExit": "true",
            "LastCheckForUpdate": 20240101, "UpdateCheckPeriod": 7.5, "D1": "seven", "D2": true, "Height": null,
            "Length": [1], "Thickness": {"mm": 20}, "Emod": "200 GPa", "SelectedMaterial": "3",
            "WindowLeft": 100.5, "WindowTop": "100"})");
        settings().Initialize();
        // Every key reads as missing; LastCheckForUpdate, given a number rather than text, falls
        // back to the fake machine's date.
        compareWithMissingValues(QStringLiteral("2024-03-15"));
    }

    // A hand edit may quote an input: a text that is one point number as a
    // whole is that number, when a field could hold it; any other text reads
    // as missing.
    void inputWrittenAsText_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("input");
        QTest::newRow("whole number") << R"("7")" << "7";
        QTest::newRow("fraction") << R"("0.25")" << "0.25";
        // A quoted negative is refused like a word and reads as "0"; blanks around an exponent are
        // dropped, so " 1e2 " reads as "100".
        QTest::newRow("negative") << R"("-3")" << "0";
        QTest::newRow("exponent, blanks around") << R"(" 1e2 ")" << "100";
        QTest::newRow("empty") << R"("")" << "0";
        QTest::newRow("unit") << R"("7 mm")" << "0";
        QTest::newRow("comma") << R"("1,5")" << "0";
        QTest::newRow("word") << R"("seven")" << "0";
        QTest::newRow("beyond any number") << R"("1e999")" << "0";
    }

    void inputWrittenAsText()
    {
        QFETCH(QString, json);
        QFETCH(QString, input);
        // %1 fills both keys with the same JSON text, so each row checks two inputs.
        putBytes(perUserFile(), QStringLiteral(R"({"D2": %1, "MaxStress": %1})").arg(json).toUtf8());
        settings().Initialize();
        QCOMPARE(settings().D2, input);
        QCOMPARE(settings().MaxStress, input);
        // D1 is absent from the file and stays "0" whatever the other keys read.
        QCOMPARE(settings().D1, QStringLiteral("0"));
    }

    void everyKeyRoundTrips_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("comma, blank groups") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("Arabic decimal separator, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("Arabic decimal separator, Iran") << QLocale(QLocale::Persian, QLocale::Iran);
    }

    void everyKeyRoundTrips()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // Includes fractions, a tiny value without exponent form and a fifteen-digit value; each
        // is expected back as the same point text.
        const QStringList values{QStringLiteral("0.25"), QStringLiteral("1.125"), QStringLiteral("1360"),
                                 QStringLiteral("12.5"), QStringLiteral("0.000001"), QStringLiteral("0"),
                                 QStringLiteral("193"), QStringLiteral("123456789.987654")};
        MySettings &s = settings();
        s.Initialize();
        s.Language = QStringLiteral("fr");
        s.FirstStart = false;
        s.SettingsSaveAtExit = true;
        s.Metric = false;
        s.LastCheckForUpdate = QStringLiteral("2023-11-02");
        s.UpdateCheckPeriod = 99999;
        // The inputs are typed with the locale's decimal separator, as a user enters them.
        setInputs(s, typedIn(locale, values));
        s.SelectedMaterial = 12;
        s.WindowLeft = -40;
        s.WindowTop = 3000;
        s.UpdateSettings();
        const QJsonObject written = s.Data;
        // Seventeen keys: six plain settings, eight inputs, SelectedMaterial and the two window
        // edges.
        QCOMPARE(written.size(), 17);
        QVERIFY(RWfiles().SaveFile(s.formattedText(), MySettings::kFileName));

        s.Initialize();
        QCOMPARE(s.Language, QStringLiteral("fr"));
        QCOMPARE(s.FirstStart, false);
        QCOMPARE(s.SettingsSaveAtExit, true);
        QCOMPARE(s.Metric, false);
        QCOMPARE(s.LastCheckForUpdate, QStringLiteral("2023-11-02"));
        QCOMPARE(s.UpdateCheckPeriod, qint64(99999));
        // Read back, the inputs are point texts again, whatever the default locale.
        QCOMPARE(inputsOf(s), values);
        QCOMPARE(s.SelectedMaterial, qint64(12));
        QCOMPARE(s.WindowLeft, qint64(-40));
        QCOMPARE(s.WindowTop, qint64(3000));

        // Written back unchanged, every value is the same number again.
        s.UpdateSettings();
        QCOMPARE(s.Data, written);
        // Data holds the input as a JSON number, not as the typed text.
        QCOMPARE(s.Data.value(QStringLiteral("D2")).toDouble(), 1.125);
    }

    void fileIsIndentedJson()
    {
        settings().Initialize();
        settings().UpdateSettings();
        const QString text = settings().formattedText();
        // MaxStress, read as "0" with no file, is written as the number 0, one level in at four
        // spaces.
        QVERIFY(text.contains(QStringLiteral("\n    \"MaxStress\": 0,\n")));
        // The text parses back to exactly Data.
        QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object(), settings().Data);
    }

    void unreadableInputStopsAtItsKey_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("blank") << german << QStringLiteral(" ");
        QTest::newRow("word") << english << QStringLiteral("abc");
        QTest::newRow("comma under a point locale") << english << QStringLiteral("1,5");
        QTest::newRow("group separators") << german << QStringLiteral("1.234,5");
        QTest::newRow("unit") << english << QStringLiteral("7 mm");
        QTest::newRow("beyond double") << german << QStringLiteral("1e999");
        QTest::newRow("not a number") << english << QStringLiteral("nan");
    }

    void unreadableInputStopsAtItsKey()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        // The file sets the keys around D2, so the values left in Data after the throw can be told
        // apart from the ones just typed.
        putBytes(perUserFile(), R"({"Language": "nl", "D1": 1, "D2": 2, "Height": 3})");
        settings().Initialize();
        settings().Language = QStringLiteral("es");
        settings().D1 = QStringLiteral("5");
        settings().D2 = text;
        settings().Height = QStringLiteral("6");

        // UpdateSettings writes the keys in turn and throws at the first unreadable input.
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, settings().UpdateSettings());

        // Keys before D2 already hold their new values, while D2 and Height keep the file's 2 and
        // 3.
        QCOMPARE(settings().Data.value(QStringLiteral("Language")).toString(), QStringLiteral("es"));
        QCOMPARE(settings().Data.value(QStringLiteral("D1")).toDouble(), 5.0);
        QCOMPARE(settings().Data.value(QStringLiteral("D2")).toDouble(), 2.0);
        QCOMPARE(settings().Data.value(QStringLiteral("Height")).toDouble(), 3.0);
    }

    // An input emptied by the Clear button is written as 0.
    void emptyInputWritesZero()
    {
        putBytes(perUserFile(), R"({"D1": 1, "D2": 2, "MaxStress": 3})");
        settings().Initialize();
        settings().D1 = QString();
        settings().D2 = QStringLiteral("5");
        settings().MaxStress = QString();
        settings().UpdateSettings();
        // Emptied inputs become 0, while D2 reads its new text as the number 5.
        QCOMPARE(settings().Data.value(QStringLiteral("D1")), QJsonValue(0));
        QCOMPARE(settings().Data.value(QStringLiteral("D2")), QJsonValue(5));
        QCOMPARE(settings().Data.value(QStringLiteral("MaxStress")), QJsonValue(0));
    }

    // The file is written whatever it held, but not before the original,
    // unreadable, is kept aside byte for byte.
    void unreadableOriginalKeptAside()
    {
        // The file has a mark but bytes that are no UTF-8, so Initialize throws.
        putBytes(perUserFile(), kMarkBeforeWindows1252);
        QVERIFY_THROWS_EXCEPTION(JSONException, settings().Initialize());
        settings().UpdateSettingsKeepingInput();
        RWfiles files;
        QVERIFY(SettingsFile::save(files, settings().formattedText()));
        // The unreadable bytes are kept unchanged under SettingsFile::kUnreadableName, beside the
        // settings file.
        QFile kept(perUserFolder() + QLatin1Char('/') + SettingsFile::kUnreadableName);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), kMarkBeforeWindows1252);
        // The new file holds settings text again.
        QVERIFY(MySettings::IsSettingsText(TextFile::read(perUserFile())));
    }

    void unknownKeysWrittenBack()
    {
        // A nested array holding a null: unknown keys come back with every value and type.
        const QJsonObject extra{{QStringLiteral("a"), QJsonArray{1, QStringLiteral("b"), QJsonValue()}}};
        putBytes(perUserFile(), R"({"Language": "nl", "Extra": {"a": [1, "b", null]}, "zz": "last"})");
        settings().Initialize();
        QCOMPARE(settings().Language, QStringLiteral("nl"));
        QCOMPARE(settings().FirstStart, true);
        settings().UpdateSettings();
        QVERIFY(RWfiles().SaveFile(settings().formattedText(), MySettings::kFileName));

        settings().Initialize();
        // The 17 known keys plus Extra and zz.
        QCOMPARE(settings().Data.size(), 19);
        QCOMPARE(settings().Data.value(QStringLiteral("Extra")).toObject(), extra);
        QCOMPARE(settings().Data.value(QStringLiteral("zz")).toString(), QStringLiteral("last"));
        // Known keys the file lacked are added with their missing values; MaxStress, for example,
        // is 0.
        QCOMPARE(settings().Data.value(QStringLiteral("MaxStress")).toDouble(), 0.0);
    }

    // Settings whose indented text would be larger than the program reads
    // (a key of no meaning to it holding a long list, which is kept) are not
    // written: the failed write is reported, and the file stays as it was,
    // to be read again at the next start.
    void settingsTooLargeToReadAgainLeftAsTheyWere()
    {
        // 600,001 numbers, about 1.2 MB as written here; indenting puts each on its own line and
        // makes the text larger still.
        const QByteArray list = "[" + QByteArray("1,").repeated(600000) + "1]";
        const QByteArray old = R"({"Language": "nl", "FirstStart": false, "Extra": )" + list + "}";
        putBytes(perUserFile(), old);
        settings().Initialize();
        QCOMPARE(settings().Language, QStringLiteral("nl"));
        settings().UpdateSettings();
        ScriptedDialogs dialogs;
        // One Cancel for the single report of the refused write.
        dialogs.click(kReportCancel);
        RWfiles files;

        // save refuses before anything on disk changes.
        QVERIFY(!SettingsFile::save(files, settings().formattedText()));
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.SaveFile"), 30),
                 qPrintable(dialogs.shown().at(0).text));
        QFile file(perUserFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // No copy, temporary or kept-aside file is left beside the settings file, hidden ones
        // included.
        QCOMPARE(QDir(perUserFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Arvelo.ini")});

        // Data is cleared so the values checked next come from the file on disk alone.
        settings().Data = QJsonObject();
        settings().Initialize();
        QCOMPARE(settings().Language, QStringLiteral("nl"));
        QCOMPARE(settings().FirstStart, false);
    }

    // A key that begins with a byte-order mark is the same key without it: the
    // file is written with each key once and reads back to itself.
    void markedKeyWrittenOnce()
    {
        // zz appears plain and again behind an escaped mark, and D1 behind raw mark bytes; the
        // escaped zz comes later and holds 3.
        putBytes(perUserFile(), "{\"zz\": 2, \"\xEF\xBB\xBF" "D1\": \"1.5\", \"\\ufeffzz\": 3}");
        settings().Initialize();
        QCOMPARE(settings().D1, QStringLiteral("1.5"));
        settings().UpdateSettingsKeepingInput();
        RWfiles files;
        QVERIFY(SettingsFile::save(files, settings().formattedText()));
        const QByteArray written = TextFile::read(perUserFile()).toUtf8();
        // Each key is written once, and no mark bytes remain in the text.
        QCOMPARE(written.count("\"D1\""), 1);
        QCOMPARE(written.count("zz\""), 1);
        QVERIFY(!written.contains("\xEF\xBB\xBF"));

        settings().Data = QJsonObject();
        settings().Initialize();
        QCOMPARE(settings().D1, QStringLiteral("1.5"));
        // Of the two zz keys, the later one's 3 is kept.
        QCOMPARE(settings().Data.value(QStringLiteral("zz")).toInt(), 3);
        settings().UpdateSettingsKeepingInput();
        // A second round gives exactly the same text, byte for byte.
        QCOMPARE(settings().formattedText().toUtf8(), written);
    }
};

QTEST_MAIN(TestMySettings)
#include "tst_mysettings.moc"
