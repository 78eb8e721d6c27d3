// A portable folder "Data" that came from someone else: its files may be
// links to anywhere. Started, with Apply in the material editor and closed,
// the program writes only inside the folder, judged by where the links lead.

#include "app/ReportCheck.h"
#include "support/AppTestMain.h"
#include "support/FileBytes.h"
#include "support/PortableData.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedWindows.h"
#include "windows/main/MainWindowTesting.h"
#include "windows/main/OpenedMainWindow.h"
#include "windows/material_editor/EditMaterialTesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString kApplyQuestion = QStringLiteral("Apply all changes?");
const QString kApplied = QStringLiteral("The changes were made.");
// In the expected dialogs: the report of a settings file that does not
// load, and the refusal naming an entry (relative to the root).
const QString kStartReport = QStringLiteral("report");
const QString kRefused = QStringLiteral("refused: ");

// The program lies in the root's "opt/arvelo" (PortableData::Root).
const QString kPortableFolder = QStringLiteral("opt/arvelo/Data");
const QString kDataHome = QStringLiteral("home");
const QString kPerUserFolder = QStringLiteral("home/Arvelo");

// What each file holds at the start, by its name: settings of a later start
// in compact JSON (the closing writes them indented), a materials list with
// bare line feeds and a blank line (the start writes it with CR LF), or
// someone else's text. A target named "never..." is not made.
QByteArray startingContent(const QString &path, bool brokenSettings)
{
    if (path.endsWith(QStringLiteral("Arvelo.ini")))
        return brokenSettings ? QByteArray("{ \"Language\": \"de\", \"Metric\": fals }")
                              : QJsonDocument(OpenedMainWindow::laterStart()).toJson(QJsonDocument::Compact);
    if (path.endsWith(QStringLiteral("MatList.csv")))
        return "Name,Code,E,S,Ei,Si\nSteel,S235,210,235,30458,34084\n\nAluminium,AlMg3,70.3,80,10196,11603\n";
    return "someone else's file\n";
}

bool isMade(const QString &path)
{
    return !QFileInfo(path).fileName().startsWith(QStringLiteral("never"));
}

} // namespace

class TestArveloMainPortableFolder : public QObject
{
    Q_OBJECT

private:
    std::optional<PortableData::Root> m_root;

    QString at(const QString &relative) const { return m_root->at(relative); }

    // A link at entry to target, both relative to the root, written as a
    // relative link, as an archive carries it.
    void link(const QString &entry, const QString &target)
    {
        QVERIFY2(PortableData::link(at(entry), at(target)), qPrintable(at(entry)));
    }

    // Start, Apply in the material editor, close: the dialogs answered in
    // turn, the first-start window closed when the settings folder has no
    // settings file to read.
    QList<ShownDialog> startApplyClose(const QString &folder, const QStringList &expectedDialogs)
    {
        ScriptedDialogs dialogs;
        for (const QString &expected : expectedDialogs)
            dialogs.click(expected == kStartReport ? kReportCancel : QStringLiteral("OK"));
        ScriptedWindows windows;
        if (!QFileInfo::exists(at(folder + QStringLiteral("/Arvelo.ini"))))
            windows.close();
        windows.answer([](QWidget &shown) {
            auto &editor = dynamic_cast<EditMaterial &>(shown);
            QPushButton *apply = Access::control<QPushButton>(editor, QStringLiteral("cmdApply"));
            apply->setEnabled(true);
            apply->click();
        });
        auto window = OpenedMainWindow::open();
        window->cmdMaterial()->click();
        window->close();
        return dialogs.shown();
    }

private Q_SLOTS:
    void init()
    {
        m_root.emplace(kDataHome);
        QVERIFY(m_root->isValid());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ArveloMainTestAccess::matData().clear();
        ArveloMainTestAccess::changesAreMade() = false;
    }

    void cleanup()
    {
        m_root.reset();
        ArveloMainTestAccess::matData().clear();
        ArveloMainTestAccess::changesAreMade() = false;
    }

    void writesStayInsideThePortableFolder_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<bool>("brokenSettings"); // the settings file does not load
        QTest::addColumn<QStringList>("links");   // "entry>target", relative to the root
        QTest::addColumn<QStringList>("unchanged");
        QTest::addColumn<QStringList>("rewritten");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("dialogs");

