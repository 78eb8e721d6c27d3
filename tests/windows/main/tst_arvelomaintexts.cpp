#include "windows/main/ArveloMainTexts.h"

#include "platform/Localised.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using ArveloMainTexts::Id;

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
        file.write(R"({"ArveloMain.kForce": "Kraft", "kStress": "Spannung"})");
        file.close();
        Localised::setTranslationsFolder(folder.path());
    }

    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void fortyFourConstantsInDeclaredOrder()
    {
        const auto all = ArveloMainTexts::all();
        QCOMPARE(all.size(), std::size_t{44});
        QSet<QString> names;
        for (std::size_t i = 0; i < all.size(); ++i) {
            QCOMPARE(static_cast<std::size_t>(all[i].id), i);
            QVERIFY2(all[i].name.startsWith(QLatin1Char('k')), qPrintable(all[i].name));
            QVERIFY2(!all[i].english.isEmpty(), qPrintable(all[i].name));
            names.insert(all[i].name);
        }
        QCOMPARE(names.size(), 44);
        QCOMPARE(all.front().name, QStringLiteral("kStiffness"));
        QCOMPARE(all.back().name, QStringLiteral("kHomepage"));
    }

    void englishTexts_data()
    {
        QTest::addColumn<Id>("id");
        QTest::addColumn<QString>("english");
        QTest::newRow("typo kept") << Id::kNewVersionGoToTheDownloadPage
                                   << "There is a new version availabale. Go to the download page?";
        QTest::newRow("Spanish item") << Id::kEspagnol << "Espagnol";
        QTest::newRow("lone carriage return") << Id::kInvalidFlexure << "Only valid if:\r0 < h/D < 0.5";
        QTest::newRow("trailing blank, design") << Id::kDesign << "Design: ";
        QTest::newRow("trailing blank, latest") << Id::kYouHaveTheLatestVersion << "You have the latest release ";
        QTest::newRow("blanks round the colon") << Id::kVersion << "Version : ";
        QTest::newRow("trailing blank, date") << Id::kReleaseDate << "Release Date: ";
        QTest::newRow("trailing blank, copyright") << Id::kCopyright << "Copyright: ";
        QTest::newRow("trailing blank, homepage") << Id::kHomepage << "Homepage: ";
        QTest::newRow("mnemonic") << Id::kFullHelp << "&Full Help";
        QTest::newRow("about") << Id::kAbout << "About Arvelo...";
        QTest::newRow("tooltip") << Id::kLoadExampleToolTip << "Load an example to see how it works";
    }

    void englishTexts()
    {
        QFETCH(Id, id);
        QFETCH(QString, english);
        QCOMPARE(ArveloMainTexts::english(id), english);
    }

    void carriageReturnStandsAlone()
    {
        const QString text = ArveloMainTexts::english(Id::kInvalidFlexure);
        QCOMPARE(text.count(QLatin1Char('\r')), 1);
        QVERIFY(!text.contains(QLatin1Char('\n')));
    }

    void makerTextsUseReservedNames()
    {
        const QString mail = ArveloMainTexts::english(Id::kSendMail);
        QVERIFY(mail.startsWith(QStringLiteral("Send a mail to ")));
        QVERIFY(mail.endsWith(QStringLiteral(", using your own email program")));
        QVERIFY(mail.contains(QStringLiteral("@example.org")));
        QVERIFY(ArveloMainTexts::english(Id::kGotoWebsite).startsWith(QStringLiteral("Visit the website ")));
        QVERIFY(ArveloMainTexts::english(Id::kGotoWebsite).endsWith(QStringLiteral("example.org")));
        for (const Id id : {Id::kWebAddress, Id::kDonateAddress}) {
            const QUrl url(ArveloMainTexts::english(id));
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QVERIFY(url.host().endsWith(QStringLiteral("example.org")));
        }
    }

    void keysRoundTrip()
    {
        QCOMPARE(ArveloMainTexts::key(Id::kStiffness), QStringLiteral("ArveloMain.kStiffness"));
        for (const auto &constant : ArveloMainTexts::all())
            QVERIFY(ArveloMainTexts::fromKey(ArveloMainTexts::key(constant.id)) == constant.id);
        QVERIFY(!ArveloMainTexts::fromKey(u"MyBaseWindow.kGrpMat"));
        QVERIFY(!ArveloMainTexts::fromKey(u"ArveloMain.kNothing"));
        QVERIFY(!ArveloMainTexts::fromKey(u"kForce"));
        QVERIFY(!ArveloMainTexts::fromKey(u"ArveloMain."));
    }

    void lookupByFullKey()
    {
        QCOMPARE(ArveloMainTexts::text(Id::kForce, QStringLiteral("de")), QStringLiteral("Kraft"));
        // A bare name is not the key.
        QCOMPARE(ArveloMainTexts::text(Id::kStress, QStringLiteral("de")), QStringLiteral("Stress"));
        QCOMPARE(ArveloMainTexts::text(Id::kForce, QStringLiteral("en")), QStringLiteral("Force"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(ArveloMainTexts::text(Id::kForce, QString()), QStringLiteral("Kraft"));
    }
};

QTEST_GUILESS_MAIN(TestArveloMainTexts)
#include "tst_arvelomaintexts.moc"
