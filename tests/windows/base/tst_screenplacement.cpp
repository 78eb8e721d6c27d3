/*
 * Tests ScreenPlacement::keptOnScreen, which gives the top-left point that keeps a window's
 * rectangle inside the screen areas. The window is moved onto the area it overlaps most, or onto
 * the first area if it overlaps none. With no areas the position stays as it is.
 */
#include "windows/base/ScreenPlacement.h"

#include <QtTest>

class TestScreenPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Worked cases for a 766 by 376 window. On the right edge 1300 + 766 passes 1920, so x = 1920
    // - 766 = 1154. At the bottom, y = 1040 - 376 = 664. At 1800 the window covers 120 pixels of
    // the first area and 646 of the second, so the second wins and x becomes 1920. Off every area
    // it goes to the first, at 1154 and 1080 - 376 = 704.
    void kept_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("areas");
        QTest::addColumn<QPoint>("expected");
        const QList<QRect> one{QRect(0, 0, 1920, 1040)};
        const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QTest::newRow("inside stays") << QRect(100, 100, 766, 376) << one << QPoint(100, 100);
        QTest::newRow("past the left edge") << QRect(-83, 140, 766, 376) << one << QPoint(0, 140);
        QTest::newRow("past the right edge") << QRect(1300, 140, 766, 376) << one << QPoint(1154, 140);
        QTest::newRow("past the bottom") << QRect(10, 900, 766, 376) << one << QPoint(10, 664);
        QTest::newRow("above the top") << QRect(10, -20, 766, 376) << one << QPoint(10, 0);
        QTest::newRow("larger than the area") << QRect(-50, -50, 3000, 2000) << one << QPoint(0, 0);
        QTest::newRow("mostly on the second") << QRect(1800, 100, 766, 376) << two << QPoint(1920, 100);
        QTest::newRow("mostly on the first") << QRect(1500, 100, 766, 376) << two << QPoint(1154, 100);
        QTest::newRow("on none: the first") << QRect(5000, 5000, 766, 376) << two << QPoint(1154, 704);
        QTest::newRow("no areas") << QRect(-83, 140, 766, 376) << QList<QRect>{} << QPoint(-83, 140);
    }

    void kept()
    {
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, areas);
        QFETCH(QPoint, expected);
        QCOMPARE(ScreenPlacement::keptOnScreen(window, areas), expected);
    }
};

// No widgets are made, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
