#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MySettings.h"
#include "app/ReportCheck.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/FileBytes.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedWindows.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <optional>

class ArveloMainTestAccess
{
public:
    static MySettings *settings(const ArveloMain &w) { return w.AllPrefs; }
    static bool isMetric(const ArveloMain &w) { return w.isMetric; }
    static QString messageBoxLanguage(const ArveloMain &w) { return w.MsgBox ? w.MsgBox->Language : QString(); }
    static QString helpFolder(const ArveloMain &w) { return w.ShowHlp ? w.ShowHlp->HtmlPath : QString(); }
};

namespace {

using Access = ArveloMainTestAccess;

// A main window that counts the change handling of the eight inputs and the
// materials list, which the opening must not run.
class CountingWindow : public ArveloMain
{
public:
    int changes = 0;

    void txtEmod_TextChanged(NumTextFieldYoungsMod *) override { ++changes; }
    void lstMat_SelectionChanged(MyDesktopListBox *) override { ++changes; }
    void txtD1_TextChanged(NumTextFieldDimension *) override { ++changes; }
    void txtD2_TextChanged(NumTextFieldDimension *) override { ++changes; }
    void txtH_TextChanged(NumTextFieldDimension *) override { ++changes; }
    void txtT_TextChanged(NumTextFieldDimension *) override { ++changes; }
    void txtL_TextChanged(NumTextFieldDimension *) override { ++changes; }
    void txtDZ_TextChanged(NumTextFieldDimension *) override { ++changes; }
};

QString settingsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Arvelo"));
}

QString settingsPath(const QString &name = QStringLiteral("Arvelo.ini"))
{
    return QDir(settingsFolder()).filePath(name);
}

using FileBytes::bytesOf;
using FileBytes::putBytes;

void putSettings(const QJsonObject &settings)
{
    putBytes(settingsPath(), QJsonDocument(settings).toJson());
}

QJsonObject storedSettings()
{
    return QJsonDocument::fromJson(bytesOf(settingsPath())).object();
}

// A settings file of a later start: every key, imperial units, Dutch,
// saving at exit on.
QJsonObject savedSettings()
{
    return QJsonObject{
        {QStringLiteral("Language"), QStringLiteral("nl")},
        {QStringLiteral("FirstStart"), false},
        {QStringLiteral("SettingsSaveAtExit"), true},
        {QStringLiteral("Metric"), false},
        {QStringLiteral("LastCheckForUpdate"), QStringLiteral("2024-03-01")},
        {QStringLiteral("UpdateCheckPeriod"), 99999},
        {QStringLiteral("D1"), 0.25},
        {QStringLiteral("D2"), 7},
        {QStringLiteral("Height"), 0.5},
        {QStringLiteral("Length"), 30},
        {QStringLiteral("Thickness"), 20},
        {QStringLiteral("dZ"), 0.125},
        {QStringLiteral("Emod"), 30400},
        {QStringLiteral("MaxStress"), 43500},
        {QStringLiteral("SelectedMaterial"), 2},
        {QStringLiteral("WindowLeft"), 300},
        {QStringLiteral("WindowTop"), 200},
    };
}

const QStringList kInputKeys{QStringLiteral("D1"),     QStringLiteral("D2"),        QStringLiteral("Height"),
                             QStringLiteral("Length"), QStringLiteral("Thickness"), QStringLiteral("dZ"),
                             QStringLiteral("Emod"),   QStringLiteral("MaxStress")};

// Builds a window of the class given and opens it as the program does; the
// application object holds its menu bar, as after start-up.
template <typename Window = ArveloMain>
std::unique_ptr<Window> openWindow()
{
    auto window = std::make_unique<Window>();
    App::instance()->setMenuBar(qobject_cast<MainMenuBar *>(window->menuBar()));
    window->Event_Opening();
    return window;
}

// Where a window's edge is expected: at the stored coordinate, or moved to
// the start or the end of the available area.
enum class Edge { Stored, Start, End };

int edge(Edge expected, qint64 stored, int start, int end)
{
    switch (expected) {
    case Edge::Stored: return int(stored);
    case Edge::Start: return start;
    case Edge::End: return end;
    }
    return 0;
}

