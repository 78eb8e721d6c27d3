#include "platform/QtCatalogue.h"
#include "support/FakeMachine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString lookIn()
{
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

} // namespace

class TestQtCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // No catalogue in use for the next row, whatever the machine's own
        // folder holds.
        FakeMachine withoutCatalogues;
        QtCatalogue::use(QStringLiteral("en"));
        QLocale::setDefault(QLocale::c());
    }

    // Qt's text in the language of the code where Qt's catalogue of it lies
    // in the folder; English, without a word, in every other case. The
    // folder holds Qt's German catalogue under the name the row gives, so
    // that a catalogue loaded where none should be shows in German: for the
    // code "../de" at the path its file name would make, "qtbase_../de.qm".
    void catalogueOfTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("expected");
        const QString english = QStringLiteral("Look in:");
        const QString german = QStringLiteral("Suchen in:");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("qtbase_de.qm") << german;
        QTest::newRow("empty code, German locale") << QString() << QStringLiteral("qtbase_de.qm") << german;
        QTest::newRow("no catalogue of the language") << QStringLiteral("de") << QString() << english;
        QTest::newRow("unreadable catalogue") << QStringLiteral("de") << QStringLiteral("junk") << english;
        // Qt's own English catalogue is empty: loaded, it would change nothing.
        QTest::newRow("English has none") << QStringLiteral("en") << QStringLiteral("qtbase_en.qm") << english;
        QTest::newRow("code of no language") << QStringLiteral("../de") << QStringLiteral("qtbase_../de.qm")
                                             << english;
    }

    void catalogueOfTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, catalogue);
        QFETCH(QString, expected);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QDir qtFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (!qtFolder.exists(QStringLiteral("qtbase_de.qm")))
            QSKIP("Qt's catalogues are not installed (Debian: qt6-translations-l10n)");
        const QString german = qtFolder.filePath(QStringLiteral("qtbase_de.qm"));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString junkPath = folder.filePath(QStringLiteral("qtbase_de.qm"));
        if (catalogue == QLatin1String("junk")) {
            QFile file(junkPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("not a catalogue") > 0);
        } else if (!catalogue.isEmpty()) {
            const QString path = folder.filePath(catalogue);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(QFile::copy(german, path));
        }
        FakeMachine machine;
        machine.qtTranslations = folder.path();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

        for (int time = 0; time < 2; ++time) {
            QtCatalogue::use(code);
            QCOMPARE(lookIn(), expected);
        }
        if (catalogue == QLatin1String("junk")) {
            // A load that failed is not taken for the language in use: the
            // catalogue put right is loaded at the next asking.
            QVERIFY(QFile::remove(junkPath) && QFile::copy(german, junkPath));
            QtCatalogue::use(code);
            QCOMPARE(lookIn(), QStringLiteral("Suchen in:"));
        }
        QtCatalogue::use(QStringLiteral("en"));
        QCOMPARE(lookIn(), QStringLiteral("Look in:"));
        QVERIFY(machine.loggedErrors.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestQtCatalogue)
#include "tst_qtcatalogue.moc"
