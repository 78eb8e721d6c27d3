// The yardstick: a bare Qt window with a menu bar, started the same way and
// ended at its first idle moment. No Arvelo code.
#include "IdleStamp.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar;
    for (const char *title : {"File", "Edit", "Settings", "Help"})
        bar->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    layout->setMenuBar(bar);
    window.resize(600, 680);
    window.show();
    IdleStamp::onFirstIdle(&window, [] { QCoreApplication::quit(); });
    return application.exec();
}
