/*
 * Tests the main window's text constants. Each constant is a function from a language code to a
 * string. initTestCase writes a German translation file into a temporary folder and points
 * Localised at it, so every test sees both the built-in English and that file's entries. The tests
 * check the English wording, the shape of the maker texts, lookup by full "Class.kName" key with
 * fallback to English, and that the bundled en.json matches the program's own English. cleanup
 * undoes the default locale that lookupByFullKey sets to German.
 */
#include "app/MyMessageBox.h"
#include "platform/Localised.h"
#include "windows/base/MyBaseWindow.h"
#include "windows/main/ArveloMain.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>
#include <vector>

namespace {

using Constant = QString (*)(const QString &);

// Every English comparison goes through here, calling the constant with the language code "en".
QString english(Constant constant)
{
    return constant(QStringLiteral("en"));
}

} // namespace

class TestArveloMainTexts : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("de.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "kStress" has no class prefix on purpose: lookupByFullKey expects this entry to be
        // ignored, so kStress stays "Stress" under "de". The homepage entry keeps its trailing
        // blank so the compared text must match exactly.
        file.write(R"({"ArveloMain.kForce": "Kraft", "kStress": "Spannung",
                       "MyBaseWindow.kFrench": "Französisch",
                       "MyMessageBox.kCancel": "Abbruch", "ArveloMain.kHomepage": "Webseite: "})");
        file.close();
        // initTestCase runs once before all tests, so every test looks texts up in this temporary
        // folder.
        Localised::setTranslationsFolder(folder.path());
    }

    // Runs after each test, so the German default locale set in lookupByFullKey cannot reach a
    // later test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void englishTexts()
    {
        const std::vector<std::pair<Constant, QString>> cases{
            {&ArveloMain::kNewVersionGoToTheDownloadPage, "There is a new version availabale. Go to the download page?"},
            {&ArveloMain::kEspagnol, "Espagnol"},
            {&ArveloMain::kInvalidFlexure, "Only valid if:\r0 < h/D < 0.5"},
            {&ArveloMain::kDesign, "Design: "},
            {&ArveloMain::kYouHaveTheLatestVersion, "You have the latest release "},
            {&ArveloMain::kVersion, "Version : "},
            {&ArveloMain::kReleaseDate, "Release Date: "},
            {&ArveloMain::kCopyright, "Copyright: "},
            {&ArveloMain::kHomepage, "Homepage: "},
            {&ArveloMain::kFullHelp, "&Full Help"},
            {&ArveloMain::kAbout, "About Arvelo..."},
            {&ArveloMain::kLoadExampleToolTip, "Load an example to see how it works"},
            {&MyBaseWindow::kFrench, QStringLiteral("Fran\u00e7ais")},
        };
        // QCOMPARE leaves the test at the first pair that differs, so the failure names the first
        // wrong constant.
        for (const auto &[constant, text] : cases)
            QCOMPARE(english(constant), text);
    }

    void carriageReturnStandsAlone()
    {
        const QString text = english(&ArveloMain::kInvalidFlexure);
        // The line break in this text is exactly one bare carriage return, with no line feed
        // beside it.
        QCOMPARE(text.count(QLatin1Char('\r')), 1);
        QVERIFY(!text.contains(QLatin1Char('\n')));
    }

    void makerTextsUseReservedNames()
    {
        // Only the framing of the mail text is checked, not the whole address, so the address
        // itself may change.
        const QString mail = english(&ArveloMain::kSendMail);
        QVERIFY(mail.startsWith(QStringLiteral("Send a mail to ")));
        QVERIFY(mail.endsWith(QStringLiteral(", using your own email program")));
        QVERIFY(mail.contains(QStringLiteral("@example.org")));
        QVERIFY(english(&ArveloMain::kGotoWebsite).startsWith(QStringLiteral("Visit the website ")));
        QVERIFY(english(&ArveloMain::kGotoWebsite).endsWith(QStringLiteral("example.org")));
        for (const Constant constant : {&ArveloMain::kWebAddress, &ArveloMain::kDonateAddress}) {
            // A text that does not parse as a URL gives an empty scheme, and the comparison below
            // fails.
            const QUrl url(english(constant));
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QVERIFY(url.host().endsWith(QStringLiteral("example.org")));
        }
    }

    // The translation files are keyed "Class.kName", whichever class
    // declares the constant; a bare name is not a key.
    void lookupByFullKey()
    {
        const std::vector<std::pair<Constant, QString>> cases{
            {&ArveloMain::kForce, "Kraft"},
            {&ArveloMain::kHomepage, "Webseite: "},
            {&ArveloMain::kStress, "Stress"},
            {&MyBaseWindow::kFrench, QStringLiteral("Franz\u00f6sisch")},
            {&MyMessageBox::kCancel, "Abbruch"},
        };
        for (const auto &[constant, text] : cases)
            QCOMPARE(constant(QStringLiteral("de")), text);
        // The German entry affects only "de"; the same constant under "en" still gives the
        // built-in English.
        QCOMPARE(ArveloMain::kForce(QStringLiteral("en")), QStringLiteral("Force"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // An empty language code falls back to the default locale, here German, so the file's
        // "Kraft" is returned.
        QCOMPARE(ArveloMain::kForce(QString()), QStringLiteral("Kraft"));
    }

    // The list of keys says the English texts as the program has them, also
    // those joined from the maker's addresses.
    void listHoldsTheProgramsEnglish()
    {
        // ARVELO_SOURCE_DIR is joined to the path by literal concatenation. If the JSON does not
        // parse, object() is empty and every value() gives an empty string, so the comparisons
        // fail rather than crash.
        QFile file(QStringLiteral(ARVELO_SOURCE_DIR "/resources/texts/en.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject list = QJsonDocument::fromJson(file.readAll()).object();
        const std::vector<std::pair<const char *, Constant>> cases{
            {"ArveloMain.kSendMail", &ArveloMain::kSendMail},
            {"ArveloMain.kGotoWebsite", &ArveloMain::kGotoWebsite},
            {"ArveloMain.kWebAddress", &ArveloMain::kWebAddress},
            {"ArveloMain.kDonateAddress", &ArveloMain::kDonateAddress},
            {"ArveloMain.kInvalidFlexure", &ArveloMain::kInvalidFlexure},
            {"MyBaseWindow.kFrench", &MyBaseWindow::kFrench},
            {"MyMessageBox.kDontShowAgain", &MyMessageBox::kDontShowAgain},
        };
        for (const auto &[key, constant] : cases)
            QCOMPARE(list.value(QLatin1String(key)).toString(), english(constant));
    }
};

// Runs without a widget application, which these lookups do not need.
QTEST_GUILESS_MAIN(TestArveloMainTexts)
#include "tst_arvelomaintexts.moc"
