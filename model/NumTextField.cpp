/*
 * Checks every way text reaches the field before Qt's line edit sees it. Key presses go through
 * NumberKeyFilter unless they are shortcuts. Pastes (from keys, the context menu or the middle
 * button) and drops are checked whole with isTypeable, then handed to QLineEdit's own paste,
 * insert or drop. Each check runs inside ErrorHook::guard under a name for its kind of event, and
 * the handler acts on a flag set inside that check; if the check does not finish, the flag keeps
 * its starting value, so the key is swallowed or the drop refused. beginEditing runs just before a
 * change the user makes goes in.
 */
#include "model/NumTextField.h"

#include "model/NumberKeyFilter.h"
#include "platform/ErrorHook.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// Keys the field takes as its own shortcuts and that type nothing the
// filter must see: Ctrl and Meta combinations, and the editing keys that
// some desktops bind without Ctrl (Shift+Insert pastes).
bool isShortcut(const QKeyEvent &event)
{
    // Ctrl or Meta with nothing the field would type; the loop below adds the platform's standard
    // editing sequences, such as Shift+Insert for Paste, which may carry neither modifier.
    if (NumberKeyFilter::isShortcut(event.modifiers(), event.text()))
        return true;
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo}) {
        if (event.matches(key))
            return true;
    }
    return false;
}

} // namespace

NumTextField::NumTextField(QWidget *parent)
    : StartShowingLineEdit(parent)
{
    // Composed input-method text would skip keyPressEvent, so with it off each character arrives
    // as a key press.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool NumTextField::Event_KeyDown(const QString &key) const
{
    // The separator check counts the whole current text, selected or not. In a point locale,
    // typing "." over a selected "1.5" is still swallowed.
    return NumberKeyFilter::isInvalidKey(key, text(), QLocale().decimalPoint());
}

void NumTextField::keyPressEvent(QKeyEvent *event)
{
    // Paste is caught before the shortcut test, which would otherwise let it reach QLineEdit
    // unchecked; the event is accepted whether or not the clipboard text goes in.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        ErrorHook::guard(QStringLiteral("NumTextField.Paste"), [&](qint64 &) { pasteChecked(QClipboard::Clipboard); });
        return;
    }
    // Starts true, so the key is swallowed when the guarded check does not finish.
    bool swallow = true;
    ErrorHook::guard(QStringLiteral("NumTextField.KeyDown"), [&](qint64 &) {
        // Shortcuts pass untouched; other keys are judged by their filter text, e.g. Backspace by
        // code 8, a digit by itself.
        swallow = !isShortcut(*event) && Event_KeyDown(NumberKeyFilter::keyText(event->key(), event->text()));
    });
    if (swallow) {
        event->accept();
        return;
    }
    beginEditing();
    QLineEdit::keyPressEvent(event);
}

void NumTextField::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    // Auto-repeat releases come between the repeated presses of a held key; skipping them leaves
    // one signal per real release.
    if (event->isAutoRepeat())
        return;
    ErrorHook::guard(QStringLiteral("NumTextField.KeyUp"), [&](qint64 &) {
        Q_EMIT keyReleased(NumberKeyFilter::keyText(event->key(), event->text()));
    });
}

bool NumTextField::takes(const QString &inserted) const
{
    // Pasting "3.4" over a fully selected "1.2" passes: "3" meets "1.2", but the "." that follows
    // meets "3".
    return NumberKeyFilter::isTypeable(inserted, text(), textWithoutSelection(), QLocale().decimalPoint());
}

QString NumTextField::textWithoutSelection() const
{
    QString rest = text();
    if (hasSelectedText())
        rest.remove(selectionStart(), selectionLength());
    return rest;
}

void NumTextField::pasteChecked(QClipboard::Mode mode)
{
    // A read-only field takes nothing, even text that would pass the filter.
    if (isReadOnly())
        return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!takes(pasted))
        return;
    beginEditing();
    // QLineEdit::paste reads only the clipboard, so text from the selection clipboard goes in
    // through insert, which also replaces any selection.
    if (mode == QClipboard::Clipboard)
        paste();
    else
        insert(pasted);
}

// The standard menu, its Paste bound to the checked paste instead.
void NumTextField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    // popup returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        // Qt may have bound it either way.
        const bool wasPaste = disconnect(action, &QAction::triggered, this, &QLineEdit::paste)
                              || disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        // Only actions that were bound to QLineEdit::paste are rebound; every other action keeps
        // Qt's own binding.
        if (wasPaste) {
            connect(action, &QAction::triggered, this, [this] {
                ErrorHook::guard(QStringLiteral("NumTextField.Paste"),
                               [&](qint64 &) { pasteChecked(QClipboard::Clipboard); });
            });
        }
    }
    menu->popup(event->globalPos());
}

// The middle button pastes the selection where the desktop has one.
void NumTextField::mouseReleaseEvent(QMouseEvent *event)
{
    // Only where the desktop has a selection clipboard; elsewhere the release goes to QLineEdit as
    // usual.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        ErrorHook::guard(QStringLiteral("NumTextField.Paste"), [&](qint64 &) {
            // Deselecting first makes the text insert at the cursor instead of replacing
            // highlighted text, and makes takes() check against the whole text.
            deselect();
            pasteChecked(QClipboard::Selection);
        });
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumTextField::dropEvent(QDropEvent *event)
{
    // False until the guarded check approves, so a check that fails refuses the drop.
    bool take = false;
    ErrorHook::guard(QStringLiteral("NumTextField.Drop"), [&](qint64 &) {
        const QString dropped = event->mimeData() ? event->mimeData()->text() : QString();
        // Text moved within the field leaves its old place.
        const bool movedWithin = event->source() == this && event->dropAction() == Qt::MoveAction;
        const QString before = movedWithin ? textWithoutSelection() : text();
        // Passing the same text twice makes every dropped character meet it alone, without the
        // selection; a move within the field leaves out the dragged text.
        take = !isReadOnly() && NumberKeyFilter::isTypeable(dropped, before, before, QLocale().decimalPoint());
    });
    if (take) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->ignore();
    // The drop cursor goes, as when the drag leaves.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
}
