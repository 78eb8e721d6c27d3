/*
 * Tests the single main window: the stored defaults of a window that is only built, the first
 * ArveloMain::instance() call building and opening the one window, and closing. The slots run in
 * declaration order and share the program's state. The second slot writes a broken settings file
 * and opens the window, and the third closes that same window. ArveloMainTestAccess reads the
 * private members that the checks need.
 */
#include "app/App.h"
#include "app/MainWindowAccess.h"
#include "app/ReportCheck.h"
#include "model/theHinge.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/main/ArveloMain.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QStandardPaths>
#include <QtTest>

class ArveloMainTestAccess
{
public:
    static QStringList units(const ArveloMain &w)
    {
        // Six units in this fixed order; a new window sets only the dimension unit and the Young's
        // modulus unit.
        return {w.UnitDimension, w.UnitForce, w.UnitLinearStiffness, w.UnitRotationStiffness, w.UnitStress,
                w.UnitYoungsMod};
    }
    static bool manualCheckNow(const ArveloMain &w) { return w.ManualCheckNow; }
    static const theHinge *model(const ArveloMain &w) { return w.GatSchar.get(); }
    static qint64 controlCount(const ArveloMain &w) { return w.ControlCount(); }
};

namespace {

QString settingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Arvelo/Arvelo.ini"));
}

// Counts the ArveloMain windows among the top-level widgets, to show that no second one was made.
int mainWindowsAlive()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<ArveloMain *>(widget) ? 1 : 0;
    return count;
}

} // namespace

class TestArveloMainInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Built, not opened: the stored properties hold their defaults.
    void newWindowHoldsItsDefaults()
    {
        ArveloMain window;
        using Access = ArveloMainTestAccess;
        QCOMPARE(Access::units(window), (QStringList{QStringLiteral("mm"), QString(), QString(), QString(), QString(),
                                                     QStringLiteral("GPa")}));
        QCOMPARE(window.UpdCheckPeriod, 7);
        QVERIFY(!window.bDoCalculations);
        QVERIFY(!Access::manualCheckNow(window));
        QVERIFY(!Access::model(window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Arvelo"));
        QVERIFY(!window.isVisible());
        // Building alone does not make this the window that MainWindowAccess holds.
        QVERIFY(MainWindowAccess::window() != &window);
        QCOMPARE(Access::controlCount(window), 70);
    }

    // The first call builds and opens the window; an error report during
    // the opening finds this window, with its new title, and no second one
    // is made.
    void firstCallOpensTheOneWindow()
    {
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Text that is no JSON makes the opening's settings read fail, which gives the one report
        // below.
        file.write("this is no JSON");
        file.close();

        FakeMachine machine;
        ScriptedDialogs dialogs;
        QWidget *seenByTheReport = nullptr;
        // The report calls instance() itself. The pointer it gets is compared with the returned
        // window, and the alive count must be 1, to show the window was already known while the
        // opening ran.
        dialogs.answer([&](QDialog &) {
            seenByTheReport = ArveloMain::instance();
            return int(QDialog::Rejected);
        });
        ArveloMain *window = ArveloMain::instance();

        QCOMPARE(dialogs.shown().size(), 1);
        const ShownDialog &report = dialogs.shown().at(0);
        QVERIFY2(isReportOf(report, QStringLiteral("ArveloMain.InitSettings"), 0), qPrintable(report.text));
        QVERIFY(report.text.contains(QStringLiteral("\nArvelo - 2.2.0 \n")));
        QCOMPARE(seenByTheReport, window);
        QCOMPARE(mainWindowsAlive(), 1);

        // After opening, the title is the latest version text, not the plain Arvelo of a window
        // that is only built.
        QCOMPARE(window->windowTitle(), App::LatestVersion());
        QVERIFY(window->isVisible());
        QCOMPARE(MainWindowAccess::window(), window);
        QCOMPARE(ArveloMain::instance(), window);
        QVERIFY(ArveloMainTestAccess::model(*window));
    }

    // Closing writes the settings and lets the window go.
    void closingWritesTheSettings()
    {
        // QPointer goes null once the window is deleted; instance() here returns the window that
        // the previous slot opened.
        QPointer<ArveloMain> window = ArveloMain::instance();
        QVERIFY(window->close());
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QJsonDocument::fromJson(file.readAll()).isObject());
        // Delivers the pending deferred deletes, so a window scheduled for deletion at closing is
        // gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!MainWindowAccess::window());
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainInstance)
#include "tst_arvelomaininstance.moc"
