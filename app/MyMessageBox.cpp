/*
 * Shows a modal message box with a default button and an optional second button, built anew for
 * each call and destroyed when the call returns. Each ShowMsg prepares the dialog (icon, plain
 * text, captions), runs it through Dialogs::exec and reads which button was clicked. A position
 * counter records how far it got, and any exception is handed with that position to
 * Globals::reportOrRethrow. An event filter makes Escape and the close box reject the box without
 * a button, so clickedButton then matches neither button.
 */
#include "app/MyMessageBox.h"

#include "app/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/LocalisedConstant.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>

namespace {

const QString kLocation = QStringLiteral("MyMessageBox.ShowMsg");

// Left to itself, a message box turns Escape and the close box into a press
// of one of its buttons; here they close the dialog with no button pressed.
class NoButtonOnEscape : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool escape = event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
        // Close events are caught as well, so the close box also rejects the dialog; returning
        // true keeps both events from the box's own handling.
        if (escape || event->type() == QEvent::Close) {
            static_cast<QDialog *>(watched)->reject();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Owns the box by value; the two button pointers point into it and go with it.
struct MyMessageBox::Dialog
{
    QMessageBox box;
    QPushButton *action = nullptr;
    QPushButton *second = nullptr;
};

MyMessageBox::MyMessageBox() = default;
MyMessageBox::~MyMessageBox() = default;

void MyMessageBox::caution(const QString &message)
{
    MyMessageBox box;
    box.ShowMsg(message, QStringLiteral("CautionIcon"), QStringLiteral("OK"));
}

ARVELO_LOCALISED(MyMessageBox, kDontShowAgain, "Don't show again")
ARVELO_LOCALISED(MyMessageBox, kCancel, "Cancel")

QMessageBox::Icon MyMessageBox::mIcon(const QString &iconName)
{
    static const QHash<QString, QMessageBox::Icon> icons = {
        {QStringLiteral("CautionIcon"), QMessageBox::Warning},
        {QStringLiteral("QuestionIcon"), QMessageBox::Question},
        {QStringLiteral("StopIcon"), QMessageBox::Critical},
        {QStringLiteral("NoteIcon"), QMessageBox::Information},
        {QStringLiteral("None"), QMessageBox::NoIcon},
    };
    // An unknown icon name gives the information icon.
    return icons.value(iconName, QMessageBox::Information);
}

std::unique_ptr<MyMessageBox::Dialog> MyMessageBox::newDialog(const QString &iconName, qint64 &position)
{
    // The position is zero until the dialog exists, so a failure while building it reports 0.
    position = 0;
    // Without a widget application a dialog would abort the process.
    requireObject(qobject_cast<QApplication *>(QCoreApplication::instance()), "QApplication");
    auto dialog = std::make_unique<Dialog>();
    // Messages quote file contents and error texts: never read them as HTML.
    dialog->box.setTextFormat(Qt::PlainText);
    dialog->box.setIcon(mIcon(iconName));
    // Both buttons are made at once with empty captions. The second stays hidden until
    // SetSecondButton shows it, and the first is the default, so Enter presses it.
    dialog->action = dialog->box.addButton(QString(), QMessageBox::AcceptRole);
    dialog->second = dialog->box.addButton(QString(), QMessageBox::RejectRole);
    dialog->second->hide();
    dialog->box.setDefaultButton(dialog->action);
    // The filter is a child of the box and is deleted with it.
    dialog->box.installEventFilter(new NoButtonOnEscape(&dialog->box));
    return dialog;
}

void MyMessageBox::SetDefaultButton(Dialog &dialog, const QString &message, const QString &caption)
{
    dialog.box.setText(message);
    dialog.action->setText(caption);
}

void MyMessageBox::SetSecondButton(Dialog &dialog, bool visible, const QString &caption)
{
    dialog.second->setVisible(visible);
    dialog.second->setText(caption);
}

std::unique_ptr<MyMessageBox::Dialog> MyMessageBox::prepare(const QString &message, const QString &iconName,
                                                            const QString &caption, qint64 &position)
{
    auto dialog = newDialog(iconName, position);
    // Set after the dialog is built and before its texts, so a failure while setting them reports
    // 10.
    position = 10;
    SetDefaultButton(*dialog, message, caption);
    return dialog;
}

void MyMessageBox::ShowMsg(const QString &message, const QString &iconName, const QString &caption, QWidget *)
{
    // Once the user has chosen "Don't show again", this object shows nothing more.
    if (!ShowAgain)
        return;
    qint64 position = 0;
    try {
        const auto dialog = prepare(message, iconName, caption, position);
        position = 20;
        SetSecondButton(*dialog, true, kDontShowAgain(Language));
        position = 30;
        Dialogs::exec(dialog->box);
        // A box closed by Escape or the close box matches neither button, so ShowAgain stays on.
        if (dialog->box.clickedButton() == dialog->second)
            ShowAgain = false;
    } catch (...) {
        Globals::reportOrRethrow(kLocation, position);
    }
}

QString MyMessageBox::ShowMsg(const QString &message, const QString &iconName, const QString &caption,
                              bool showSecondButton, const QString &secondCaption)
{
    qint64 position = 0;
    try {
        const auto dialog = prepare(message, iconName, caption, position);
        position = 20;
        SetSecondButton(*dialog, showSecondButton, secondCaption.isEmpty() ? kCancel(Language) : secondCaption);
        position = 30;
        Dialogs::exec(dialog->box);
        // Any outcome but the first button, Escape and the close box included, answers with the
        // localised Cancel text, even when the second button had another caption.
        if (dialog->box.clickedButton() == dialog->action)
            return QStringLiteral("Yes");
        return kCancel(Language);
    } catch (...) {
        Globals::reportOrRethrow(kLocation, position);
        // Reached only when reportOrRethrow returns instead of rethrowing; the caller then gets an
        // empty text.
        return QString();
    }
}

void MyMessageBox::ShowMsg(const QString &message, const QString &iconName, const QString &caption)
{
    qint64 position = 0;
    try {
        const auto dialog = prepare(message, iconName, caption, position);
        position = 20;
        // The second button stays hidden, so this box offers only its default button.
        Dialogs::exec(dialog->box);
    } catch (...) {
        Globals::reportOrRethrow(kLocation, position);
    }
}