QStringList inputTexts(const ArveloMain &w)
{
    return {w.txtD1()->text(), w.txtD2()->text(), w.txtH()->text(),    w.txtL()->text(),
            w.txtT()->text(),  w.txtDZ()->text(), w.txtEmod()->text(), w.txtMaxS()->text()};
}

QList<bool> periodMarks(const ArveloMain &w)
{
    return {w.UpdateCheckWeekly()->isChecked(), w.UpdateCheckMonthly()->isChecked(),
            w.UpdateCheckNever()->isChecked()};
}

} // namespace

class TestArveloMainOpening : public QObject
{
    Q_OBJECT

private:
    std::optional<FakeMachine> m_machine;

private Q_SLOTS:
    void init()
    {
        m_machine.emplace();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QFile::remove(settingsPath());
        QFile::remove(settingsPath(QStringLiteral("Arvelo.ini.unreadable")));
        QFile::remove(settingsPath(QStringLiteral("MatList.csv")));
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_machine.reset();
    }

    // No settings file: the first start takes the proposal (the system
    // locale's language, SI, saving at exit) and writes the file; the window
    // then opens at the first-start window's place with the defaults.
    void firstStartTakesTheProposal()
    {
        m_machine->locale = QLocale(QLocale::German, QLocale::Germany);
        ScriptedWindows windows;
        windows.close();
        auto window = openWindow<CountingWindow>();
        QCOMPARE(windows.shown().size(), 1);
        QCOMPARE(windows.shown().at(0).className, QStringLiteral("FirstTimeWindow"));

        const QJsonObject file = storedSettings();
        QCOMPARE(file.value(QStringLiteral("FirstStart")), QJsonValue(false));
        QCOMPARE(file.value(QStringLiteral("Language")), QJsonValue(QStringLiteral("de")));
        QCOMPARE(file.value(QStringLiteral("Metric")), QJsonValue(true));
        QCOMPARE(file.value(QStringLiteral("SettingsSaveAtExit")), QJsonValue(true));
        QCOMPARE(file.value(QStringLiteral("LastCheckForUpdate")), QJsonValue(QStringLiteral("2024-03-15")));
        QCOMPARE(file.value(QStringLiteral("UpdateCheckPeriod")), QJsonValue(30));
        // A 470 x 241 window centred on 1920 x 1080.
        QCOMPARE(file.value(QStringLiteral("WindowLeft")), QJsonValue(725));
        QCOMPARE(file.value(QStringLiteral("WindowTop")), QJsonValue(419));

        QVERIFY(window->isVisible());
        QVERIFY(window->bDoCalculations);
        // At that corner the window would reach below the screen: it is
        // lifted just enough.
        QCOMPARE(window->Left(), 725);
        QCOMPARE(window->frameGeometry().bottom(), 1079);
        QCOMPARE(MyBaseWindow::Language, QStringLiteral("de"));
        QCOMPARE(Access::messageBoxLanguage(*window), QStringLiteral("de"));
        QVERIFY(Access::isMetric(*window));
        QVERIFY(window->SettingsSaveAtExit()->isChecked());
        QVERIFY(window->SettingsMetric()->isChecked());
        QVERIFY(!window->SettingsImperial()->isChecked());
        QCOMPARE(periodMarks(*window), (QList<bool>{false, true, false}));
        QCOMPARE(window->UpdCheckPeriod, 30);
        QCOMPARE(inputTexts(*window), QStringList(8, QStringLiteral("0")));
        QCOMPARE(window->txtD1()->Unit(), QStringLiteral("mm"));
        QCOMPARE(window->lblMM(0)->text(), QStringLiteral("mm"));
        QVERIFY(window->lstMat()->rowCount() > 0);
        QCOMPARE(window->lstMat()->selectedRow(), -1);
        QCOMPARE(window->changes, 0);
    }

