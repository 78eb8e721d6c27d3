/*
 * Tests Localised::text, which answers a key in a language from a JSON file named after the
 * language code in the translations folder, and falls back to the English text it is given.
 * initTestCase writes one good file and several bad ones into folder, and the lookup rows then try
 * codes and keys against them. Localised keeps the folder and the files it has read across calls.
 * For that reason, tests that point it elsewhere point it back to folder before they end.
 */
#include "platform/Localised.h"
#include "support/HostileFiles.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

class TestLocalised : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    // The QFile closes as it goes out of scope, so the content is on disk before any lookup.
    void write(const QString &name, const QByteArray &content)
    {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // One text, one number and one empty text, for the rows of lookup_data.
        write(QStringLiteral("de.json"),
              R"({"MyBaseWindow.kName": "Bezeichnung", "Odd.kNumber": 5, "Odd.kEmpty": ""})");
        // Cut off after a comma, so this is not valid JSON.
        write(QStringLiteral("fr.json"), R"({"MyBaseWindow.kName": "Nom", )");
        write(QStringLiteral("es.json"), R"(["MyBaseWindow.kName", "Nombre"])");
        // Valid JSON after five MiB of blanks, so only its size can make it refused.
        write(QStringLiteral("nl.json"), QByteArray(5 * 1024 * 1024, ' ') + R"({"MyBaseWindow.kName": "Naam"})");
        Localised::setTranslationsFolder(folder.path());
    }

    // The empty-code lookups follow the default locale, so each test starts again from the C
    // locale.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A language whose file is no regular file, or far larger than any
    // translation, is English; nothing of it is opened.
    void hostileFileGivesEnglish_data() { HostileFiles::addRows(); }

    void hostileFileGivesEnglish()
    {
        QFETCH(HostileFiles::Kind, kind);
        QTemporaryDir elsewhere;
        // A separate folder holds only the hostile file, under the name the code zz would look
        // for.
        const QString path = elsewhere.filePath(QStringLiteral("zz.json"));
        const HostileFiles::Placed hostile(kind, path);
        QVERIFY(hostile.made());
        Localised::setTranslationsFolder(elsewhere.path());

        QCOMPARE(Localised::text(QStringLiteral("MyBaseWindow.kName"), QStringLiteral("Name"), QStringLiteral("zz")),
                 QStringLiteral("Name"));
        Localised::setTranslationsFolder(folder.path());
        QCOMPARE(hostile.now(), hostile.asMade());
        QCOMPARE(hostile.readersSeen(), 0);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString key = QStringLiteral("MyBaseWindow.kName");
        QTest::newRow("English has no file") << "en" << key << "Name";
        QTest::newRow("translated") << "de" << key << "Bezeichnung";
        QTest::newRow("missing key") << "de" << "MyBaseWindow.kCode" << "Name";
        QTest::newRow("value not a text") << "de" << "Odd.kNumber" << "Name";
        // A translator who leaves a text empty means "not translated yet":
        // an empty caption would be worse than English.
        QTest::newRow("empty value") << "de" << "Odd.kEmpty" << "Name";
        QTest::newRow("malformed file") << "fr" << key << "Name";
        QTest::newRow("top level not an object") << "es" << key << "Name";
        QTest::newRow("oversized file") << "nl" << key << "Name";
        QTest::newRow("no such language") << "xx" << key << "Name";
        // A code that is not given as plain lower-case letters gives English, even where it holds
        // "de".
        QTest::newRow("path in the code") << "../de" << key << "Name";
        QTest::newRow("upper case and blank") << "DE " << key << "Name";
        QTest::newRow("upper case") << "DE" << key << "Name";
        QTest::newRow("long code") << QString(500, QLatin1Char('d')) << key << "Name";
    }

    void lookup()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The English default given here is always "Name"; a translation
        // must come from the file.
        QCOMPARE(Localised::text(key, QStringLiteral("Name"), code), expected);
    }

    void emptyCodeFollowsDefaultLocale()
    {
        const QString key = QStringLiteral("MyBaseWindow.kName");
        // German in Germany finds de.json; English in the United States finds no file; the C
        // locale gives English too.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Localised::text(key, QStringLiteral("Name"), QString()), QStringLiteral("Bezeichnung"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Localised::text(key, QStringLiteral("Name"), QString()), QStringLiteral("Name"));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(Localised::text(key, QStringLiteral("Name"), QString()), QStringLiteral("Name"));
    }

    void fileIsReadOncePerCode()
    {
        QTemporaryDir other;
        Localised::setTranslationsFolder(other.path());
        QFile file(other.filePath(QStringLiteral("de.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"K": "eins"})");
        file.close();
        // Earlier tests read "de" from folder, so getting "eins" here shows that the other
        // folder's file is the one read.
        QCOMPARE(Localised::text(QStringLiteral("K"), QStringLiteral("one"), QStringLiteral("de")), QStringLiteral("eins"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"K": "zwei"})");
        file.close();
        // The rewritten file is not read again, and the first read of "de" still answers.
        QCOMPARE(Localised::text(QStringLiteral("K"), QStringLiteral("one"), QStringLiteral("de")), QStringLiteral("eins"));
        Localised::clearCache();
        QCOMPARE(Localised::text(QStringLiteral("K"), QStringLiteral("one"), QStringLiteral("de")), QStringLiteral("zwei"));
        Localised::setTranslationsFolder(folder.path());
    }
};

QTEST_GUILESS_MAIN(TestLocalised)
#include "tst_localised.moc"
