#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

// What both yardsticks share: a plain window with a menu bar of four menus,
// as large as Arvelo's main window. No Arvelo code.
namespace BareWindow {

// Lays the menu bar over the window; the content, when given, goes below it.
inline void build(QWidget &window, QWidget *content = nullptr)
{
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QMenuBar;
    for (const char *title : {"File", "Edit", "Settings", "Help"})
        bar->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    layout->setMenuBar(bar);
    if (content) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    }
    window.resize(600, 680);
}

} // namespace BareWindow
