#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

// What a test sees of one dialog that the program ran through Dialogs::exec.
struct ShownDialog
{
    QString className;   // the dialog's class, e.g. "QMessageBox", "QFileDialog"
    QString title;       // its window title
    QString text;        // message boxes: the message
    QMessageBox::Icon icon = QMessageBox::NoIcon; // message boxes: the icon
    QStringList buttons; // message boxes: captions of the buttons the user would see, in order
};

// Scripts the answers to the dialogs of the code under test. While one of
// these lives, every dialog run through Dialogs::exec is recorded (shown())
// and answered by the next answer in the queue, without ever being shown.
// A dialog with no answer left is a test failure: it is rejected at once, so
// nothing blocks. Answers left over when the fixture is destroyed are a
// failure as well.
//
//     ScriptedDialogs dialogs;
//     dialogs.click(QStringLiteral("Cancel"));
//     ... code under test that shows one message box ...
//     QCOMPARE(dialogs.shown().at(0).text, QStringLiteral("..."));
//
// Outside such a fixture every test still fails, rather than hangs, on a
// dialog: the test support library installs a runner that fails each one
// and a watchdog that closes any modal widget shown outside the seam.
class ScriptedDialogs
{
public:
    // An answer acts on the dialog as the user would and returns the value
    // that QDialog::exec would have returned. It may throw, to make the
    // dialog fail.
    using Answer = std::function<int(QDialog &)>;

    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // Queues an answer of the test's own.
    ScriptedDialogs &answer(Answer answer);
    // Queues a press of the visible button with that caption ("&" ignored);
    // no such button is a test failure, and the dialog is rejected.
    ScriptedDialogs &click(const QString &caption);
    // Queues the Escape key: a message box clicks its escape button, if it
    // has one; another dialog rejects.
    ScriptedDialogs &escape();
    // Queues closing the dialog without any of its buttons (QDialog::reject).
    ScriptedDialogs &reject();
    // Queues choosing a file in a QFileDialog and accepting it; the code
    // under test finds it in selectedFiles().
    ScriptedDialogs &chooseFile(const QString &path);
    // Queues a failure of the dialog: running it throws a RuntimeException.
    ScriptedDialogs &throwError(const QString &message = QStringLiteral("scripted dialog failure"));

    // Every dialog run so far, in order, the unexpected ones included.
    const QList<ShownDialog> &shown() const { return m_shown; }
    // Answers not used yet.
    qsizetype pending() const { return m_answers.size(); }

    // What the recording of one dialog holds.
    static ShownDialog describe(const QDialog &dialog);

private:
    int run(QDialog &dialog);

    QList<Answer> m_answers;
    QList<ShownDialog> m_shown;
};