        const QString settings = kPortableFolder + QStringLiteral("/Arvelo.ini");
        const QString materials = kPortableFolder + QStringLiteral("/MatList.csv");
        const QString keptAside = kPortableFolder + QStringLiteral("/Arvelo.ini.unreadable");
        QTest::newRow("settings file links outside")
            << true << false << QStringList{settings + ">outside/Arvelo.ini"} << QStringList{"outside/Arvelo.ini"}
            << QStringList{materials} << QStringList{}
            << QStringList{kApplyQuestion, kApplied, kRefused + settings};
        QTest::newRow("settings file links to a missing file outside")
            << true << false << QStringList{settings + ">outside/never.ini"} << QStringList{}
            << QStringList{materials} << QStringList{"outside/never.ini"}
            << QStringList{kRefused + settings, kApplyQuestion, kApplied};
        QTest::newRow("materials file links outside")
            << true << false << QStringList{materials + ">outside/MatList.csv"} << QStringList{"outside/MatList.csv"}
            << QStringList{settings} << QStringList{}
            << QStringList{kRefused + materials, kApplyQuestion, kRefused + materials};
        QTest::newRow("materials file links to a missing file outside")
            << true << false << QStringList{materials + ">outside/never.csv"} << QStringList{}
            << QStringList{settings} << QStringList{"outside/never.csv"}
            << QStringList{kApplyQuestion, kRefused + materials};
        QTest::newRow("kept-aside copy links outside")
            << true << true << QStringList{keptAside + ">outside/notes.txt"}
            << QStringList{"outside/notes.txt", settings} << QStringList{materials} << QStringList{}
            << QStringList{kStartReport, kApplyQuestion, kApplied, kRefused + keptAside};
        QTest::newRow("both files link outside, the closing says nothing more")
            << true << false << QStringList{settings + ">outside/Arvelo.ini", materials + ">outside/MatList.csv"}
            << QStringList{"outside/Arvelo.ini", "outside/MatList.csv"} << QStringList{} << QStringList{}
            << QStringList{kRefused + materials, kApplyQuestion, kRefused + materials};
        QTest::newRow("Data is a link to another folder")
            << true << false << QStringList{kPortableFolder + ">elsewhere/Data"} << QStringList{}
            << QStringList{"elsewhere/Data/Arvelo.ini", "elsewhere/Data/MatList.csv"} << QStringList{}
            << QStringList{kApplyQuestion, kApplied};
        QTest::newRow("links to files inside Data")
            << true << false
            << QStringList{settings + ">" + kPortableFolder + "/kept/Arvelo.ini",
                           materials + ">" + kPortableFolder + "/kept/MatList.csv"}
            << QStringList{}
            << QStringList{kPortableFolder + "/kept/Arvelo.ini", kPortableFolder + "/kept/MatList.csv"}
            << QStringList{} << QStringList{kApplyQuestion, kApplied};
        QTest::newRow("the per-user folder follows links")
            << false << false << QStringList{kPerUserFolder + "/Arvelo.ini>outside/Arvelo.ini"} << QStringList{}
            << QStringList{"outside/Arvelo.ini", kPerUserFolder + "/MatList.csv"} << QStringList{}
            << QStringList{kApplyQuestion, kApplied};
    }

    void writesStayInsideThePortableFolder()
    {
        QFETCH(bool, portable);
        QFETCH(bool, brokenSettings);
        QFETCH(QStringList, links);
        QFETCH(QStringList, unchanged);
        QFETCH(QStringList, rewritten);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, dialogs);
        const QString folder = portable ? kPortableFolder : kPerUserFolder;
        QVERIFY(QDir().mkpath(at(QStringLiteral("outside"))));

        // The folder first, as a link when it is one; then its files, at
        // the target of an entry that is a link.
        QHash<QString, QString> targets;
        for (const QString &entry : links)
            targets.insert(entry.section(QLatin1Char('>'), 0, 0), entry.section(QLatin1Char('>'), 1));
        if (targets.contains(folder)) {
            QVERIFY(QDir().mkpath(at(targets.value(folder))));
            link(folder, targets.value(folder));
        }
        QVERIFY(QDir().mkpath(at(folder)));
        if (portable)
            OpenedMainWindow::putBytes(at(folder + QStringLiteral("/Portable.dat")), QByteArray());
        for (const QString &name : {QStringLiteral("Arvelo.ini"), QStringLiteral("MatList.csv"),
                                    QStringLiteral("Arvelo.ini.unreadable")}) {
            const QString entry = folder + QLatin1Char('/') + name;
            QString file = entry;
            if (targets.contains(entry)) {
                file = targets.value(entry);
                QVERIFY(QDir().mkpath(QFileInfo(at(file)).path()));
                link(entry, file);
            } else if (name.endsWith(QStringLiteral(".unreadable"))) {
                continue;
            }
            if (isMade(file))
                OpenedMainWindow::putBytes(at(file), startingContent(file, brokenSettings));
        }

        const QList<ShownDialog> shown = startApplyClose(folder, dialogs);

        for (const QString &file : unchanged)
            QCOMPARE(OpenedMainWindow::bytesOf(at(file)), startingContent(file, brokenSettings));
        for (const QString &file : rewritten) {
            const QByteArray bytes = OpenedMainWindow::bytesOf(at(file));
            QVERIFY2(bytes != FileBytes::kUnreadable && !bytes.isEmpty()
                         && bytes != startingContent(file, brokenSettings),
                     qPrintable(file));
            QVERIFY2(QFileInfo(at(file)).isFile() && !QFileInfo(at(file)).isSymLink(), qPrintable(file));
        }
        for (const QString &file : absent)
            QVERIFY2(!QFileInfo::exists(at(file)) && !QFileInfo(at(file)).isSymLink(), qPrintable(file));
        QCOMPARE(shown.size(), dialogs.size());
        for (qsizetype i = 0; i < dialogs.size(); ++i) {
            const QString &expected = dialogs.at(i);
            if (expected == kStartReport)
                QVERIFY2(isReportOf(shown.at(i), QStringLiteral("ArveloMain.InitSettings"), 0),
                         qPrintable(shown.at(i).text));
            else if (expected.startsWith(kRefused))
                QCOMPARE(shown.at(i).text, PortableData::refusalOf(at(expected.mid(kRefused.size()))));
            else
                QCOMPARE(shown.at(i).text, expected);
        }
        // The links themselves stay links.
        for (auto it = targets.cbegin(); it != targets.cend(); ++it)
            QVERIFY2(QFileInfo(at(it.key())).isSymLink(), qPrintable(it.key()));
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainPortableFolder)
#include "tst_arvelomainportablefolder.moc"
