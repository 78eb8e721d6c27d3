// The yardstick: a bare Qt window with a menu bar, started the same way and
// ended at its first idle moment. No Arvelo code.
#include "BareWindow.h"
#include "IdleStamp.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    BareWindow::build(window);
    window.show();
    IdleStamp::onFirstIdle(&window, [] { QCoreApplication::quit(); });
    return application.exec();
}
