#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// Ctrl+C in a text field of window copies the field's selection as usual;
// with nothing selected it goes to the window's copy action instead. A
// QLineEdit claims every Ctrl+C for itself, selection or not, so without
// this the window's shortcut would never act while a field has the focus.
// Watches the application's events; lives as a child of window.
class CopyShortcutRouter : public QObject
{
    Q_OBJECT

public:
    CopyShortcutRouter(QWidget *window, QAction *copyAction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QPointer<QAction> m_copyAction;
};
