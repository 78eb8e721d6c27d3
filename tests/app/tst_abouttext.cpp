#include "app/AboutText.h"
#include "app/MakerConstants.h"

#include <QtTest>

class TestAboutText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sevenLinesEachEndedByCrLf()
    {
        AboutText::Texts texts;
        texts.versionLabel = QStringLiteral("Versie : ");
        texts.version = QStringLiteral("2.2.0 ");
        texts.releaseDateLabel = QStringLiteral("Datum: ");
        texts.buildDate = QDate(2026, 1, 5);
        texts.copyrightLabel = QStringLiteral("(c) ");
        texts.homepageLabel = QStringLiteral("Web: ");
        texts.webAddress = QStringLiteral("https://www.example.org/nl/");

        const QString text = AboutText::compose(texts);
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        // Counting bare line feeds as well as CR LF pairs shows that no lone line feed hides among
        // the seven line ends.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 7);
        QCOMPARE(text.count(QLatin1Char('\n')), 7);
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // Splitting on the line end leaves an empty piece after the last one; removing it leaves
        // exactly the seven lines to compare.
        QCOMPARE(lines.takeLast(), QString());
        const QStringList expected{
            QStringLiteral("Arvelo"),
            QStringLiteral("Versie : 2.2.0 "),
            QStringLiteral("Datum: 2026-01-05"),
            QStringLiteral("(c) ") + Maker::kCopyrightHolder + QLatin1Char(' ') + Maker::kCopyrightYears,
            QString(),
            QStringLiteral("Web: https://www.example.org/nl/"),
            QString(Maker::kMailAddress),
        };
        QCOMPARE(lines, expected);
    }

    void copyrightNamesHolderAndYears()
    {
        QVERIFY(!QString(Maker::kCopyrightHolder).isEmpty());
        // The pattern, anchored at both ends, accepts one four-digit year or two joined by a
        // hyphen, so any text before or after fails.
        QVERIFY(QRegularExpression(QStringLiteral("\\A[0-9]{4}(-[0-9]{4})?\\z"))
                    .match(QString(Maker::kCopyrightYears))
                    .hasMatch());
    }
};

QTEST_GUILESS_MAIN(TestAboutText)
#include "tst_abouttext.moc"
