/*
 * Stands in for the program's dialog runner: the constructor installs run() with
 * Dialogs::setRunner, and each dialog the program shows is recorded by describe and passed to the
 * next scripted answer, first in first out. Each builder method queues one answer, a function that
 * acts on the dialog and returns its result code. A dialog with no answer left goes to
 * TestGuards::failUnexpectedDialog, and the destructor puts strict dialogs back and fails the test
 * when answers remain unused.
 */
#include "support/ScriptedDialogs.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "support/TestGuards.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QShowEvent>
#include <QtTest>

namespace {

// The buttons the user would see, in the order the dialog lists them.
QList<QAbstractButton *> visibleButtons(const QDialog &dialog)
{
    // A message box lists its buttons itself, in its own order; any other dialog falls back to
    // every button child found.
    QList<QAbstractButton *> all;
    if (const auto *box = qobject_cast<const QMessageBox *>(&dialog))
        all = box->buttons();
    else
        all = dialog.findChildren<QAbstractButton *>();
    QList<QAbstractButton *> visible;
    for (QAbstractButton *button : all) {
        // isVisibleTo asks whether the button would show with the dialog, which works though the
        // dialog is never shown.
        if (button->isVisibleTo(&dialog))
            visible.append(button);
    }
    return visible;
}

QString withoutMnemonic(QString caption)
{
    // So "&Save" and "Save" compare equal.
    return caption.remove(QLatin1Char('&'));
}

int failAndReject(QDialog &dialog, const QString &why)
{
    QTest::qFail(why.toUtf8().constData(), __FILE__, __LINE__);
    // The dialog is rejected as well, so the caller gets Rejected back.
    dialog.reject();
    return QDialog::Rejected;
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::setRunner([this](QDialog &dialog) { return run(dialog); });
}

ScriptedDialogs::~ScriptedDialogs()
{
    TestGuards::installStrictDialogs();
    if (!m_answers.isEmpty()) {
        const QByteArray message =
            QStringLiteral("%1 scripted dialog answer(s) never used").arg(m_answers.size()).toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
}

ScriptedDialogs &ScriptedDialogs::answer(Answer answer)
{
    m_answers.append(std::move(answer));
    return *this;
}

ScriptedDialogs &ScriptedDialogs::click(const QString &caption)
{
    return answer([caption](QDialog &dialog) {
        for (QAbstractButton *button : visibleButtons(dialog)) {
            if (withoutMnemonic(button->text()) == withoutMnemonic(caption)) {
                button->click();
                // The result is whatever the click left on the dialog.
                return dialog.result();
            }
        }
        return failAndReject(dialog, QStringLiteral("No visible button \"%1\" in %2")
                                         .arg(caption, QString::fromLatin1(dialog.metaObject()->className())));
    });
}

ScriptedDialogs &ScriptedDialogs::escape()
{
    return answer([](QDialog &dialog) {
        // Escape goes to the dialog as a key press, so the dialog's own escape handling decides
        // the result.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
}

ScriptedDialogs &ScriptedDialogs::reject()
{
    return answer([](QDialog &dialog) {
        dialog.reject();
        return dialog.result();
    });
}

ScriptedDialogs &ScriptedDialogs::chooseFile(const QString &path)
{
    return answer([path](QDialog &dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(&dialog);
        if (!fileDialog)
            return failAndReject(dialog, QStringLiteral("Expected a file dialog, got %1")
                                             .arg(QString::fromLatin1(dialog.metaObject()->className())));
        fileDialog->selectFile(path);
        // done(), not accept(): accepting checks the file and may ask the
        // user about it in a dialog of its own.
        dialog.done(QDialog::Accepted);
        return dialog.result();
    });
}

ScriptedDialogs &ScriptedDialogs::throwError(const QString &message)
{
    // The exception leaves run() into the code that asked for the dialog.
    return answer([message](QDialog &) -> int { throw RuntimeException(message); });
}

ShownDialog ScriptedDialogs::describe(const QDialog &dialog)
{
    ShownDialog shown;
    shown.className = QString::fromLatin1(dialog.metaObject()->className());
    shown.title = dialog.windowTitle();
    // Only a message box gives text, icon and buttons; other dialogs are described by class and
    // title alone.
    if (const auto *box = qobject_cast<const QMessageBox *>(&dialog)) {
        shown.text = box->text();
        shown.icon = box->icon();
        for (const QAbstractButton *button : visibleButtons(dialog))
            shown.buttons.append(button->text());
    }
    return shown;
}

int ScriptedDialogs::run(QDialog &dialog)
{
    // What showing would do first, without a window: a message box adds its
    // default OK button and chooses its escape button.
    QShowEvent showing;
    QCoreApplication::sendEvent(&dialog, &showing);
    m_shown.append(describe(dialog));
    if (m_answers.isEmpty())
        return TestGuards::failUnexpectedDialog(dialog);
    // Taken before it runs, so an answer that throws is still used up and not counted by the
    // destructor.
    const Answer next = m_answers.takeFirst();
    return next(dialog);
}
