#include "app/MySettings.h"
#include "app/ReportCheck.h"
#include "support/BoldRuns.h"
#include "support/FakeMachine.h"
#include "support/RtfReading.h"
#include "support/ScriptedDialogs.h"
#include "windows/dialogs/DialogTesting.h"
#include "windows/dialogs/RtfTextWindow.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

// A document as the main window writes it: CR LF line ends, the titles at
// the head of their blocks, "Material:" once more further down.
const QString kDocument = QString::fromUtf8(
    "Arvelo - 2.2.0 \r\n"
    "\r\n"
    "Material:\r\n"
    "Name\t= Acier tremp\xC3\xA9 <b>x</b> &amp; {\\rtf1 y}\r\n"
    "\r\n"
    "Input:\r\n"
    "D1\t= 2 mm\r\n"
    "\r\n"
    "Results:\r\n"
    "Cx\t= 1.23E04 N/m\r\n"
    "Material: check the results\r\n");

QString shownText(const QString &document)
{
    // The text area shows each CR LF as one line break, so "a\r\nb" is expected as "a\nb".
    return QString(document).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QTextEdit *areaOf(QWidget *window)
{
    return window->findChild<QTextEdit *>(QStringLiteral("txaRtf"));
}

QPushButton *buttonOf(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QString::fromLatin1(name));
}

// The first occurrence of each title in kDocument, in order. The second "Material:" in the last
// line is not bold, so it is listed only once.
const QStringList kTitles{QStringLiteral("Material:"), QStringLiteral("Input:"), QStringLiteral("Results:")};

