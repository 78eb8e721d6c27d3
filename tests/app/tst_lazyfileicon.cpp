#include "app/LazyFileIcon.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestLazyFileIcon : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QString picture(int size, QRgb colour)
    {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(size));
        image.save(path);
        return path;
    }

private Q_SLOTS:
    void filesAreReadWhenFirstAskedFor()
    {
        const QString small = folder.filePath(QStringLiteral("16.png"));
        const QString large = folder.filePath(QStringLiteral("48.png"));
        const QIcon icon = LazyFileIcon::make({{QSize(48, 48), large}, {QSize(16, 16), small}});
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));

        // Made before its files exist, so nothing was read when it was made.
        picture(16, qRgb(255, 0, 0));
        picture(48, qRgb(0, 0, 255));
        QCOMPARE(icon.pixmap(QSize(16, 16)).toImage().pixel(0, 0), qRgb(255, 0, 0));
        // The smallest file at least as large as asked for, scaled down.
        const QPixmap middle = icon.pixmap(QSize(32, 32));
        QCOMPARE(middle.size(), QSize(32, 32));
        QCOMPARE(middle.toImage().pixel(5, 5), qRgb(0, 0, 255));
        // Larger than any file: the largest, not blown up.
        QCOMPARE(icon.pixmap(QSize(256, 256)).size(), QSize(48, 48));
    }

    void missingFileGivesNoPicture()
    {
        const QIcon icon = LazyFileIcon::make({{QSize(16, 16), folder.filePath(QStringLiteral("none.png"))}});
        QVERIFY(icon.pixmap(QSize(16, 16)).isNull());
        QVERIFY(LazyFileIcon::make({}).isNull());
    }
};

QTEST_MAIN(TestLazyFileIcon)
#include "tst_lazyfileicon.moc"
