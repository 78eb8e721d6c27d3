/*
 * Checks Globals' error reporting and its small helpers. HandleException builds a report naming
 * the exception type, the location caught, the OS text, the registered main window's title if any,
 * and the position; it logs the report, shows it in a warning dialog with Mail and Cancel, and
 * Mail opens a mailto link whose body holds the report. FakeMachine records logged errors and
 * opened links and supplies the OS text, while ScriptedDialogs answers or fails each dialog in
 * turn, so every step runs without a person. When logging or the report dialog fails, a plain
 * fallback dialog with OK appears, and HandleException returns false once that fails as well. Add,
 * FontAvailable and toBold are tested at the end.
 */
#include "app/App.h"
#include "app/Globals.h"
#include "app/MainWindowAccess.h"
#include "app/MyMessageBox.h"
#include "platform/Exceptions.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"

#include <QFontDatabase>
#include <QTextEdit>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QString kMail = QStringLiteral("Mail example.org");
const QString kCancel = QStringLiteral("Cancel");
const QString kOk = QStringLiteral("OK");

// Fully decoded, so the percent escapes in the link come back as the plain text that was put in.
QString decodedQueryItem(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

class TestGlobals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The registration is global, so it is cleared after each test; otherwise a later report would
    // read the title of a window already destroyed.
    void cleanup() { MainWindowAccess::registerWindow(nullptr); }

    void reportText_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<QString>("report");
        // The position is reported as given, -1 included; without a registered main window the
        // line after the OS text stays empty, with one it holds that window's title.
        QTest::newRow("file read, no main window")
            << QStringLiteral("RWfiles.ReadFile") << qint64(20) << false
            << QStringLiteral("An exception of type IOException in:\n"
                              "'RWfiles.ReadFile' was caught.\n"
                              "\n"
                              "OS version: Debian GNU/Linux 12 (bookworm)\n"
                              "\n"
                              "Position: 20\n");
        QTest::newRow("row comparison, main window open")
            << QStringLiteral("MyBaseWindow.SortListBox") << qint64(-1) << true
            << QStringLiteral("An exception of type IOException in:\n"
                              "'MyBaseWindow.SortListBox' was caught.\n"
                              "\n"
                              "OS version: Debian GNU/Linux 12 (bookworm)\n"
                              "Arvelo - 2.2.0 \n"
                              "Position: -1\n");
    }

    void reportText()
    {
        QFETCH(QString, location);
        QFETCH(qint64, position);
        QFETCH(bool, mainWindow);
        QFETCH(QString, report);
        FakeMachine machine;
        QWidget window;
        // This title is what the report shows as its version line when the window is registered.
        window.setWindowTitle(App::LatestVersion());
        if (mainWindow)
            MainWindowAccess::registerWindow(&window);
        ScriptedDialogs dialogs;
        dialogs.click(kCancel);

        // True because the dialog could be shown; the report is logged word for word as the dialog
        // shows it.
        QVERIFY(Globals::HandleException(IOException(QStringLiteral("disk gone")), location, position));

        QCOMPARE(machine.loggedErrors, QStringList{report});
        QCOMPARE(dialogs.shown().size(), 1);
        const ShownDialog &shown = dialogs.shown().at(0);
        QCOMPARE(shown.text, report);
        QCOMPARE(shown.icon, QMessageBox::Warning);
        // Mail comes first, then Cancel; the scripted click picks its button by caption.
        QCOMPARE(shown.buttons, (QStringList{kMail, kCancel}));
        // Cancel mails nothing.
        QVERIFY(machine.openedUrls.isEmpty());
    }

    void reportFromAnExceptionPointer()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kCancel);
        // An exception_ptr is accepted too; the type name comes from the exception it holds.
        QVERIFY(Globals::HandleException(std::make_exception_ptr(std::out_of_range("row 7")),
                                         QStringLiteral("EditMaterial.lstMat.Change"), 0));
        QVERIFY(dialogs.shown().at(0).text.startsWith(QStringLiteral("An exception of type std::out_of_range in:\n")));
    }

    void mailLinkWithEmptyBody()
    {
        FakeMachine machine;
        // With an empty body the mail text is only the greeting, empty lines and the closing, each
        // line ended by CR LF.
        Globals::SendMail(QString());
        QCOMPARE(machine.openedUrls.size(), 1);
        const QUrl url = machine.openedUrls.at(0);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("arvelo@example.org"));
        QCOMPARE(decodedQueryItem(url, QStringLiteral("subject")), QStringLiteral("Arvelo - 2.2.0 "));
        QCOMPARE(decodedQueryItem(url, QStringLiteral("body")),
                 QStringLiteral("Hi Robin,\r\n\r\n\r\n\r\nKind Regards,\r\n"));
        // In the encoded link blanks become %20 and line ends %0D%0A, while commas stay bare.
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:arvelo@example.org?subject=Arvelo%20-%202.2.0%20"
                                "&body=Hi%20Robin,%0D%0A%0D%0A%0D%0A%0D%0AKind%20Regards,%0D%0A"));
    }

    void yesMailsTheReportIntact()
    {
        FakeMachine machine;
        // The OS text and the location carry &, =, #, % and + characters, which must neither split
        // the query nor be decoded away.
        machine.os = QStringLiteral("Linux 6.1 #1 SMP & more+");
        ScriptedDialogs dialogs;
        dialogs.click(kMail);
        const QString location = QStringLiteral("Test.a&b=c#d%0D%e+f");
        QVERIFY(Globals::HandleException(InvalidArgumentException(), location, 15));

        const QString report = dialogs.shown().at(0).text;
        QVERIFY(report.contains(location));
        QCOMPARE(machine.openedUrls.size(), 1);
        const QUrl url = machine.openedUrls.at(0);
        // Exactly subject and body: the & and = in the text made no further query items.
        QCOMPARE(QUrlQuery(url).queryItems().size(), 2);
        QCOMPARE(decodedQueryItem(url, QStringLiteral("subject")), App::LatestVersion());
        QString crlfReport = report;
        // The report ends lines with a bare line feed; in the mail body each becomes CR LF.
        crlfReport.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        // The report's own last line end, one more, then the mail's two.
        QCOMPARE(decodedQueryItem(url, QStringLiteral("body")),
                 QStringLiteral("Hi Robin,\r\n\r\n") + crlfReport + QStringLiteral("\r\n\r\n\r\nKind Regards,\r\n"));
    }

    void fallBackOnAFailingDialog()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        // throwError makes the report dialog fail; the fallback dialog that follows is answered
        // with OK.
        dialogs.throwError().click(kOk);
        QVERIFY(Globals::HandleException(IOException(), QStringLiteral("RWfiles.ReadFile"), 20));

        QCOMPARE(dialogs.shown().size(), 2);
        const ShownDialog &fallBack = dialogs.shown().at(1);
        // The fallback shows only a fixed sentence and the location, not the report.
        QCOMPARE(fallBack.text, QStringLiteral("An unknown error occurred inRWfiles.ReadFile"));
        QCOMPARE(fallBack.icon, QMessageBox::Warning);
        QCOMPARE(fallBack.buttons, QStringList{kOk});
        // The report was logged before its dialog failed, and is not mailed.
        QCOMPARE(machine.loggedErrors.first(), dialogs.shown().at(0).text);
        QVERIFY(machine.openedUrls.isEmpty());
    }

    void fallBackWhenTheLogFails()
    {
        FakeMachine machine;
        // Logging throws here, so the report dialog is never shown and only the fallback appears.
        machine.logErrorHook = [](const QString &) { throw IOException(QStringLiteral("no log")); };
        ScriptedDialogs dialogs;
        dialogs.click(kOk);
        QVERIFY(Globals::HandleException(IOException(), QStringLiteral("MySettings.Initialize"), 10));
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).text, QStringLiteral("An unknown error occurred inMySettings.Initialize"));
    }

    void falseWhenNothingCanBeShown()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.throwError().throwError();
        // Both the report and the fallback fail, so HandleException returns false.
        QVERIFY(!Globals::HandleException(IOException(), QStringLiteral("RWfiles.SaveFile"), 30));
        QCOMPARE(dialogs.shown().size(), 2);
        // Logged once, before the dialogs failed.
        QCOMPARE(machine.loggedErrors.count(dialogs.shown().at(0).text), 1);

        // The callers' side: a false answer raises the error again.
        dialogs.throwError().throwError();
        // reportOrRethrow works on the exception being handled, so it is called inside a catch
        // block; with both dialogs failing again it throws the JSONException on to its caller.
        try {
            throw JSONException(QStringLiteral("bad file"));
        } catch (...) {
            QVERIFY_THROWS_EXCEPTION(JSONException, Globals::reportOrRethrow(QStringLiteral("X.Y"), 0));
        }
    }

    void failingMessageBoxReachesItsCaller()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        // The notice, then the report of its failure, then the fall-back.
        dialogs.throwError(QStringLiteral("notice")).throwError().throwError();
        MyMessageBox box;
        QVERIFY_THROWS_EXCEPTION(RuntimeException,
                                 box.ShowMsg(QStringLiteral("Saved."), QStringLiteral("NoteIcon"), kOk));
        QCOMPARE(dialogs.shown().size(), 3);
    }

    void reportDuringAReportOpensNoDialog()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        bool nested = true;
        // The answer runs while the outer report's dialog is open; the nested HandleException logs
        // its report but shows no dialog and returns false.
        dialogs.answer([&nested](QDialog &dialog) {
            // As if an event handler failed while the report waits.
            nested = Globals::HandleException(IOException(), QStringLiteral("ArveloMain.Timer"), 0);
            dialog.reject();
            return dialog.result();
        });
        QVERIFY(Globals::HandleException(IOException(), QStringLiteral("RWfiles.ReadFile"), 20));
        QVERIFY(!nested);
        QCOMPARE(dialogs.shown().size(), 1);
        // Two reports are logged, one for each HandleException, though only the outer one got a
        // dialog.
        QCOMPARE(machine.loggedErrors.size(), 2);
        QVERIFY(machine.loggedErrors.at(1).contains(QStringLiteral("'ArveloMain.Timer' was caught.")));
    }

    void reportCreatesNoWindow()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kMail);
        const auto before = QApplication::topLevelWidgets();
        QVERIFY(Globals::HandleException(IOException(), QStringLiteral("RWfiles.ReadFile"), 20));
        // Showing and mailing the report adds no top-level widget and registers no main window.
        QCOMPARE(QApplication::topLevelWidgets(), before);
        QCOMPARE(MainWindowAccess::window(), nullptr);
        // With no main window the version line is empty, leaving an empty line just before the
        // position.
        QVERIFY(dialogs.shown().at(0).text.contains(QStringLiteral("bookworm)\n\nPosition: 20\n")));
    }

    void sendMailFailureStaysInside()
    {
        FakeMachine machine;
        // Opening the link throws; SendMail catches it, shows only the exception type in an OK
        // dialog and logs nothing.
        machine.openUrlHook = [](const QUrl &) -> bool { throw IOException(QStringLiteral("no handler")); };
        ScriptedDialogs dialogs;
        dialogs.click(kOk);
        Globals::SendMail(QString());
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).text, QStringLiteral("An exception of type IOException was caught."));
        QCOMPARE(dialogs.shown().at(0).buttons, QStringList{kOk});
        QVERIFY(machine.loggedErrors.isEmpty());
    }

    // No mail program: the error report's Mail button tells the user where
    // to write, instead of doing nothing.
    void mailThatNothingOpensNamesTheAddress()
    {
        FakeMachine machine;
        // Here opening the link fails by returning false instead of throwing; the Mail button then
        // leads to a second dialog that names the address.
        machine.openUrlResult = false;
        ScriptedDialogs dialogs;
        dialogs.click(kMail).click(kOk);
        QVERIFY(Globals::HandleException(IOException(), QStringLiteral("RWfiles.ReadFile"), 20));
        QCOMPARE(machine.openedUrls.size(), 1);
        QCOMPARE(dialogs.shown().size(), 2);
        QVERIFY2(dialogs.shown().at(1).text.contains(QStringLiteral("arvelo@example.org")),
                 qPrintable(dialogs.shown().at(1).text));
        QCOMPARE(dialogs.shown().at(1).buttons, QStringList{kOk});
    }

    // The link as the mail program gets it: a "+" that stood in the text
    // arrives escaped, since many mail programs read a bare "+" as a blank.
    void plusArrivesEscapedInTheMailLink()
    {
        FakeMachine machine;
        machine.os = QStringLiteral("Linux 6.1+deb12");
        ScriptedDialogs dialogs;
        dialogs.click(kMail);
        QVERIFY(Globals::HandleException(InvalidArgumentException(), QStringLiteral("Test.a+b"), 15));
        QCOMPARE(machine.openedUrls.size(), 1);
        // FullyEncoded gives the link as it is handed over, so a bare "+" would be visible here.
        const QString link = machine.openedUrls.at(0).toString(QUrl::FullyEncoded);
        QVERIFY2(!link.contains(QLatin1Char('+')), qPrintable(link));
        QVERIFY2(link.contains(QStringLiteral("Test.a%2Bb")), qPrintable(link));
        QVERIFY2(link.contains(QStringLiteral("Linux%206.1%2Bdeb12")), qPrintable(link));
    }

    void guardReportsAtThePositionReached()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kCancel).click(kCancel);
        bool ranOn = false;
        // This form passes the position by reference, so the body can move it on; the report shows
        // the last value set, here 20.
        Globals::guard(QStringLiteral("ArveloMain.Opening"), [&](qint64 &position) {
            position = 20;
            throw OutOfBoundsException();
        });
        // The form with a fixed position reports that value for an exception of any type, int
        // included.
        Globals::guard(QStringLiteral("ArveloMain.cmdMaterial.Pressed"), 15, [] { throw 42; });
        // A body that does not throw simply runs and shows no dialog.
        Globals::guard(QStringLiteral("Nothing.Wrong"), 0, [&] { ranOn = true; });
        QVERIFY(ranOn);
        QCOMPARE(dialogs.shown().size(), 2);
        QVERIFY(dialogs.shown().at(0).text.startsWith(
            QStringLiteral("An exception of type OutOfBoundsException in:\n'ArveloMain.Opening' was caught.")));
        QVERIFY(dialogs.shown().at(0).text.endsWith(QStringLiteral("Position: 20\n")));
        QVERIFY(dialogs.shown().at(1).text.startsWith(QStringLiteral("An exception of type int in:")));
        QVERIFY(dialogs.shown().at(1).text.endsWith(QStringLiteral("Position: 15\n")));
    }

    void add()
    {
        qint64 value = 5;
        // A negative amount is added like any other: 5 plus -7 gives -2.
        Globals::Add(value, -7);
        QCOMPARE(value, qint64(-2));
        value = std::numeric_limits<qint64>::max();
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, Globals::Add(value, 1));
        // On overflow Add throws and leaves the value as it was.
        QCOMPARE(value, std::numeric_limits<qint64>::max());
    }

    void fontAvailable()
    {
        const QStringList families = QFontDatabase::families();
        // The first installed family is tried only when one exists, since a bare test machine may
        // have none.
        if (!families.isEmpty())
            QVERIFY(Globals::FontAvailable(families.first()));
        QVERIFY(!Globals::FontAvailable(QStringLiteral("No Such Font 4711")));
        // An empty name counts as not available.
        QVERIFY(!Globals::FontAvailable(QString()));
    }

    void toBold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("boldRun"); // the characters that end up bold
        // Matching ignores case and bolds the document's own spelling; only the first of the two
        // "Material:" runs becomes bold.
        QTest::newRow("other case") << QStringLiteral("material:") << QStringLiteral("Material:");
        QTest::newRow("leading blank") << QStringLiteral(" Results") << QStringLiteral(" Result");
        // Text that does not occur in the document leaves every character plain.
        QTest::newRow("absent") << QStringLiteral("Dimensions") << QString();
    }

    void toBold()
    {
        QFETCH(QString, text);
        QFETCH(QString, boldRun);
        QTextEdit area;
        area.setPlainText(QStringLiteral("Material: Steel\nMaterial: again\nD1 5 Results"));
        Globals::toBold(text, &area);
        QString bold;
        QTextCursor cursor(area.document());
        while (!cursor.atEnd()) {
            // charFormat reports the format of the character before the cursor, which is the one
            // just selected.
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            if (cursor.charFormat().fontWeight() == QFont::Bold)
                bold += cursor.selectedText();
            cursor.clearSelection();
        }
        QCOMPARE(bold, boldRun);
        // A null text area throws NilObjectException instead of being ignored.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, Globals::toBold(text, nullptr));
    }

    void slash() { QCOMPARE(QString(Globals::kSlash), QStringLiteral("/")); }
};

ARVELO_APP_TEST_MAIN(TestGlobals)
#include "tst_globals.moc"
