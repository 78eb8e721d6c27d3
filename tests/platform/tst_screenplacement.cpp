/*
 * Checks ScreenPlacement's two rules with data tables. place takes a window's wished top-left
 * corner as qint64, so far-out values are allowed, and moves it into one of the available screen
 * areas. The window stays where it is if it fits, is pushed back inside when it overhangs, and is
 * aligned with the area's left or top edge when it is larger than the area. With several areas it
 * goes to the one it mostly covers, or else to the nearest. centred returns the corner that
 * centres a size in an area, without clamping it.
 */
#include "platform/ScreenPlacement.h"

#include <QtTest>

#include <limits>

// The rule on its own, for any window; the main window's opening shows it
// at work (tst_arvelomainopening).
class TestScreenPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void place_data()
    {
        QTest::addColumn<QList<QRect>>("areas");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed");
        const QList<QRect> one{QRect(0, 0, 1280, 1024)};
        // This area has 28 pixels of panel above it and 40 below, so it ends at y 984.
        const QList<QRect> panels{QRect(0, 28, 1280, 956)};
        const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, -200, 1920, 1080)};
        const QSize window(600, 680);
        constexpr qint64 kMax = std::numeric_limits<qint64>::max();
        constexpr qint64 kMin = std::numeric_limits<qint64>::min();
        QTest::newRow("fits") << one << qint64(100) << qint64(50) << window << QPoint(100, 50);
        // 680 + 600 = 1280 and 344 + 680 = 1024, so the window fills the area exactly and is not
        // moved.
        QTest::newRow("touches every edge") << one << qint64(680) << qint64(344) << window << QPoint(680, 344);
        // 345 + 680 = 1025 is one over 1024, so top becomes 1024 − 680 = 344.
        QTest::newRow("one pixel over the bottom") << one << qint64(0) << qint64(345) << window << QPoint(0, 344);
        QTest::newRow("first start on 1280 x 1024") << one << qint64(405) << qint64(391) << window
                                                    << QPoint(405, 344);
        QTest::newRow("off the left and the top") << one << qint64(-10) << qint64(-3) << window << QPoint(0, 0);
        // 900 + 680 would pass 984, so top becomes 984 − 680 = 304.
        QTest::newRow("below the bottom panel") << panels << qint64(10) << qint64(900) << window << QPoint(10, 304);
        QTest::newRow("under the top panel") << panels << qint64(10) << qint64(0) << window << QPoint(10, 28);
        // At 1400 the window is wider than 1280, so it is aligned with the area's left edge while
        // top stays 10.
        QTest::newRow("wider than the area") << one << qint64(500) << qint64(10) << QSize(1400, 300)
                                             << QPoint(0, 10);
        QTest::newRow("taller than the area") << one << qint64(500) << qint64(10) << QSize(300, 1100)
                                              << QPoint(500, 0);
        // From 1200 the window covers 80 pixels of the first area and 520 of the second, so it
        // goes into the second and its left becomes 1280.
        QTest::newRow("mostly on the second") << two << qint64(1200) << qint64(0) << window << QPoint(1280, 0);
        // From 900 it covers 380 pixels of the first area and 220 of the second, so it stays on
        // the first and is pushed to 1280 − 600 = 680.
        QTest::newRow("mostly on the first") << two << qint64(900) << qint64(0) << window << QPoint(680, 0);
        // Off both areas, the second is nearer. left becomes 3200 − 600 = 2600, and top −150
        // already lies within −200 to 880.
        QTest::newRow("nearest is the second") << two << qint64(4000) << qint64(-150) << window
                                               << QPoint(2600, -150);
        QTest::newRow("nearest is the first") << two << qint64(-900) << qint64(2000) << window << QPoint(0, 344);
        // Extreme qint64 corners are clamped without overflow: the largest left and the smallest
        // top land on the right and top edges.
        QTest::newRow("far out") << one << kMax << kMin << window << QPoint(680, 0);
        QTest::newRow("far out the other way") << one << kMin << kMax << window << QPoint(0, 344);
    }

    void place()
    {
        QFETCH(QList<QRect>, areas);
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(QSize, size);
        QFETCH(QPoint, placed);
        const std::optional<QPoint> answer = ScreenPlacement::place(left, top, size, areas);
        QVERIFY(answer);
        QCOMPARE(*answer, placed);
    }

    void noAreaNoAnswer()
    {
        // With no area the result is an empty optional.
        QVERIFY(!ScreenPlacement::place(100, 100, QSize(10, 10), {}));
    }

    void centred_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("corner");
        // (1920 − 470) / 2 = 725, and (1080 − 241) / 2 = 419.5, truncated to 419.
        QTest::newRow("whole screen") << QRect(0, 0, 1920, 1080) << QSize(470, 241) << QPoint(725, 419);
        QTest::newRow("area off the origin") << QRect(100, 50, 1800, 1000) << QSize(474, 245) << QPoint(763, 427);
        // −1280 + 799 / 2 = −1280 + 399 = −881, so the halving truncates.
        QTest::newRow("area left of the origin") << QRect(-1280, -24, 1280, 1024) << QSize(481, 300)
                                                 << QPoint(-881, 338);
        // A window larger than the area gets a corner outside it: 10 + (−70) / 2 = −25 and 20 +
        // (−41) / 2 = 20 − 20 = 0.
        QTest::newRow("larger than the area") << QRect(10, 20, 400, 200) << QSize(470, 241) << QPoint(-25, 0);
    }

    void centred()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(QPoint, corner);
        QCOMPARE(ScreenPlacement::centred(size, area), corner);
    }
};

QTEST_GUILESS_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
