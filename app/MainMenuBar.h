#pragma once

#include <QMenuBar>
#include <QString>

class QAction;
class QMenu;

// The program's one menu bar: the File, Edit, Settings and Help menus with
// their 34 entries. It only builds them; windows do the rest by name (bind
// actions, set check marks, relabel, remove).
//
// Names: every entry is a QAction whose objectName is the entry's name, so
// one search finds all 34: a menu or submenu is found as its menuAction()
// (whose objectName and text are the menu's), and menu() gives the QMenu,
// which carries the same objectName. Names are unique in the whole bar.
// Separator1 also carries its index, 1, in the property kIndexProperty.
// Separators are plain lines, without a caption.
//
// The Edit menu is hidden, and a hidden menu's shortcuts do not act in Qt;
// the main window calls adoptEditShortcuts() so that Ctrl+C and Ctrl+D reach
// MyEditCopy and MakeDocument.
//
// The items that carry check marks (SettingsSaveAtExit, SettingsMetric,
// SettingsImperial, SettingsCHMViewerInstalled and the three update
// periods) are checkable, all unchecked. Choosing one turns its mark over
// before its triggered() arrives; the main window's actions set the marks
// themselves and undo that first.
//
// The quit item FileQuit closes the window that holds the bar (the main
// window, whose closing writes the settings and so ends the program); it
// does nothing while the bar is in no window. Nothing else is bound here.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    static constexpr const char *kIndexProperty = "index";

    // Builds the four menus. The program uses the one instance().
    explicit MainMenuBar(QWidget *parent = nullptr);

    // The process's menu bar, built on the first call; never null. When the
    // building fails, the error passes and the next call starts again. A
    // window that takes the bar (QMainWindow::setMenuBar) owns it; once that
    // window is destroyed, the next call builds a new bar.
    static MainMenuBar *instance();
    // The menu bar if instance() has built it, else null.
    static MainMenuBar *existingInstance();

    // The entry of that name anywhere in the bar, submenus included; null
    // when there is none. With an index: the entry of that name whose index
    // property is that index.
    QAction *find(const QString &name) const;
    QAction *find(const QString &name, int index) const;

    // As find(), but a missing entry throws NilObjectException.
    QAction *item(const QString &name) const;
    QAction *item(const QString &name, int index) const;

    // The menu or submenu of that name; NilObjectException when there is no
    // such menu.
    QMenu *menu(const QString &name) const;

    // Removes and destroys the entry at position (counting from 0) of the
    // menu of that name. NilObjectException for an unknown menu,
    // OutOfBoundsException for a position it does not hold.
    void removeItemAt(const QString &menuName, int position);

    // Makes window own the Edit menu's two actions, so their shortcuts act
    // while it is the active window, and lets Ctrl+C copy a text field's
    // selection when there is one (see CopyShortcutRouter). Call once the
    // window exists; calling again changes nothing.
    void adoptEditShortcuts(QWidget *window);

private:
    // Build the File, Edit, Settings and Help menus, in this order.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    QMenu *newMenu(const QString &name, const QString &caption, QWidget *parent);
    QAction *addItemEntry(QMenu *parent, const QString &name, const QString &caption,
                          const QString &shortcut = QString());
    QAction *addSeparatorEntry(QMenu *parent, const QString &name);

    void closeHoldingWindow();
};
