#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

class QWidget;

// The program's one way of telling the user something or asking a question.
// Every ShowMsg builds a new modal message dialog (run through
// Dialogs::exec, without an owner window) with an icon chosen by name, the
// message and an action button of the caller's caption:
//
//   form 1 (message, icon, caption, parent window): a notice with a second
//          button "Don't show again"; once the user chooses it, this box
//          shows no further form-1 messages.
//   form 2 (message, icon, caption, show second button, second caption): a
//          question; answers "Yes" when the action button was pressed,
//          whatever its caption, and kCancel otherwise. An empty second
//          caption gives the button the caption kCancel.
//   form 3 (message, icon, caption): a plain notice with one button.
//
// Icon names: "CautionIcon", "QuestionIcon", "StopIcon", "NoteIcon", "None"
// (no icon); any other name, the empty one included, shows the note icon.
// Escape and the close box press no button: form 2 then answers kCancel,
// and form 1 goes on showing its messages.
//
// A failure while a dialog is built or shown is reported through
// Globals::HandleException as "MyMessageBox.ShowMsg" with the position
// reached (0 building, 10 message, 20 second button or showing in form 3,
// 30 showing); form 2 then answers the empty text. When the report could
// not be shown either, the failure passes to the caller.
class MyMessageBox
{
public:
    MyMessageBox();
    ~MyMessageBox();
    MyMessageBox(const MyMessageBox &) = delete;
    MyMessageBox &operator=(const MyMessageBox &) = delete;

    // Form 1. The parent window has no effect.
    void ShowMsg(const QString &message, const QString &iconName, const QString &caption, QWidget *parentWindow);
    // Form 2.
    QString ShowMsg(const QString &message, const QString &iconName, const QString &caption,
                    bool showSecondButton, const QString &secondCaption);
    // Form 3.
    void ShowMsg(const QString &message, const QString &iconName, const QString &caption);

    // The language code ("en", "nl", ...) of the box's own texts; empty for
    // the default locale's language.
    QString Language;

    // Form 3 in a new box with the caution icon and the caption "OK": what
    // the lower layers show through CautionHook.
    static void caution(const QString &message);

    // "Don't show again" and "Cancel" in a language.
    static QString kDontShowAgain(const QString &languageCode);
    static QString kCancel(const QString &languageCode);

private:
    struct Dialog;

    static QMessageBox::Icon mIcon(const QString &iconName);
    static std::unique_ptr<Dialog> newDialog(const QString &iconName, qint64 &position);
    static void SetDefaultButton(Dialog &dialog, const QString &message, const QString &caption);
    static void SetSecondButton(Dialog &dialog, bool visible, const QString &caption);
    std::unique_ptr<Dialog> prepare(const QString &message, const QString &iconName, const QString &caption,
                                    qint64 &position);

    bool ShowAgain = true;
};
