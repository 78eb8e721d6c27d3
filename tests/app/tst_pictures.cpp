/*
 * Tests Pictures' pixmaps and flag icons: first their sizes and transparent corners from the
 * resources, then caching through a loader the tests replace. ScriptedLoader counts each name
 * asked for, can return a null image or throw, and otherwise reads the real resource. Each test
 * starts with fresh loader state and an empty cache, and cleanup puts the default loader back.
 */
#include "app/Pictures.h"

#include "platform/Exceptions.h"

#include <QHash>
#include <QSet>
#include <QtTest>

// Serves the real files, counts every read, and can withhold or break one.
class ScriptedLoader
{
public:
    // How often each file name was asked for; the counts show whether a picture came from the
    // cache.
    QHash<QString, int> reads;
    QSet<QString> missing;
    QSet<QString> broken;

    Pictures::Loader loader()
    {
        // The lambda holds this, so the ScriptedLoader must outlive it; init assigns to files
        // instead of rebuilding it, which keeps that address.
        return [this](const QString &fileName) {
            ++reads[fileName];
            if (broken.contains(fileName))
                throw IOException(fileName);
            if (missing.contains(fileName))
                return QImage();
            return QImage(QStringLiteral(":/pictures/") + fileName);
        };
    }
};

class TestPictures : public QObject
{
    Q_OBJECT

    ScriptedLoader files;

private Q_SLOTS:
    void init()
    {
        files = ScriptedLoader();
        Pictures::clearCache();
    }

    void cleanup()
    {
        Pictures::setLoader({});
        Pictures::clearCache();
    }

    void pixmapsFromResources_data()
    {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("hinge drawing") << Pictures::VariabelenTransp() << QSize(285, 204);
        QTest::newRow("web") << Pictures::Web16x16() << QSize(16, 16);
        QTest::newRow("mail") << Pictures::Mail16x16() << QSize(16, 16);
    }

    void pixmapsFromResources()
    {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, size);
        QCOMPARE(picture.size(), size);
        const QImage image = picture.toImage();
        // Every picture lies on the window's background: its corners show it.
        QVERIFY(image.hasAlphaChannel());
        // The top-left and bottom-right pixels are fully transparent.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, size.height() - 1)), 0);
    }

    void flagsFromResources_data()
    {
        QTest::addColumn<QIcon>("flag");
        QTest::addColumn<int>("scales");
        QTest::newRow("us") << Pictures::us() << 1;
        QTest::newRow("de") << Pictures::de() << 1;
        QTest::newRow("fr") << Pictures::fr() << 1;
        QTest::newRow("es") << Pictures::es() << 1;
        QTest::newRow("nl") << Pictures::nl() << 3;
    }

    void flagsFromResources()
    {
        QFETCH(QIcon, flag);
        QFETCH(int, scales);
        QVERIFY(!flag.isNull());
        QCOMPARE(flag.availableSizes().size(), scales);
        for (int scale = 1; scale <= scales; ++scale) {
            const QPixmap shown = flag.pixmap(Pictures::flagSize(), scale);
            QCOMPARE(shown.size(), Pictures::flagSize() * scale);
            // Higher scales give more pixels but the same logical size.
            QCOMPARE(shown.deviceIndependentSize(), QSizeF(Pictures::flagSize()));
        }
    }

    void loadedOnceAndShared()
    {
        Pictures::setLoader(files.loader());
        const QPixmap first = Pictures::VariabelenTransp();
        const QPixmap second = Pictures::VariabelenTransp();
        // The same cache key means the second call shares the first pixmap, and the file was read
        // once.
        QCOMPARE(second.cacheKey(), first.cacheKey());
        QCOMPARE(files.reads.value(QStringLiteral("Variabelen-Transp.gif")), 1);

        QCOMPARE(Pictures::nl().cacheKey(), Pictures::nl().cacheKey());
        QCOMPARE(files.reads.value(QStringLiteral("nl@3x.png")), 1);
    }

    void missingPictureTriedAgain()
    {
        Pictures::setLoader(files.loader());
        files.missing = {QStringLiteral("Mail16x16.png"), QStringLiteral("fr.png")};
        QVERIFY(Pictures::Mail16x16().isNull());
        QVERIFY(Pictures::fr().isNull());
        QVERIFY(Pictures::Mail16x16().isNull());
        // A null result is not cached, so each call while the file is missing reads it again.
        QCOMPARE(files.reads.value(QStringLiteral("Mail16x16.png")), 2);

        files.missing.clear();
        QCOMPARE(Pictures::Mail16x16().size(), QSize(16, 16));
        QVERIFY(!Pictures::fr().isNull());
        Pictures::Mail16x16();
        Pictures::fr();
        QCOMPARE(files.reads.value(QStringLiteral("Mail16x16.png")), 3);
        // Once found, the picture is kept: Mail16x16 is read three times in all, and fr twice.
        QCOMPARE(files.reads.value(QStringLiteral("fr.png")), 2);
    }

    void errorPassesAndNothingIsKept()
    {
        Pictures::setLoader(files.loader());
        files.broken = {QStringLiteral("nl@2x.png")};
        QVERIFY_THROWS_EXCEPTION(IOException, Pictures::nl());
        files.broken.clear();
        QCOMPARE(Pictures::nl().availableSizes().size(), 3);
        // nl.png was read before the throw and again after it, so nothing from the broken load was
        // cached.
        QCOMPARE(files.reads.value(QStringLiteral("nl.png")), 2);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
