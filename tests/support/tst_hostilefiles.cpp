#include "support/HostileFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// The hostile files are written through by tests whose code under test may
// be wrong; whatever they are made of must lie in the test's own folder.
class TestHostileFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKindLiesInsideItsFolder_data() { HostileFiles::addRows(); }

    void everyKindLiesInsideItsFolder()
    {
        QFETCH(HostileFiles::Kind, kind);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("MatList.csv"));
        QVERIFY(HostileFiles::make(kind, path));
        QVERIFY(HostileFiles::resolvesInside(path, folder.path()));
        QVERIFY(QFileInfo::exists(path));
        HostileFiles::remove(path);
        QCOMPARE(HostileFiles::describe(path), QStringLiteral("nothing"));
    }

    // Links are laid out as "name>target" in a fresh folder; "@outside"
    // stands for a folder beside it.
    void resolvesInside_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<bool>("inside");
        QTest::newRow("regular file") << QStringList() << true;
        QTest::newRow("link to a file inside") << QStringList{"a>b"} << true;
        QTest::newRow("chain inside") << QStringList{"a>b", "b>sub/c"} << true;
        QTest::newRow("link to nothing yet, inside") << QStringList{"a>missing"} << true;
        QTest::newRow("link to a device of the machine") << QStringList{"a>/dev/null"} << false;
        QTest::newRow("relative link out") << QStringList{"a>../@outside/b"} << false;
        QTest::newRow("chain leaving at its second link") << QStringList{"a>b", "b>/dev/null"} << false;
        QTest::newRow("through a folder link out") << QStringList{"a>sub/b", "sub>@outside"} << false;
        QTest::newRow("loop") << QStringList{"a>b", "b>a"} << false;
    }

    void resolvesInside()
    {
        QFETCH(QStringList, links);
        QFETCH(bool, inside);
        QTemporaryDir folder;
        QTemporaryDir outside;
        QDir dir(folder.path());
        if (links.isEmpty())
            QVERIFY(QFile(dir.filePath(QStringLiteral("a"))).open(QIODevice::WriteOnly));
        const bool folderLinked = links.contains(QStringLiteral("sub>@outside"));
        if (!folderLinked)
            QVERIFY(dir.mkdir(QStringLiteral("sub")));
        for (const QString &link : links) {
            const QStringList parts = link.split(QLatin1Char('>'));
            QString target = parts.at(1);
            target.replace(QStringLiteral("@outside"), QFileInfo(outside.path()).fileName());
            if (target == QFileInfo(outside.path()).fileName())
                target = outside.path();
            QVERIFY(QFile::link(target, dir.filePath(parts.at(0))));
        }
        QCOMPARE(HostileFiles::resolvesInside(dir.filePath(QStringLiteral("a")), folder.path()), inside);
    }

    // Every open of the pipe's reading end is seen, also one that does not
    // wait and is closed at once, from the first on; one that waits meets an
    // end; and the watcher ends without a reader.
    void watcherSeesEveryOpen()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("pipe"));
        QVERIFY(HostileFiles::make(HostileFiles::Kind::Fifo, path));
        const QByteArray name = QFile::encodeName(path);
        {
            const HostileFiles::FifoReaders readers(path);
            for (int open = 1; open <= 6; ++open) {
                const bool waits = open > 3;
                const int end = ::open(name.constData(), O_RDONLY | O_CLOEXEC | (waits ? 0 : O_NONBLOCK));
                QVERIFY(end >= 0);
                ::close(end);
                QCOMPARE(readers.seen(), open);
            }
        }
        QElapsedTimer clock;
        clock.start();
        {
            const HostileFiles::FifoReaders unread(path);
            QCOMPARE(unread.seen(), 0);
        }
        // Without a reader the watcher ends at once; the bound is far past
        // any delay of a loaded machine.
        QVERIFY(clock.elapsed() < 60000);
        QCOMPARE(HostileFiles::describe(path), QStringLiteral("pipe"));
    }

    // The pipe found at first is watched after a write put a file in its
    // place, and the watcher still ends.
    void watcherKeepsToThePipeItFound()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("pipe"));
        QVERIFY(HostileFiles::make(HostileFiles::Kind::Fifo, path));
        const HostileFiles::FifoReaders readers(path);
        QVERIFY(QFile::rename(path, path + QStringLiteral(".moved")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const int end = ::open(QFile::encodeName(path + QStringLiteral(".moved")).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(end >= 0);
        ::close(end);
        QCOMPARE(readers.seen(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
