// Writes by name in a portable settings folder whose files are links: where
// each lands, judged by the resolved path, and who is told of a refusal.

#include "app/MySettings.h"
#include "app/RWfiles.h"
#include "support/FakeMachine.h"
#include "support/FileBytes.h"
#include "support/PortableData.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString kList = QStringLiteral("MatList.csv");
const QByteArray kOld("someone else's file\n");
const QByteArray kNew("Name,Code\r\nSteel,S235");

using FileBytes::bytesOf;
using FileBytes::putBytes;

} // namespace

class TestPortableWrites : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::optional<FakeMachine> m_machine;

    QString at(const QString &relative) const { return m_root->filePath(relative); }

    // Links written relative to the link's folder, as an archive carries
    // them.
    void link(const QString &entry, const QString &target)
    {
        QVERIFY2(PortableData::link(at(entry), at(target)), qPrintable(entry));
    }

    // The program beside its portable folder "Data", chosen as the settings
    // folder.
    void startPortable(const QString &appFolder)
    {
        m_machine->folder = at(appFolder);
        putBytes(at(appFolder + QStringLiteral("/Data/Portable.dat")), QByteArray());
        MySettings::getInstance().Initialize();
        QCOMPARE(RWfiles::sFilePath, at(appFolder + QStringLiteral("/Data/")));
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_machine.emplace();
    }

    void cleanup()
    {
        m_machine.reset();
        m_root.reset();
        RWfiles::sFilePath.clear();
    }

    // The materials list of the folder "app/Data" written by name: the
    // links it follows, where the write lands (empty: nowhere), and the
    // file that keeps its bytes.
    void writeLandsOnlyInside_data()
    {
        QTest::addColumn<QStringList>("links"); // "entry>target", relative to the root
        QTest::addColumn<QString>("lands");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a plain file") << QStringList{} << "app/Data/MatList.csv" << "";
        QTest::newRow("a folder whose name begins alike")
            << QStringList{"app/Data/MatList.csv>app/Data2/MatList.csv"} << "" << "app/Data2/MatList.csv";
        QTest::newRow("a chain of links that ends outside")
            << QStringList{"app/Data/MatList.csv>app/Data/hop", "app/Data/hop>outside/list.csv"} << ""
            << "outside/list.csv";
        QTest::newRow("a chain that leaves and comes back")
            << QStringList{"app/Data/MatList.csv>outside/hop", "outside/hop>app/Data/kept/list.csv"}
            << "app/Data/kept/list.csv" << "";
        QTest::newRow("a link to a folder outside") << QStringList{"app/Data/MatList.csv>outside"} << "" << "";
        QTest::newRow("a link into a folder that does not exist")
            << QStringList{"app/Data/MatList.csv>nowhere/list.csv"} << "" << "";
        // A write replaces a link that leads round in a circle.
        QTest::newRow("a circle of links")
            << QStringList{"app/Data/MatList.csv>app/Data/round", "app/Data/round>app/Data/MatList.csv"}
            << "app/Data/MatList.csv" << "";
    }

    void writeLandsOnlyInside()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, lands);
        QFETCH(QString, kept);
        QVERIFY(QDir().mkpath(at(QStringLiteral("outside"))));
        for (const QString &entry : links)
            link(entry.section(QLatin1Char('>'), 0, 0), entry.section(QLatin1Char('>'), 1));
        for (const QString &file : {kept, lands}) {
            if (!file.isEmpty() && !QFileInfo(at(file)).isSymLink())
                putBytes(at(file), kOld);
        }
        startPortable(QStringLiteral("app"));

        const QDir outside(at(QStringLiteral("outside")));
        const QStringList outsideBefore = outside.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        ScriptedDialogs dialogs;
        if (lands.isEmpty())
            dialogs.click(QStringLiteral("OK"));
        const bool written = RWfiles().SaveFile(QString::fromLatin1(kNew), kList);

        QCOMPARE(written, !lands.isEmpty());
        if (!lands.isEmpty())
            QCOMPARE(bytesOf(at(lands)), kNew);
        if (!kept.isEmpty())
            QCOMPARE(bytesOf(at(kept)), kOld);
        QCOMPARE(dialogs.shown().size(), lands.isEmpty() ? 1 : 0);
        if (lands.isEmpty())
            QCOMPARE(dialogs.shown().at(0).text,
                     PortableData::refusalOf(at(QStringLiteral("app/Data/MatList.csv"))));
        QCOMPARE(outside.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), outsideBefore);
    }

    // Each refused write of the program's own writes nothing, the first one
    // of a folder is told: again, even with the settings chosen anew,
    // nothing more is said; the portable folder of another copy of the
    // program is told once more.
    void refusalToldOncePerFolder()
    {
        const auto save = [] {
            return RWfiles().SaveFile(QString::fromLatin1(kNew), kList, RWfiles::Asked::ByProgram);
        };
        putBytes(at(QStringLiteral("outside/list.csv")), kOld);
        link(QStringLiteral("one/Data/MatList.csv"), QStringLiteral("outside/list.csv"));
        link(QStringLiteral("two/Data/MatList.csv"), QStringLiteral("outside/list.csv"));
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("OK")).click(QStringLiteral("OK"));

        startPortable(QStringLiteral("one"));
        QVERIFY(!save());
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(!save());
        startPortable(QStringLiteral("one"));
        QVERIFY(!save());
        QCOMPARE(dialogs.shown().size(), 1);

        startPortable(QStringLiteral("two"));
        QVERIFY(!save());
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown().at(1).text, PortableData::refusalOf(at(QStringLiteral("two/Data/MatList.csv"))));
        QCOMPARE(bytesOf(at(QStringLiteral("outside/list.csv"))), kOld);
    }

    // A write the user asked for tells each refusal, whatever was told
    // before; the program's own writes tell only the folder's first, whoever
    // asked for it. Nothing is written either way.
    void refusalToldAsAsked_data()
    {
        QTest::addColumn<QString>("askers"); // in turn: u the user, p the program
        QTest::addColumn<QList<int>>("told"); // notices shown after each write
        QTest::newRow("the program's, the first") << "ppp" << QList<int>{1, 1, 1};
        QTest::newRow("the user's, each") << "uuu" << QList<int>{1, 2, 3};
        QTest::newRow("the user's after the program's") << "puu" << QList<int>{1, 2, 3};
        QTest::newRow("the program's after the user's") << "uup" << QList<int>{1, 2, 2};
    }

    void refusalToldAsAsked()
    {
        QFETCH(QString, askers);
        QFETCH(QList<int>, told);
        putBytes(at(QStringLiteral("outside/list.csv")), kOld);
        link(QStringLiteral("app/Data/MatList.csv"), QStringLiteral("outside/list.csv"));
        startPortable(QStringLiteral("app"));
        ScriptedDialogs dialogs;
        for (int notice = 0; notice < told.last(); ++notice)
            dialogs.click(QStringLiteral("OK"));

        for (qsizetype write = 0; write < askers.size(); ++write) {
            const RWfiles::Asked asked = askers.at(write) == QLatin1Char('u') ? RWfiles::Asked::ByUser
                                                                               : RWfiles::Asked::ByProgram;
            QVERIFY(!RWfiles().SaveFile(QString::fromLatin1(kNew), kList, asked));
            QCOMPARE(dialogs.shown().size(), told.at(write));
        }
        for (const ShownDialog &shown : dialogs.shown())
            QCOMPARE(shown.text, PortableData::refusalOf(at(QStringLiteral("app/Data/MatList.csv"))));
        QCOMPARE(bytesOf(at(QStringLiteral("outside/list.csv"))), kOld);
    }
};

QTEST_MAIN(TestPortableWrites)
#include "tst_portablewrites.moc"
