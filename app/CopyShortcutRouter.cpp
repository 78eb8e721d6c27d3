/*
 * Sends a copy shortcut that a line edit with no selection would swallow to the window's copy
 * action instead. It filters ShortcutOverride events application-wide and refuses the override for
 * such fields.
 */
#include "app/CopyShortcutRouter.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

CopyShortcutRouter::CopyShortcutRouter(QWidget *window, QAction *copyAction)
    : QObject(window), m_window(window), m_copyAction(copyAction)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool CopyShortcutRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !m_copyAction)
        return false;
    const auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field || field->window() != m_window || field->hasSelectedText())
        return false;
    const QKeySequence shortcut = m_copyAction->shortcut();
    const auto *key = static_cast<QKeyEvent *>(event);
    // Only a one-chord shortcut is matched; an empty or multi-chord sequence passes through
    // untouched.
    if (shortcut.count() != 1 || key->keyCombination() != shortcut[0])
        return false;
    // Keep the field from claiming the key: the shortcut map then hands it
    // to the copy action.
    event->ignore();
    return true;
}
