#pragma once

#include <QString>

class QWidget;

// The main window as code outside it sees it, without ever creating it.
// The main window registers itself as the first step of its opening, so
// that it is found while it is still being opened (an error report during
// the opening reads its title); the registration ends by itself when the
// window is destroyed.
namespace MainWindowAccess {

// Makes window the main window; nullptr forgets the current one.
void registerWindow(QWidget *window);

// The main window, or nullptr when none exists.
QWidget *window();

// The main window's title; empty when there is no main window.
QString title();

} // namespace MainWindowAccess
