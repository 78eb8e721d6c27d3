// The font configuration read ahead of the application is the one the
// toolkit then uses: none is read twice, and text is measured as before.
#include "platform/FontConfigWarmUp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QSet>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include <fontconfig/fontconfig.h>

namespace {

FcConfig *readAhead = nullptr;
int cachesReadAhead = 0;

// The font library maps its cache files into memory as it reads the
// configuration: they show whether it has been read, without reading it.
int mappedFontCaches()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> caches;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains(".cache-"))
            caches.insert(line.mid(line.lastIndexOf(' ') + 1));
    }
    return int(caches.size());
}

} // namespace

class TestFontConfigWarmUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toolkitUsesTheConfigurationReadAhead()
    {
        QVERIFY(readAhead);
        QVERIFY(!QFontDatabase::families().isEmpty());
        if (mappedFontCaches() == 0)
            QSKIP("This machine keeps no font caches to show the reading by.");
        QCOMPARE(cachesReadAhead, mappedFontCaches());
        QLabel label(QStringLiteral("D1"));
        QVERIFY(QFontMetrics(label.font()).horizontalAdvance(label.text()) > 0);
        QCOMPARE(FcConfigGetCurrent(), readAhead);
    }

    // Left without waiting, it still ends before it is gone; waiting again
    // returns at once.
    void endsWhereverItIsLeft()
    {
        {
            FontConfigWarmUp unwaited(FontConfigWarmUp::When::Always);
        }
        FontConfigWarmUp twice(FontConfigWarmUp::When::Always);
        twice.wait();
        twice.wait();
        QCOMPARE(FcConfigGetCurrent(), readAhead);
    }
};

int main(int argc, char *argv[])
{
    {
        FontConfigWarmUp fonts(FontConfigWarmUp::When::Always);
        // A reader that has not begun when the start-up waits is left to
        // itself; here it is given the time to begin and end.
        QElapsedTimer waiting;
        waiting.start();
        while (mappedFontCaches() == 0 && waiting.elapsed() < 10000)
            QThread::msleep(5);
        fonts.wait();
        cachesReadAhead = mappedFontCaches();
        // Read already: asking for it reads nothing.
        readAhead = FcConfigGetCurrent();
    }
    QApplication application(argc, argv);
    TestFontConfigWarmUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontconfigwarmup.moc"
