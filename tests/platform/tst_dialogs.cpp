/*
 * Tests Dialogs::exec together with ScriptedDialogs, which answers each dialog from a queue of
 * scripted steps and records what was shown: class, title, text, icon and visible button labels.
 * Answers are used in the order given. A dialog without an answer, a hidden button named by the
 * script, or a modal window run outside Dialogs::exec is expected to fail the test, and those
 * checks are marked with QEXPECT_FAIL.
 */
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "support/ScriptedDialogs.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// A message box of the program's usual make: custom buttons, the second
// one hidden unless asked for.
struct TwoButtonBox
{
    QMessageBox box;
    QPushButton *action;
    QPushButton *second;

    // Both buttons are always added; showSecond only decides whether Cancel is visible.
    explicit TwoButtonBox(bool showSecond)
    {
        box.setText(QStringLiteral("Save the hinge?"));
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Question"));
        action = box.addButton(QStringLiteral("&Save"), QMessageBox::AcceptRole);
        second = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
        second->setVisible(showSecond);
    }
};

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsAndAnswersInOrder()
    {
        ScriptedDialogs dialogs;
        // The script names Save without the ampersand, yet the first box's &Save button is
        // expected to be pressed.
        dialogs.click(QStringLiteral("Save")).click(QStringLiteral("Cancel"));

        TwoButtonBox first(true);
        Dialogs::exec(first.box);
        QCOMPARE(first.box.clickedButton(), first.action);

        TwoButtonBox second(true);
        Dialogs::exec(second.box);
        QCOMPARE(second.box.clickedButton(), second.second);

        // Each exec is recorded with its details, and after both boxes no scripted answer remains.
        QCOMPARE(dialogs.shown().size(), 2);
        const ShownDialog &shown = dialogs.shown().at(0);
        QCOMPARE(shown.className, QStringLiteral("QMessageBox"));
        QCOMPARE(shown.title, QStringLiteral("Question"));
        QCOMPARE(shown.text, QStringLiteral("Save the hinge?"));
        QCOMPARE(shown.icon, QMessageBox::Question);
        QCOMPARE(shown.buttons, (QStringList{QStringLiteral("&Save"), QStringLiteral("Cancel")}));
        QCOMPARE(dialogs.pending(), 0);
    }

    void hiddenButtonsAreNotSeenNorClickable()
    {
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("Cancel"));
        TwoButtonBox one(false);
        // The scripted Cancel cannot reach a hidden button, which is expected to be reported as a
        // failure; Continue lets the test go on to check that only &Save was recorded and that no
        // button was clicked.
        QEXPECT_FAIL("", "a hidden button cannot be pressed", Continue);
        Dialogs::exec(one.box);
        QCOMPARE(dialogs.shown().at(0).buttons, QStringList{QStringLiteral("&Save")});
        QCOMPARE(one.box.clickedButton(), nullptr);
    }

    void escapeAndReject()
    {
        ScriptedDialogs dialogs;
        dialogs.escape().reject();

        // Escape presses the message box's escape button, here its Cancel.
        TwoButtonBox withCancel(true);
        Dialogs::exec(withCancel.box);
        QCOMPARE(withCancel.box.clickedButton(), withCancel.second);

        // Closing without a button leaves no button clicked.
        TwoButtonBox closed(true);
        QCOMPARE(Dialogs::exec(closed.box), int(QDialog::Rejected));
        QCOMPARE(closed.box.clickedButton(), nullptr);
    }

    void plainMessageBoxGetsItsOkButton()
    {
        ScriptedDialogs dialogs;
        dialogs.escape();
        QMessageBox box;
        box.setText(QStringLiteral("Done."));
        Dialogs::exec(box);
        // A box given no buttons reports a single OK, and the scripted escape presses it.
        QCOMPARE(dialogs.shown().at(0).buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.clickedButton(), box.button(QMessageBox::Ok));
    }

    void chooseFileFillsTheSelection()
    {
        ScriptedDialogs dialogs;
        const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("hinge.json"));
        // The scripted path becomes the file dialog's selection, and exec reports acceptance.
        dialogs.chooseFile(path);
        QFileDialog dialog(nullptr, QStringLiteral("Save a Flexure Hinge"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(Dialogs::exec(dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedFiles(), QStringList{path});
        QCOMPARE(dialogs.shown().at(0).className, QStringLiteral("QFileDialog"));
        QCOMPARE(dialogs.shown().at(0).title, QStringLiteral("Save a Flexure Hinge"));
    }

    void answersMayThrow()
    {
        ScriptedDialogs dialogs;
        dialogs.throwError(QStringLiteral("no display"));
        TwoButtonBox box(true);
        // A throwError step makes exec throw RuntimeException instead of returning.
        QVERIFY_THROWS_EXCEPTION(RuntimeException, Dialogs::exec(box.box));
    }

    void unexpectedDialogFailsAtOnce()
    {
        {
            ScriptedDialogs dialogs;
            TwoButtonBox box(true);
            QEXPECT_FAIL("", "a dialog without an answer is a failure", Continue);
            // With an empty script the dialog is still recorded and exec returns Rejected,
            // alongside the expected failure.
            QCOMPARE(Dialogs::exec(box.box), int(QDialog::Rejected));
            QCOMPARE(dialogs.shown().size(), 1);
        }
        // Without any fixture the guard of every test answers the same way.
        TwoButtonBox box(true);
        QEXPECT_FAIL("", "a dialog outside any script is a failure", Continue);
        QCOMPARE(Dialogs::exec(box.box), int(QDialog::Rejected));
    }

    void strayModalWindowIsClosedQuickly()
    {
        TwoButtonBox stray(true);
        QElapsedTimer clock;
        clock.start();
        QEXPECT_FAIL("", "a modal window outside the seam is a failure", Continue);
        stray.box.exec(); // deliberately outside Dialogs::exec
        // The stray box must be closed within five seconds and end up hidden, so a modal window
        // run outside Dialogs::exec cannot hang the run.
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!stray.box.isVisible());
    }

    void emptyRunnerRestoresRealExec()
    {
        // An empty runner makes Dialogs::exec run the box's own exec again.
        Dialogs::setRunner({});
        TwoButtonBox box(true);
        // The real exec shows the box; pressing its button ends it.
        QTimer::singleShot(0, box.action, &QPushButton::click);
        Dialogs::exec(box.box);
        QCOMPARE(box.box.clickedButton(), box.action);
    }

    void cleanup()
    {
        // Leave every test function under the strict guard again.
        ScriptedDialogs restore;
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
