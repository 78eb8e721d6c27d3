#include "model/NumTextField.h"

#include "model/NumberKeyFilter.h"
#include "platform/ErrorHook.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>

namespace {

// Keys the field takes as its own shortcuts and that type nothing the
// filter must see: Ctrl and Meta combinations, and the editing keys that
// some desktops bind without Ctrl (Shift+Insert pastes).
bool isShortcut(const QKeyEvent &event)
{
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
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool NumTextField::Event_KeyDown(const QString &key) const
{
    return NumberKeyFilter::isInvalidKey(key, text(), QLocale().decimalPoint());
}

void NumTextField::keyPressEvent(QKeyEvent *event)
{
    bool swallow = true;
    ErrorHook::guard(QStringLiteral("NumTextField.KeyDown"), [&](qint64 &) {
        swallow = !isShortcut(*event) && Event_KeyDown(NumberKeyFilter::keyText(event->key(), event->text()));
    });
    if (swallow) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumTextField::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat())
        return;
    ErrorHook::guard(QStringLiteral("NumTextField.KeyUp"), [&](qint64 &) {
        Q_EMIT keyReleased(NumberKeyFilter::keyText(event->key(), event->text()));
    });
}
