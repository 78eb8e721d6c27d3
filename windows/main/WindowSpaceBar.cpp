/*
 * Reports each space-bar press inside one window, once, through an application-wide event filter.
 * The constructor installs the filter on the application. eventFilter picks out space presses
 * whose widget lies in that window, and keepsOwnSpaceBar decides which controls keep the key
 * without reporting it. m_handled and m_handledTimestamp link the press seen at a control with the
 * same event when Qt passes it on to the window, and any key release clears that link.
 */
#include "windows/main/WindowSpaceBar.h"

#include "platform/Exceptions.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

WindowSpaceBar::WindowSpaceBar(QWidget *window, const QList<QWidget *> &ownSpaceBar,
                               std::function<void(const QString &)> pressed)
    : QObject(requireObject(window, "WindowSpaceBar: window"))
    , m_window(window)
    , m_pressed(std::move(pressed))
{
    // Each field is held through a QPointer, so a field destroyed later turns null and never
    // matches a live widget.
    for (QWidget *widget : ownSpaceBar)
        m_ownSpaceBar.append(requireObject(widget, "WindowSpaceBar: field"));
    requireObject(QCoreApplication::instance(), "WindowSpaceBar: application")->installEventFilter(this);
}

bool WindowSpaceBar::keepsOwnSpaceBar(const QWidget &widget) const
{
    // Any QAbstractButton counts, so check boxes and radio buttons keep the space bar as well as
    // push buttons.
    if (qobject_cast<const QAbstractButton *>(&widget))
        return true;
    for (const QPointer<QWidget> &own : m_ownSpaceBar) {
        if (own == &widget)
            return true;
    }
    return false;
}

bool WindowSpaceBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        m_handled = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (key->text() != QLatin1String(" ") || !widget || widget->window() != m_window)
        return false;

    // The event's address alone could be reused by a later event, so the timestamp must match too
    // before the press counts as already seen at a control.
    const bool handledBelow = event == m_handled && key->timestamp() == m_handledTimestamp;
    if (widget == m_window) {
        m_handled = nullptr;
        if (!handledBelow && !key->isAutoRepeat())
            m_pressed(key->text());
        // The window's own key handling would take it a second time.
        return true;
    }
    // The same event arriving at an intermediate parent is let through untouched, so each press is
    // reported at most once.
    if (handledBelow)
        return false;
    m_handled = event;
    m_handledTimestamp = key->timestamp();
    // Returning false lets the focused control still act on the space bar after the window has
    // been told.
    if (!keepsOwnSpaceBar(*widget) && !key->isAutoRepeat())
        m_pressed(key->text());
    return false;
}
