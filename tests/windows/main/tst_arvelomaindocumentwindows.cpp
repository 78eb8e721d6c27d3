/*
 * Tests the main window's Quick Help and Make Document actions. init makes a FakeMachine, fixes US
 * English, stores settings with saving at exit off and opens the window. cleanup closes any
 * QuickHelp or RtfTextWindow still open and runs deferred deletes, then drops the window and the
 * machine. Make Document is driven through two helpers. ScriptedWindows' answer callback reads the
 * shown document window and acts in it while it is up. ScriptedDialogs supplies the file path the
 * save asks for.
 */
#include "support/AppTestMain.h"
#include "support/BoldRuns.h"
#include "support/FakeMachine.h"
#include "support/RtfReading.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedWindows.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/dialogs/DialogTesting.h"
#include "windows/dialogs/QuickHelp.h"
#include "windows/dialogs/RtfTextWindow.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/OpenedMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <optional>

// The main window's Help > Quick Help and Edit > Make Document.
class TestArveloMainDocumentWindows : public QObject
{
    Q_OBJECT

private:
    std::optional<FakeMachine> machine;
    std::unique_ptr<ArveloMain> window;

    // Searches top-level widgets because the help window has no parent; returns the first visible
    // QuickHelp, or nullptr when none is shown.
    static QuickHelp *openQuickHelp()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *help = qobject_cast<QuickHelp *>(top); help && help->isVisible())
                return help;
        }
        return nullptr;
    }

    // What the document window shows as it opens: its text and bold runs.
    struct ShownDocument
    {
        QString text;
        // The text of each bold run, compared below with the list of block titles.
        QStringList bold;
    };

    // The document window must hold a QTextEdit named "txaRtf"; both the plain text and the bold
    // runs come from that one editor.
    static ShownDocument shownIn(const QWidget &documentWindow)
    {
        const auto *area = documentWindow.findChild<QTextEdit *>(QStringLiteral("txaRtf"));
        return {area->toPlainText(), boldRunsOf(area->document())};
    }

private Q_SLOTS:
    void init()
    {
        machine.emplace();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QJsonObject settings = OpenedMainWindow::laterStart();
        settings.insert(QStringLiteral("SettingsSaveAtExit"), false);
        OpenedMainWindow::putSettings(settings);
        window = OpenedMainWindow::open();
    }

    void cleanup()
    {
        // Windows the tests left open are closed here, and their deferred deletions run before the
        // main window is reset.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QuickHelp *>(top) || qobject_cast<RtfTextWindow *>(top))
                top->close();
        }
        runDeferredDeletes();
        window.reset();
        machine.reset();
    }

    // Quick Help shows the help beside the main window, which stays
    // usable; asked again, the same window.
    void quickHelpShownNonModally()
    {
        window->hlpQuickHelp()->trigger();
        QPointer<QuickHelp> help(openQuickHelp());
        QVERIFY(help);
        // No parent is why openQuickHelp searches top-level widgets. Together with NonModal and no
        // active modal widget, this shows the main window stays usable.
        QVERIFY(!help->parentWidget());
        QCOMPARE(help->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(help->findChild<QTextEdit *>()->toPlainText().startsWith(QStringLiteral("   Short procedure:")));
        // Centred on the main window, give or take the frame that the quick
        // help gains only once shown.
        const QPoint offCentre = help->frameGeometry().center() - window->frameGeometry().center();
        QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

        // A second trigger must reuse the open window: the guarded pointer still matches, and only
        // one QuickHelp is top-level.
        window->hlpQuickHelp()->trigger();
        QCOMPARE(openQuickHelp(), help.data());
        const QWidgetList tops = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(tops.cbegin(), tops.cend(),
                               [](QWidget *w) { return qobject_cast<QuickHelp *>(w) != nullptr; }),
                 1);
        QVERIFY(window->isEnabled());
    }

    // Make Document shows the main window's document modally, its titles
    // bold; what the user types there reaches the saved file.
    void makeDocumentShowsAndSaves()
    {
        window->cmdLoadExample()->click();
        window->cmdCalculate()->click();
        // Design4DocText ends lines in CR LF, while the editor's plain text uses LF, so the
        // expected text is converted before comparing.
        const QString document = window->Design4DocText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QVERIFY(document.contains(QStringLiteral("Results:")));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("example.rtf"));
        ScriptedWindows windows;
        ScriptedDialogs dialogs;
        dialogs.chooseFile(path);
        ShownDocument shown;
        // Runs while Make Document shows its window. It records what is shown before typing, then
        // types at the end and presses Save, whose file dialog ScriptedDialogs answers with path.
        windows.answer([&](QWidget &shownWindow) {
            shown = shownIn(shownWindow);
            auto *area = shownWindow.findChild<QTextEdit *>(QStringLiteral("txaRtf"));
            area->moveCursor(QTextCursor::End);
            QTest::keyClicks(area, QStringLiteral("Checked"));
            QTest::mouseClick(shownWindow.findChild<QPushButton *>(QStringLiteral("cmdSave")), Qt::LeftButton);
        });
        window->MakeDocument()->trigger();

        QCOMPARE(windows.shown().size(), 1);
        QCOMPARE(windows.shown().at(0).className, QStringLiteral("RtfTextWindow"));
        QCOMPARE(windows.shown().at(0).title, QStringLiteral("Save as document"));
        // The shown text equals the document exactly, and the three block titles are the bold
        // runs.
        QCOMPARE(shown.text, document);
        QCOMPARE(shown.bold,
                 (QStringList{QStringLiteral("Material:"), QStringLiteral("Input:"), QStringLiteral("Results:")}));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved RTF, read as Latin-1, holds the document plus the typed word, so edits in the
        // window reach the file with the same bold titles.
        const RtfReading read = RtfReading::read(QString::fromLatin1(file.readAll()));
        QCOMPARE(read.text, document + QStringLiteral("Checked"));
        QCOMPARE(read.boldRuns, shown.bold);
    }

    // In German the document's block titles are German, and the document
    // window makes them bold as the document has them.
    void germanTitlesBold()
    {
        // German texts for the three title keys; the Input title's key is kGrpDims.
        const Translations translations(
            {{QStringLiteral("de"),
              QJsonDocument(QJsonObject{{QStringLiteral("MyBaseWindow.kMaterial"), QStringLiteral("Werkstoff")},
                                        {QStringLiteral("MyBaseWindow.kGrpDims"), QStringLiteral("Eingabe")},
                                        {QStringLiteral("MyBaseWindow.kResults"), QStringLiteral("Ergebnisse")}})
                  .toJson()}});
        window->SettingsGerman()->trigger();
        // No calculation is needed, since only the titles and their bold runs are checked.
        window->cmdLoadExample()->click();

        ScriptedWindows windows;
        ShownDocument shown;
        // Only reads the window; nothing is typed or saved here.
        windows.answer([&](QWidget &shownWindow) { shown = shownIn(shownWindow); });
        window->MakeDocument()->trigger();

        QCOMPARE(windows.shown().size(), 1);
        QVERIFY2(shown.text.contains(QStringLiteral("\n   Werkstoff:\n")), qPrintable(shown.text));
        QCOMPARE(shown.bold,
                 (QStringList{QStringLiteral("Werkstoff:"), QStringLiteral("Eingabe:"), QStringLiteral("Ergebnisse:")}));
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainDocumentWindows)
#include "tst_arvelomaindocumentwindows.moc"