    // A file of a later start is applied whole, shown in the current
    // locale, written back at closing with what changed, and opens the same
    // way the next time.
    void settingsMakeTheRoundTrip()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        putSettings(savedSettings());
        {
            auto window = openWindow<CountingWindow>();
            QCOMPARE(inputTexts(*window),
                     (QStringList{QStringLiteral("0,25"), QStringLiteral("7"), QStringLiteral("0,5"),
                                  QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("0,125"),
                                  QStringLiteral("30400"), QStringLiteral("43500")}));
            // Set quietly: the remembered row does not replace the saved
            // modulus and stress.
            QCOMPARE(window->changes, 0);
            QCOMPARE(window->lstMat()->selectedRow(), 2);
            QVERIFY(!Access::isMetric(*window));
            QVERIFY(!window->SettingsMetric()->isChecked());
            QVERIFY(window->SettingsImperial()->isChecked());
            QVERIFY(window->SettingsSaveAtExit()->isChecked());
            QCOMPARE(window->UpdCheckPeriod, 99999);
            QCOMPARE(periodMarks(*window), (QList<bool>{false, false, true}));
            QCOMPARE(MyBaseWindow::Language, QStringLiteral("nl"));
            QCOMPARE(Access::messageBoxLanguage(*window), QStringLiteral("nl"));
            QVERIFY(Access::helpFolder(*window).endsWith(QStringLiteral("/Help/NL/")));
            QCOMPARE(window->txtD1()->Unit(), QStringLiteral("mil"));
            QCOMPARE(window->lblMM(0)->text(), QStringLiteral("mil"));
            QCOMPARE(window->txtEmod()->Unit(), QStringLiteral("ksi"));
            QCOMPARE(window->Left(), 300);
            QCOMPARE(window->Top(), 200);
            QVERIFY(window->isVisible());
            QVERIFY(window->bDoCalculations);
            QCOMPARE(window->focusWidget(), window->lstMat());

            window->txtD2()->setText(QStringLiteral("7,5"));
            window->lstMat()->setSelectedRow(3);
            window->setLeft(320);
            window->setTop(210);
            QVERIFY(window->close());
        }

        QJsonObject expected = savedSettings();
        expected.insert(QStringLiteral("D2"), 7.5);
        expected.insert(QStringLiteral("SelectedMaterial"), 3);
        expected.insert(QStringLiteral("WindowLeft"), 320);
        expected.insert(QStringLiteral("WindowTop"), 210);
        QCOMPARE(storedSettings(), expected);

