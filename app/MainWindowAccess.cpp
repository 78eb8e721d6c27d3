/*
 * Keeps the registered main window in a process-wide QPointer, which turns null by itself once
 * that window is destroyed.
 */
#include "app/MainWindowAccess.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> &registered()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

namespace MainWindowAccess {

void registerWindow(QWidget *window)
{
    registered() = window;
}

QWidget *window()
{
    return registered().data();
}

QString title()
{
    const QWidget *main = window();
    return main ? main->windowTitle() : QString();
}

} // namespace MainWindowAccess