QString readFile(const QString &path)
{
    QFile file(path);
    // The file is read as Latin-1. A file that is missing or cannot be opened gives an empty
    // string, which fails the startsWith checks.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

class TestRtfTextWindow : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in every init, and reset only after cleanup has closed the windows that centre on
    // it.
    std::unique_ptr<StandInMainWindow> main;
    // Lives for the whole run, so each test saves under its own file name.
    QTemporaryDir folder;

    static RtfTextWindow *open(const QString &document = kDocument)
    {
        // The lambda captures its own copy of the document, so the string stays valid whenever the
        // window calls it.
        return RtfTextWindow::instance([document] { return document; });
    }

    // The window is gone: closed and deleted.
    static bool gone(QPointer<RtfTextWindow> &window)
    {
        // A closed window is deleted later, so the pending deletes must run before the pointer can
        // become null.
        runDeferredDeletes();
        return window.isNull();
    }

private Q_SLOTS:
    void init()
    {
        // Both languages are set, because languageOfTheSettings shows the settings' value
        // overriding the shared one.
        MySettings::getInstance().Language = QStringLiteral("en");
        MyBaseWindow::Language = QStringLiteral("en");
        main = std::make_unique<StandInMainWindow>();
    }

    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<RtfTextWindow *>(window))
                window->close();
        }
        runDeferredDeletes();
        main.reset();
    }

    // The document as plain text (markup stays as typed), each title bold
    // at its first occurrence only, in a window centred on the main window.
    void opensWithTheDocument()
    {
        RtfTextWindow *window = open();
        QTextEdit *area = areaOf(window);
        // The tags, entity and braces in kDocument stay as literal text rather than being parsed.
        QCOMPARE(area->toPlainText(), shownText(kDocument));
        QCOMPARE(boldRunsOf(area->document()), kTitles);
        QCOMPARE(area->document()->defaultFont().pointSize(), 12);

        QCOMPARE(window->windowTitle(), QStringLiteral("Save as document"));
        QCOMPARE(buttonOf(window, "cmdSave")->text(), QStringLiteral("Save"));
        QCOMPARE(buttonOf(window, "cmdSave")->toolTip(), QStringLiteral("Save it as a document (.doc, .odt or .rtf)"));
        QCOMPARE(buttonOf(window, "cmdCancel")->text(), QStringLiteral("Cancel"));
        QCOMPARE(window->Width(), 600);
        QCOMPARE(window->Height(), 558);
        QCOMPARE(window->Left(), main->Left() - (600 - main->Width()) / 2);
        QCOMPARE(window->Top(), main->Top() + main->Height() / 2 - 558 / 2);
        QVERIFY(!window->parentWidget());
        QVERIFY(grabToPng(window, QStringLiteral("rtftextwindow.png")));
    }

    void emptyDocument()
    {
        RtfTextWindow *window = open(QString());
        QCOMPARE(areaOf(window)->toPlainText(), QString());
        QVERIFY(boldRunsOf(areaOf(window)->document()).isEmpty());
    }

    // The settings' language wins, and becomes the shared one.
    void languageOfTheSettings()
    {
        Translations nl({{QStringLiteral("nl"),
                          R"({"RtfTextWindow.kWindowTitle": "Opslaan als document", "MyBaseWindow.kMaterial": "Materiaal"})"}});
        MyBaseWindow::Language = QStringLiteral("de");
        MySettings::getInstance().Language = QStringLiteral("nl");
        // The second line holds no title, so only "Materiaal:" is bold; the Dutch title is found
        // through the translated key.
        RtfTextWindow *window = open(QStringLiteral("Materiaal:\r\nStaal\r\n"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Opslaan als document"));
        // Opening copied the settings' language into MyBaseWindow::Language.
        QCOMPARE(MyBaseWindow::Language, QStringLiteral("nl"));
        QCOMPARE(boldRunsOf(areaOf(window)->document()), QStringList{QStringLiteral("Materiaal:")});
    }

    // What the user typed reaches the file, as RTF with the bold titles,
    // and the window closes; the file holds RTF whatever its extension.
    void saveWritesTheEditedText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("rtf") << QStringLiteral("hinge.rtf");
        QTest::newRow("Word type") << QStringLiteral("hinge.doc");
        QTest::newRow("OpenDocument type") << QStringLiteral("hinge.odt");
    }

    void saveWritesTheEditedText()
    {
        QFETCH(QString, name);
        QPointer<RtfTextWindow> window(open());
        window->show();
        QTextEdit *area = areaOf(window);
        area->setFocus();
        area->moveCursor(QTextCursor::End);
        // The typed text, its TAB included, is added after the last line of the document.
        QTest::keyClicks(area, QStringLiteral("Checked\tby me"));

        const QString path = folder.filePath(name);
        ScriptedDialogs dialogs;
        // The scripted file dialog answers with this path, whose extension varies from row to row.
        dialogs.chooseFile(path);
        QTest::mouseClick(buttonOf(window, "cmdSave"), Qt::LeftButton);

        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).className, QStringLiteral("QFileDialog"));
        QVERIFY(gone(window));
        const QString rtf = readFile(path);
        // The RTF header shows RTF content even for the .doc and .odt names.
        QVERIFY(rtf.startsWith(QStringLiteral("{\\rtf1 ")));
        const RtfReading read = RtfReading::read(rtf);
        QCOMPARE(read.text, shownText(kDocument) + QStringLiteral("Checked\tby me"));
        QCOMPARE(read.boldRuns, kTitles);
        // kDocument holds a non-ASCII letter, yet the saved file must be ASCII only.
        QVERIFY(read.asciiOnly);
        QVERIFY(read.bracesBalanced);
        // RTF gives font sizes in half points, so 24 is the 12-point document font.
        QVERIFY(read.fontSizes.contains(24));
    }

    // A cancelled dialog says so and keeps the window and its text; Save
    // offers the dialog again.
    void cancelledDialogKeepsTheWindow()
    {
        QPointer<RtfTextWindow> window(open());
        window->show();
        const QString path = folder.filePath(QStringLiteral("second try.rtf"));
        ScriptedDialogs dialogs;
        // The file dialog is cancelled, then the note is answered with OK.
        dialogs.reject().click(QStringLiteral("OK"));
        QTest::mouseClick(buttonOf(window, "cmdSave"), Qt::LeftButton);

        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown().at(1).text, QStringLiteral("Nothing saved."));
        QCOMPARE(dialogs.shown().at(1).icon, QMessageBox::Information);
        QCOMPARE(dialogs.shown().at(1).buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(!gone(window));
        QVERIFY(window->isVisible());
        QCOMPARE(areaOf(window)->toPlainText(), shownText(kDocument));

        // A second Save, with a path chosen this time, writes the unchanged document and closes
        // the window.
        dialogs.chooseFile(path);
        QTest::mouseClick(buttonOf(window, "cmdSave"), Qt::LeftButton);
        QVERIFY(gone(window));
        QCOMPARE(RtfReading::read(readFile(path)).text, shownText(kDocument));
    }

    // A file that cannot be written: the error report, then the note, and
    // the window stays with its text.
    void failedWriteKeepsTheWindow()
    {
        QPointer<RtfTextWindow> window(open());
        window->show();
        const QString path = folder.filePath(QStringLiteral("no such folder/hinge.rtf"));
        ScriptedDialogs dialogs;
        // Three answers in turn: the path, Cancel on the error report, and OK on the note.
        dialogs.chooseFile(path).click(kReportCancel).click(QStringLiteral("OK"));
        QTest::mouseClick(buttonOf(window, "cmdSave"), Qt::LeftButton);

        QCOMPARE(dialogs.shown().size(), 3);
        // The error report names the save routine and comes before the note.
        QVERIFY(isReportOf(dialogs.shown().at(1), QStringLiteral("RWfiles.SaveFile"), 0));
        QCOMPARE(dialogs.shown().at(2).text, QStringLiteral("Nothing saved."));
        // The folder does not exist, so no file appears.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!gone(window));
        QVERIFY(window->isVisible());
        QCOMPARE(areaOf(window)->toPlainText(), shownText(kDocument));
    }

    // Cancel, and Escape, close without a word and without a file.
    void cancelCloses()
    {
        ScriptedDialogs dialogs;
        QPointer<RtfTextWindow> window(open());
        window->show();
        QTest::mouseClick(buttonOf(window, "cmdCancel"), Qt::LeftButton);
        QVERIFY(gone(window));

        window = open();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
        areaOf(window)->setFocus();
        QTest::keyClick(areaOf(window), Qt::Key_Escape);
        QVERIFY(gone(window));
        // Neither Cancel nor Escape raised any dialog.
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The Tab key types a TAB into the text.
    void tabIsTyped()
    {
        RtfTextWindow *window = open(QStringLiteral("x"));
        window->show();
        QTextEdit *area = areaOf(window);
        area->setFocus();
        area->moveCursor(QTextCursor::End);
        // Tab inserts a character instead of moving the focus to the buttons.
        QTest::keyClick(area, Qt::Key_Tab);
        QCOMPARE(area->toPlainText(), QStringLiteral("x\t"));
    }

    void selectionHiddenWithoutTheFocus_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // Away from the text area its selection is not drawn, and it is kept:
    // back in the area, the selection shows again.
    void selectionHiddenWithoutTheFocus()
    {
        QFETCH(bool, dark);
        FakeMachine machine;
        machine.dark = dark;
        RtfTextWindow *window = open();
        const SelectionPictures seen = selectionPictures(areaOf(window), buttonOf(window, "cmdSave"), 20);
        QVERIFY(!seen.unselected.isNull());
        // Unlike QuickHelp, which keeps its selection drawn while the focus is elsewhere, this
        // window's picture taken away from the area must match the unselected one.
        QVERIFY2(seen.away == seen.unselected, "the selection is drawn while the focus is elsewhere");
        QVERIFY2(seen.inArea != seen.unselected, "the selection is not drawn in the focused area");
        // Leaving the area a second time hides the selection again.
        QVERIFY2(seen.awayAgain == seen.unselected, "the selection is drawn again once the focus has left");
        QVERIFY(seen.kept);
        QVERIFY(grabToPng(window, QStringLiteral("rtftextwindow-selection-%1.png")
                                      .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    }

    // Dark mode shows light text on a dark area; the file stays black.
    void darkMode()
    {
        FakeMachine machine;
        machine.dark = true;
        QPointer<RtfTextWindow> window(open());
        QCOMPARE(areaOf(window)->palette().color(QPalette::Base), QColor(5, 5, 5));
        QCOMPARE(areaOf(window)->palette().color(QPalette::Text), QColor(240, 240, 240));
        QCOMPARE(window->backgroundColor(), QColor(32, 95, 200));
        QVERIFY(grabToPng(window, QStringLiteral("rtftextwindow-dark.png")));

        const QString path = folder.filePath(QStringLiteral("dark.rtf"));
        ScriptedDialogs dialogs;
        dialogs.chooseFile(path);
        QTest::mouseClick(buttonOf(window, "cmdSave"), Qt::LeftButton);
        const RtfReading read = RtfReading::read(readFile(path));
        // The colour table holds only black, because the dark palette changes the screen and not
        // the saved text.
        QCOMPARE(read.colourTable, QStringLiteral(";\\red0 \\green0 \\blue0 ;"));
        QVERIFY(!read.colours.contains(0));
    }

    // Larger, the text area grows with the window down to the buttons, which
    // follow the bottom-right corner.
    void resizing()
    {
        RtfTextWindow *window = open();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resize(800, 700);
        QTRY_COMPARE(window->Height(), 700);
        // The area fills the full 800 width and stops 49 pixels above the bottom, which leaves the
        // row for the buttons at y 664.
        QCOMPARE(areaOf(window)->geometry(), QRect(0, 0, 800, 651));
        // Cancel keeps 20 pixels to the right edge (800 - 680 - 100), and Save sits 122 pixels to
        // its left.
        QCOMPARE(buttonOf(window, "cmdCancel")->geometry(), QRect(680, 664, 100, 26));
        QCOMPARE(buttonOf(window, "cmdSave")->geometry(), QRect(558, 664, 100, 26));
    }

    // A failure while the document is made is reported; the window opens.
    void failedDocumentIsReported()
    {
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        // An empty function gives no document, and the window reports that under the name checked
        // below.
        RtfTextWindow *window = RtfTextWindow::instance({});
        QVERIFY(window);
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("RtfTextWindow.MakeWordDoc"), 0));
        QCOMPARE(areaOf(window)->toPlainText(), QString());
    }
};

QTEST_MAIN(TestRtfTextWindow)
#include "tst_rtftextwindow.moc"