        auto again = openWindow();
        QCOMPARE(again->txtD2()->text(), QStringLiteral("7,5"));
        QCOMPARE(again->lstMat()->selectedRow(), 3);
        QCOMPARE(again->Left(), 320);
        QCOMPARE(again->Top(), 210);
    }

    void updatePeriodMarksItsItem_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QList<bool>>("marks");
        QTest::newRow("weekly") << 7 << QList<bool>{true, false, false};
        QTest::newRow("monthly") << 30 << QList<bool>{false, true, false};
        QTest::newRow("never") << 99999 << QList<bool>{false, false, true};
        QTest::newRow("two weeks") << 14 << QList<bool>{false, false, false};
        QTest::newRow("never, as another version wrote it") << -1 << QList<bool>{false, false, false};
    }

    void updatePeriodMarksItsItem()
    {
        QFETCH(int, period);
        QFETCH(QList<bool>, marks);
        QJsonObject settings = savedSettings();
        settings.insert(QStringLiteral("UpdateCheckPeriod"), period);
        putSettings(settings);

        auto window = openWindow();
        QCOMPARE(window->UpdCheckPeriod, period);
        QCOMPARE(periodMarks(*window), marks);
    }

    // A file that is not JSON: one report, no first start; at closing the
    // file is kept aside as it was, replacing an older copy, and written
    // anew with every key.
    void unreadableFileIsKeptAsideAndRewritten()
    {
        const QByteArray broken("{ \"Language\": \"de\", \"Metric\": fals }\r\n\xff");
        putBytes(settingsPath(), broken);
        putBytes(settingsPath(QStringLiteral("Arvelo.ini.unreadable")), "an older copy");

        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        auto window = openWindow();
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("ArveloMain.InitSettings"), 0),
                 qPrintable(dialogs.shown().at(0).text));
        QVERIFY(window->isVisible());
        QVERIFY(window->bDoCalculations);
        QCOMPARE(bytesOf(settingsPath()), broken);

        QVERIFY(window->close());
        QCOMPARE(bytesOf(settingsPath(QStringLiteral("Arvelo.ini.unreadable"))), broken);
        const QJsonObject file = storedSettings();
        QCOMPARE(file.size(), 17);
        QCOMPARE(file.value(QStringLiteral("FirstStart")), QJsonValue(false));
    }

    // The input and row written at closing: the fields' when saving at exit
    // is on and they can be read; otherwise those the settings held.
    void closingWritesTheInput_data()
    {
        QTest::addColumn<bool>("saveAtExit");
        QTest::addColumn<QString>("typedD1");
        QTest::addColumn<QString>("heldD1");
        QTest::addColumn<QJsonValue>("writtenD1");
        QTest::addColumn<int>("writtenRow");
        QTest::addColumn<bool>("reported");
        QTest::newRow("saving at exit") << true << "1.5" << QString() << QJsonValue(1.5) << 4 << false;
        QTest::newRow("saving at exit off") << false << "1.5" << QString() << QJsonValue(0.25) << 2 << false;
        QTest::newRow("an empty field") << true << "" << QString() << QJsonValue(0) << 4 << false;
        QTest::newRow("a field that is no number") << true << "1.2.3" << QString() << QJsonValue(0.25) << 2 << true;
        // As a failed hinge-file save can leave them.
        QTest::newRow("held texts that are no number")
            << false << "1.5" << "x" << QJsonValue(0.25) << 2 << true;
        QTest::newRow("held and typed texts that are no number")
            << true << "1.2.3" << "x" << QJsonValue(0.25) << 2 << true;
    }

    void closingWritesTheInput()
    {
        QFETCH(bool, saveAtExit);
        QFETCH(QString, typedD1);
        QFETCH(QString, heldD1);
        QFETCH(QJsonValue, writtenD1);
        QFETCH(int, writtenRow);
        QFETCH(bool, reported);
        QJsonObject settings = savedSettings();
        settings.insert(QStringLiteral("SettingsSaveAtExit"), saveAtExit);
        putSettings(settings);

        ScriptedDialogs dialogs;
        if (reported)
            dialogs.click(kReportCancel);
        auto window = openWindow();
        window->txtD1()->setText(typedD1);
        {
            // The row alone: its modulus and stress stay out of the fields.
            const QSignalBlocker quiet(window->lstMat());
            window->lstMat()->setSelectedRow(4);
        }
        window->setLeft(400);
        if (!heldD1.isNull())
            Access::settings(*window)->D1 = heldD1;
        // Settings changed through the menus meanwhile are written in any case.
        Access::settings(*window)->Language = QStringLiteral("fr");
        QVERIFY(window->close());

        QCOMPARE(dialogs.shown().size(), reported ? 1 : 0);
        if (reported)
            QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("ArveloMain.NewSettingsData"), 0));
        const QJsonObject file = storedSettings();
        QCOMPARE(file.size(), 17);
        QCOMPARE(file.value(QStringLiteral("D1")), writtenD1);
        QCOMPARE(file.value(QStringLiteral("SelectedMaterial")), QJsonValue(writtenRow));
        for (const QString &key : kInputKeys.mid(1))
            QCOMPARE(file.value(key), settings.value(key));
        QCOMPARE(file.value(QStringLiteral("Language")), QJsonValue(QStringLiteral("fr")));
        QCOMPARE(file.value(QStringLiteral("WindowLeft")), QJsonValue(400));
        QCOMPARE(file.value(QStringLiteral("FirstStart")), QJsonValue(false));
    }

    // Clear Input, then an ordinary exit with saving at exit on: no report,
    // and the file holds the emptied input as zeros and no material.
    void clearInputThenExitWritesZeros()
    {
        putSettings(savedSettings());
        ScriptedDialogs dialogs;
        auto window = openWindow();
        window->cmdClearAllInput()->click();
        QVERIFY(window->close());

        QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.shown().value(0).text));
        const QJsonObject file = storedSettings();
        for (const QString &key : kInputKeys)
            QCOMPARE(file.value(key), QJsonValue(0));
        QCOMPARE(file.value(QStringLiteral("SelectedMaterial")), QJsonValue(-1));
    }

    void darkModeColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }

    void darkModeColours()
    {
        QFETCH(bool, dark);
        m_machine->dark = dark;
        putSettings(savedSettings());
        const ArveloMain design;
        const QColor designWindow = design.backgroundColor();
        const QColor designCalculate = ControlColours::background(design.cmdCalculate());

        auto window = openWindow();
        QCOMPARE(window->backgroundColor(), dark ? QColor(32, 95, 200) : designWindow);
        QCOMPARE(ControlColours::background(window->cmdCalculate()), dark ? QColor(191, 91, 22) : designCalculate);
    }

    // At the opening the whole window, frame and menu bar included, lies in
    // the available area of its screen: a stored place that fits is kept,
    // one that does not is moved just enough, and a window larger than the
    // area is aligned to its top-left corner. The stored place itself
    // changes only when the settings are written next.
    void positionKeptOnTheScreen_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QList<QRect>>("available");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<int>("area"); // the available area the window ends in
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        const QList<QRect> one{QRect(0, 0, 1920, 1080)};
        const QList<QRect> oneWithPanels{QRect(0, 32, 1920, 1008)};
        const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        const QList<QRect> small{QRect(0, 0, 500, 400)};
        const int kept = int(Edge::Stored);
        const int start = int(Edge::Start);
        const int end = int(Edge::End);
        QTest::newRow("on the screen") << one << one << qint64(300) << qint64(200) << 0 << kept << kept;
        QTest::newRow("partly off the left") << one << one << qint64(-400) << qint64(50) << 0 << start << kept;
        QTest::newRow("partly off the bottom") << one << one << qint64(300) << qint64(700) << 0 << kept << end;
        QTest::newRow("right of the screen") << one << one << qint64(1920) << qint64(200) << 0 << end << kept;
        QTest::newRow("below the screen") << one << one << qint64(300) << qint64(1080) << 0 << kept << end;
        QTest::newRow("far left") << one << one << qint64(-5000) << qint64(200) << 0 << start << kept;
        QTest::newRow("beyond any coordinate") << one << one << qint64(1e15) << qint64(-1e15) << 0 << end << start;
        QTest::newRow("under the top panel") << one << oneWithPanels << qint64(300) << qint64(10) << 0 << kept
                                             << start;
        QTest::newRow("over the bottom panel") << one << oneWithPanels << qint64(300) << qint64(390) << 0 << kept
                                               << end;
        QTest::newRow("on the second screen") << two << two << qint64(2000) << qint64(100) << 1 << kept << kept;
        QTest::newRow("below the second screen") << two << two << qint64(2000) << qint64(1030) << 1 << kept << end;
        QTest::newRow("across both, mostly the second")
            << two << two << qint64(1800) << qint64(100) << 1 << start << kept;
        QTest::newRow("larger than the screen") << small << small << qint64(100) << qint64(50) << 0 << start
                                                << start;
    }

    void positionKeptOnTheScreen()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QList<QRect>, available);
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(int, area);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        m_machine->screens = screens;
        m_machine->availableAreas = available;
        QJsonObject settings = savedSettings();
        settings.insert(QStringLiteral("WindowLeft"), left);
        settings.insert(QStringLiteral("WindowTop"), top);
        putSettings(settings);

        auto window = openWindow();
        const QRect frame = window->frameGeometry();
        const QRect inside = available.at(area);
        QCOMPARE(QPoint(int(window->Left()), int(window->Top())), frame.topLeft());
        QCOMPARE(frame.left(), edge(Edge(horizontal), left, inside.left(), inside.right() + 1 - frame.width()));
        QCOMPARE(frame.top(), edge(Edge(vertical), top, inside.top(), inside.bottom() + 1 - frame.height()));
        if (frame.width() <= inside.width() && frame.height() <= inside.height())
            QVERIFY2(inside.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(frame.left())
                                                            .arg(frame.top())
                                                            .arg(frame.width())
                                                            .arg(frame.height())));
        QCOMPARE(storedSettings().value(QStringLiteral("WindowTop")).toDouble(), double(top));
    }

    // The first start on a 1280 x 1024 screen: the main window takes the
    // first-start window's place as far as the screen lets it, so that its
    // Close button and its results stay in sight. The picture shows the
    // screen with the window where it opened.
    void firstStartOnASmallScreen()
    {
        m_machine->screen = QSize(1280, 1024);
        ScriptedWindows windows;
        windows.close();
        auto window = openWindow();
        const QRect screen(0, 0, 1280, 1024);
        const QRect frame = window->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(frame.left())
                                                        .arg(frame.top())
                                                        .arg(frame.width())
                                                        .arg(frame.height())));
        // Half of 1280 less half of the first-start window's 470.
        QCOMPARE(frame.left(), 405);
        QCOMPARE(frame.bottom(), 1023);
        QVERIFY(screen.contains(window->cmdExit()->mapToGlobal(window->cmdExit()->rect().bottomRight())));

        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QImage picture(screen.size(), QImage::Format_RGB32);
        picture.fill(QColor(60, 60, 60));
        {
            QPainter painter(&picture);
            painter.drawPixmap(window->pos(), window->grab());
        }
        const QString path =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("arvelomain-firststart-1280x1024.png"));
        QVERIFY(picture.save(path));
    }

    // The remembered row: none, a row, or one the list does not hold, which
    // counts as none, without a report.
    void rememberedMaterial_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("reported");
        QTest::newRow("none") << -1 << -1 << false;
        QTest::newRow("the first") << 0 << 0 << false;
        QTest::newRow("beyond the list") << 999 << -1 << false;
        QTest::newRow("just beyond the list") << 16 << -1 << false;
        QTest::newRow("the last") << 15 << 15 << false;
        QTest::newRow("below none") << -2 << -1 << false;
    }

    void rememberedMaterial()
    {
        QFETCH(int, stored);
        QFETCH(int, selected);
        QFETCH(bool, reported);
        QJsonObject settings = savedSettings();
        settings.insert(QStringLiteral("SelectedMaterial"), stored);
        putSettings(settings);

        ScriptedDialogs dialogs;
        if (reported)
            dialogs.click(kReportCancel);
        auto window = openWindow();
        QCOMPARE(window->lstMat()->selectedRow(), selected);
        QCOMPARE(dialogs.shown().size(), reported ? 1 : 0);
        if (reported)
            QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("ArveloMain.LoadMaterialsToListbox"), 20));
        QVERIFY(window->isVisible());
        QVERIFY(window->bDoCalculations);
    }

    // A list made shorter (or a hand edit) leaves the remembered row behind:
    // no row is selected, without a word, at this start and the next, and
    // the saved modulus and stress stay in their fields.
    void rememberedRowBeyondAShorterList()
    {
        putBytes(settingsPath(QStringLiteral("MatList.csv")),
                 "Name,Code,E,S,Ei,Si\r\nA,a,70,200,10153,29008\r\nB,b,110,500,15954,72519\r\n"
                 "C,c,210,315,30458,45687");
        QJsonObject settings = savedSettings();
        settings.insert(QStringLiteral("SettingsSaveAtExit"), false);
        settings.insert(QStringLiteral("SelectedMaterial"), 14);
        putSettings(settings);

        ScriptedDialogs dialogs;
        for (int start = 0; start < 2; ++start) {
            auto window = openWindow();
            QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.shown().value(0).text));
            QCOMPARE(window->lstMat()->rowCount(), 3);
            QCOMPARE(window->lstMat()->selectedRow(), -1);
            QCOMPARE(window->txtEmod()->text(), QStringLiteral("30400"));
            QCOMPARE(window->txtMaxS()->text(), QStringLiteral("43500"));
            QVERIFY(window->close());
        }
    }

    // Closing rewrites a settings file that loads, in whatever encoding it
    // was saved, as UTF-8 with every letter it held; only a file that does
    // not load is kept aside.
    void readableFileIsNotKeptAside_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::newRow("UTF-8") << QByteArray("M\xC3\xBCller");
        QTest::newRow("Windows-1252") << QByteArray("M\xFCller");
    }

    void readableFileIsNotKeptAside()
    {
        QFETCH(QByteArray, extra);
        QByteArray file = QJsonDocument(savedSettings()).toJson();
        file.insert(file.indexOf('{') + 1, "\n    \"Maker\": \"" + extra + "\",");
        putBytes(settingsPath(), file);

        auto window = openWindow();
        QVERIFY(window->close());
        QVERIFY(!QFile::exists(settingsPath(QStringLiteral("Arvelo.ini.unreadable"))));
        QVERIFY(bytesOf(settingsPath()).contains("\"Maker\": \"M\xC3\xBCller\""));
        QCOMPARE(storedSettings().value(QStringLiteral("Maker")), QJsonValue(QStringLiteral("Müller")));
        QCOMPARE(storedSettings().value(QStringLiteral("Language")), QJsonValue(QStringLiteral("nl")));
    }

    // A failure where the opening has no report of its own: reported at
    // position 0, and the window still shows, to be closed; having loaded
    // no settings, it leaves the file alone.
    void failedOpeningStillShowsTheWindow()
    {
        putSettings(savedSettings());
        const QByteArray before = bytesOf(settingsPath());
        auto window = std::make_unique<ArveloMain>();
        App::instance()->setMenuBar(qobject_cast<MainMenuBar *>(window->menuBar()));
        // Too few Settings items for the Linux trimming.
        auto *bar = qobject_cast<MainMenuBar *>(window->menuBar());
        for (int position = 8; position >= 4; --position)
            bar->removeItemAt(QStringLiteral("SettingsMenu"), position);

        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        window->Event_Opening();
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(isReportOf(dialogs.shown().at(0), QStringLiteral("ArveloMain.Opening"), 0),
                 qPrintable(dialogs.shown().at(0).text));
        QVERIFY(window->isVisible());
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QCOMPARE(bytesOf(settingsPath()), before);
    }

    // The settings file a closing writes, byte for byte: the saved input
    // left as it was, typed over field by field in a German locale, or
    // replaced by either example hinge.
    void closingWritesTheFixture_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("untouched") << "none" << "closed-untouched.ini";
        QTest::newRow("typed over") << "type" << "closed-typed.ini";
        QTest::newRow("metric example") << "metric example" << "closed-metric-example.ini";
        QTest::newRow("imperial example") << "imperial example" << "closed-imperial-example.ini";
    }

    void closingWritesTheFixture()
    {
        QFETCH(QString, action);
        QFETCH(QString, fixture);
        const QDir data(QStringLiteral(ARVELO_SOURCE_DIR "/tests/fixtures/settings"));
        QByteArray input = bytesOf(data.filePath(QStringLiteral("distinct-input.ini")));
        QVERIFY(input != FileBytes::kUnreadable && !input.isEmpty());
        if (action == QStringLiteral("metric example"))
            input.replace("\"Metric\": false", "\"Metric\": true");
        putBytes(settingsPath(), input);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

        auto window = openWindow();
        if (action == QStringLiteral("type")) {
            // Each field its own number, so that two swapped keys show.
            const QList<QLineEdit *> fields{window->txtD1(), window->txtD2(), window->txtH(),    window->txtL(),
                                            window->txtT(),  window->txtDZ(), window->txtEmod(), window->txtMaxS()};
            for (qsizetype i = 0; i < fields.size(); ++i)
                fields.at(i)->setText(QStringLiteral("%1,%2").arg(i + 11).arg(i + 1));
        } else if (action.endsWith(QStringLiteral("example"))) {
            window->cmdLoadExample()->click();
        }
        QVERIFY(window->close());

        const QByteArray expected = bytesOf(data.filePath(fixture));
        QVERIFY(expected != FileBytes::kUnreadable && !expected.isEmpty());
        QCOMPARE(bytesOf(settingsPath()), expected);
    }

    // A window that never opened has no settings of its own: closing it must
    // not replace the file with built-in values.
    void unopenedWindowWritesNothing()
    {
        putBytes(settingsPath(), "{\"Language\": \"de\"}");
        ArveloMain window;
        window.show();
        QVERIFY(window.close());
        QCOMPARE(bytesOf(settingsPath()), QByteArray("{\"Language\": \"de\"}"));
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainOpening)
#include "tst_arvelomainopening.moc"
