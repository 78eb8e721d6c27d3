#include "platform/FocusReturningButton.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <utility>

FocusReturningButton::FocusReturningButton(QWidget *parent)
    : QPushButton(parent)
{
    // The control that loses the focus to this button is told so before
    // the button is, and before a text field clears its selection.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FocusReturningButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusOut || watched == this || QApplication::focusWidget() != this)
        return false;
    auto *before = qobject_cast<QWidget *>(watched);
    if (!before || before->window() != window())
        return false;
    m_before = before;
    const auto *field = qobject_cast<const QLineEdit *>(before);
    m_beforeText = field ? field->text() : QString();
    m_beforeCursor = field ? field->cursorPosition() : -1;
    m_beforeAnchor = field && field->hasSelectedText()
                         ? (m_beforeCursor == field->selectionStart() ? field->selectionEnd() : field->selectionStart())
                         : m_beforeCursor;
    return false;
}

void FocusReturningButton::focusOutEvent(QFocusEvent *event)
{
    // Lost to another window or a popup, the focus comes back to the button
    // from no control, and where it came from before still holds; any other
    // loss ends that.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_before = nullptr;
    QPushButton::focusOutEvent(event);
}

bool FocusReturningButton::focusNextPrevChild(bool next)
{
    if (isEnabled() || window()->focusWidget() != this)
        return QPushButton::focusNextPrevChild(next);
    giveFocusBack();
    // Should nothing have taken it, Qt clears the focus.
    return window()->focusWidget() != this;
}

void FocusReturningButton::giveFocusBack()
{
    const QPointer<QWidget> before = std::exchange(m_before, nullptr);
    const bool usable = before && before != this && before->window() == window() && before->isEnabled()
                        && before->isVisibleTo(window());
    QWidget *target = usable ? before.data() : window();
    target->setFocus(Qt::OtherFocusReason);
    auto *field = qobject_cast<QLineEdit *>(target);
    // Only the selection was lost; a text or cursor changed since is the
    // field's own, and stays.
    if (field && !field->hasSelectedText() && field->text() == m_beforeText
        && field->cursorPosition() == m_beforeCursor && m_beforeAnchor != m_beforeCursor)
        field->setSelection(m_beforeAnchor, m_beforeCursor - m_beforeAnchor);
}
