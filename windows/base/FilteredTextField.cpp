/*
 * Checks text on each of the routes it handles into the field: keys, the paste shortcut, the
 * context menu's Paste, a middle-button paste and drag and drop. Every route is tested with
 * refuses(), which joins the line-breaking characters with the window's key-down handler through
 * swallows(). A refused key or paste is accepted without being handed on, so QLineEdit never acts
 * on it, and a refused drag is ignored so that it cannot drop. Input that passes goes on to the
 * QLineEdit handlers, and typed keys call beginEditing first.
 */
#include "windows/base/FilteredTextField.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

bool breaksLine(QChar character)
{
    return character == QLatin1Char('\t') || character == QLatin1Char('\r') || character == QLatin1Char('\n');
}

QString clipboardText(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // With no clipboard the text is empty, and refuses() lets an empty text through.
    return clipboard ? clipboard->text(mode) : QString();
}

} // namespace

FilteredTextField::FilteredTextField(QWidget *parent)
    : StartShowingLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void FilteredTextField::setKeyDown(KeyDown keyDown)
{
    m_keyDown = std::move(keyDown);
}

bool FilteredTextField::swallows(const QString &key) const
{
    return m_keyDown && m_keyDown(key);
}

bool FilteredTextField::refuses(const QString &text) const
{
    for (const QChar character : text) {
        // Each character is judged alone, as if it were typed: a paste of "12a" is refused when
        // the handler swallows "a", even though "1" and "2" pass.
        if (breaksLine(character) || swallows(QString(character)))
            return true;
    }
    return false;
}

void FilteredTextField::keyPressEvent(QKeyEvent *event)
{
    // The paste shortcut is checked before the typed text, because it types nothing and would
    // otherwise pass the printable test below. Accepting the event keeps it from QLineEdit, so
    // nothing is pasted.
    if (event->matches(QKeySequence::Paste) && refuses(clipboardText(QClipboard::Clipboard))) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    // A key that types nothing (an arrow, a shortcut) is no character to
    // judge; one that types several (a composed sequence) is judged whole.
    const bool printable = !typed.isEmpty() && typed.front().isPrint();
    // A single character goes to the handler alone. Several characters go through refuses(), which
    // also rejects a TAB, CR or LF among them.
    if (printable && (typed.size() == 1 ? swallows(typed) : refuses(typed))) {
        event->accept();
        return;
    }
    beginEditing();
    QLineEdit::keyPressEvent(event);
}

void FilteredTextField::contextMenuEvent(QContextMenuEvent *event)
{
    // Opened from the keyboard, its Paste acts where a key would.
    beginEditing();
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    // popup() returns at once and nothing else keeps the menu, so it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (refuses(clipboardText(QClipboard::Clipboard))) {
        // The standard menu names its Paste action "edit-paste"; when no such action is found, the
        // menu shows unchanged.
        if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste")))
            paste->setEnabled(false);
    }
    menu->popup(event->globalPos());
}

void FilteredTextField::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the desktop's selection.
    if (event->button() == Qt::MiddleButton && refuses(clipboardText(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredTextField::dragEnterEvent(QDragEnterEvent *event)
{
    // Enter, move and drop each test the text, so a refused drag never shows as accepted and a
    // drop is refused on its own. Mime data without text gives an empty text, which passes.
    if (event->mimeData() && refuses(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void FilteredTextField::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData() && refuses(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void FilteredTextField::dropEvent(QDropEvent *event)
{
    if (event->mimeData() && refuses(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}
