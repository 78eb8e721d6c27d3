/*
 * Builds the single menu bar and its four menus, naming every entry so that windows find it by
 * objectName. The process's instance is kept in a guarded pointer that clears itself when the bar
 * is destroyed. Lookup runs depth first through the actions, reaching each submenu through its
 * action; item, menu and removeItemAt build on find and throw where it gives nothing.
 * adoptEditShortcuts makes the hidden Edit menu's shortcuts act in a window. The bar binds only
 * FileQuit, which closes the window holding it.
 */
#include "app/MainMenuBar.h"

#include "app/CopyShortcutRouter.h"
#include "app/Pictures.h"
#include "platform/Exceptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {

QPointer<MainMenuBar> &theInstance()
{
    // A QPointer becomes null when its bar is destroyed, for instance with the window that took
    // it, and that is what makes instance() build a new one.
    static QPointer<MainMenuBar> bar;
    return bar;
}

void deleteInstance()
{
    // Deleting null does nothing, so this routine is harmless when a window has already destroyed
    // the bar.
    delete theInstance().data();
}

// Depth first through the bar's menus, in their order.
QAction *findIn(const QList<QAction *> &actions, const QString &name, const QVariant &index)
{
    for (QAction *action : actions) {
        // An invalid index matches any index property, so find(name) takes the first entry of that
        // name. With an index, both must match, and the property is compared as a QVariant against
        // the int given.
        if (action->objectName() == name && (!index.isValid() || action->property(MainMenuBar::kIndexProperty) == index))
            return action;
        // A submenu's own action is tested before its entries, so a menu is found before anything
        // inside it.
        if (QMenu *submenu = action->menu()) {
            if (QAction *found = findIn(submenu->actions(), name, index))
                return found;
        }
    }
    return nullptr;
}

QAction *required(QAction *action, const QString &name)
{
    if (!action)
        throw NilObjectException(QStringLiteral("No menu item ") + name);
    return action;
}

} // namespace

MainMenuBar::MainMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    // The order of these calls is the order of the menus on the bar.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

MainMenuBar *MainMenuBar::instance()
{
    QPointer<MainMenuBar> &bar = theInstance();
    if (!bar) {
        // Kept only once it is whole: a failed build leaves no half bar.
        bar = new MainMenuBar;
        // A bar that no window took must go before the application does.
        static const bool cleanupRegistered = (qAddPostRoutine(deleteInstance), true);
        Q_UNUSED(cleanupRegistered);
    }
    return bar;
}

MainMenuBar *MainMenuBar::existingInstance()
{
    return theInstance();
}

QAction *MainMenuBar::find(const QString &name) const
{
    return findIn(actions(), name, QVariant());
}

QAction *MainMenuBar::find(const QString &name, int index) const
{
    return findIn(actions(), name, QVariant(index));
}

QAction *MainMenuBar::item(const QString &name) const
{
    return required(find(name), name);
}

QAction *MainMenuBar::item(const QString &name, int index) const
{
    return required(find(name, index), name);
}

QMenu *MainMenuBar::menu(const QString &name) const
{
    QAction *entry = find(name);
    // A missing name and a found entry that is a plain item, with no menu, end in the same error.
    return requireObject(entry ? entry->menu() : nullptr, "menu");
}

void MainMenuBar::removeItemAt(const QString &menuName, int position)
{
    QMenu *parent = menu(menuName);
    // Positions count every action in the menu, separators and submenu actions included: in
    // Settings, position 1 is Separator1 and position 4 is the Update Check submenu.
    const QList<QAction *> entries = parent->actions();
    if (position < 0 || position >= entries.size())
        throw OutOfBoundsException(QStringLiteral("No entry %1 in %2").arg(position).arg(menuName));
    QAction *entry = entries.at(position);
    parent->removeAction(entry);
    // A submenu owns its entry; a plain entry belongs to its menu.
    if (QMenu *submenu = entry->menu())
        delete submenu;
    else
        delete entry;
}

void MainMenuBar::adoptEditShortcuts(QWidget *window)
{
    requireObject(window, "window");
    // The actions stay in the Edit menu. Adding them to the window as well, with WindowShortcut
    // context, makes their shortcuts fire while that window is active.
    QAction *copy = item(QStringLiteral("MyEditCopy"));
    for (QAction *action : {copy, item(QStringLiteral("MakeDocument"))}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    // Only a direct child counts, so a second call makes no second router; in Qt, adding an action
    // a widget already has does not add it twice.
    if (!window->findChild<CopyShortcutRouter *>(QString(), Qt::FindDirectChildrenOnly))
        new CopyShortcutRouter(window, copy);
}

QMenu *MainMenuBar::newMenu(const QString &name, const QString &caption, QWidget *parent)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    // The menu and its menuAction carry the same name, because findIn sees only actions and finds
    // the menu through its action.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction *MainMenuBar::addItemEntry(QMenu *parent, const QString &name, const QString &caption,
                                   const QString &shortcut)
{
    QAction *action = parent->addAction(caption);
    action->setObjectName(name);
    // PortableText reads English key names such as "Ctrl+S" the same way on every platform; an
    // empty text gives no shortcut.
    action->setShortcut(QKeySequence::fromString(shortcut, QKeySequence::PortableText));
    return action;
}

QAction *MainMenuBar::addSeparatorEntry(QMenu *parent, const QString &name)
{
    QAction *separator = parent->addSeparator();
    separator->setObjectName(name);
    // No caption: styles draw a separator with text as a titled section.
    return separator;
}

// The File menu.
void MainMenuBar::Untitled0()
{
    QMenu *file = newMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"), this);
    addMenu(file);
    addItemEntry(file, QStringLiteral("FileSaveConfig"), QStringLiteral("Save Flexure Hinge ..."), QStringLiteral("Ctrl+S"));
    addItemEntry(file, QStringLiteral("FileLoadConfig"), QStringLiteral("Load Flexure Hinge ..."), QStringLiteral("Ctrl+O"));
    QAction *quit = addItemEntry(file, QStringLiteral("FileQuit"), QStringLiteral("Exit"), QStringLiteral("Alt+F4"));
    // QuitRole lets macOS move the item into the application menu.
    quit->setMenuRole(QAction::QuitRole);
    // The connection uses this bar as context, so it ends when the bar is destroyed.
    connect(quit, &QAction::triggered, this, &MainMenuBar::closeHoldingWindow);
}

// The Edit menu: built hidden, its items visible.
void MainMenuBar::Untitled1()
{
    QMenu *edit = newMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"), this);
    // Only the menu's title is hidden; its actions stay enabled and can still be found by name.
    edit->menuAction()->setVisible(false);
    addMenu(edit);
    addItemEntry(edit, QStringLiteral("MyEditCopy"), QStringLiteral("Copy To Clipboard"), QStringLiteral("Ctrl+C"));
    addItemEntry(edit, QStringLiteral("MakeDocument"), QStringLiteral("Make Document ..."), QStringLiteral("Ctrl+D"));
}

// The Settings menu with its Update Check and Language submenus.
void MainMenuBar::Untitled2()
{
    QMenu *settings = newMenu(QStringLiteral("SettingsMenu"), QStringLiteral("Settings"), this);
    addMenu(settings);
    addItemEntry(settings, QStringLiteral("SettingsSaveAtExit"), QStringLiteral("Save on Exit"))->setCheckable(true);
    addSeparatorEntry(settings, QStringLiteral("Separator1"))->setProperty(kIndexProperty, 1);
    addItemEntry(settings, QStringLiteral("SettingsMetric"), QStringLiteral("Metric (SI) Units"))->setCheckable(true);
    addItemEntry(settings, QStringLiteral("SettingsImperial"), QStringLiteral("Imperial Units"))->setCheckable(true);

    // A submenu made with settings as its parent is owned by it, which is why removeItemAt deletes
    // the submenu rather than its action.
    QMenu *updateCheck = newMenu(QStringLiteral("SettingsUpdateCheck"), QStringLiteral("Update Check"), settings);
    settings->addMenu(updateCheck);
    addItemEntry(updateCheck, QStringLiteral("UpdateCheckWeekly"), QStringLiteral("Weekly"))->setCheckable(true);
    addItemEntry(updateCheck, QStringLiteral("UpdateCheckMonthly"), QStringLiteral("Monthly"))->setCheckable(true);
    addItemEntry(updateCheck, QStringLiteral("UpdateCheckNever"), QStringLiteral("Never"))->setCheckable(true);
    addItemEntry(updateCheck, QStringLiteral("UpdateCheckCheckNow"), QStringLiteral("Check Now"));

    addSeparatorEntry(settings, QStringLiteral("Separator2"));
    addItemEntry(settings, QStringLiteral("SettingsCHMViewerInstalled"), QStringLiteral("CHM Viewer Installed"))->setCheckable(true);
    addSeparatorEntry(settings, QStringLiteral("Separator3"));

    QMenu *language = newMenu(QStringLiteral("SettingsLanguage"), QStringLiteral("Language"), settings);
    settings->addMenu(language);
    addItemEntry(language, QStringLiteral("SettingsEnglish"), QStringLiteral("English"))->setIcon(Pictures::us());
    addItemEntry(language, QStringLiteral("SettingsGerman"), QStringLiteral("Deutsch"))->setIcon(Pictures::de());
    addItemEntry(language, QStringLiteral("SettingsFrench"), QStringLiteral("Français"))->setIcon(Pictures::fr());
    addItemEntry(language, QStringLiteral("SettingsDutch"), QStringLiteral("Nederlands"))->setIcon(Pictures::nl());
    addItemEntry(language, QStringLiteral("SettingsSpanish"), QStringLiteral("Español"))->setIcon(Pictures::es());
}

// The Help menu.
void MainMenuBar::Untitled3()
{
    QMenu *help = newMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help"), this);
    addMenu(help);
    addItemEntry(help, QStringLiteral("hlpFullHelp"), QStringLiteral("Full Help"), QStringLiteral("F1"));
    addItemEntry(help, QStringLiteral("hlpQuickHelp"), QStringLiteral("Quick Help"), QStringLiteral("F2"));
    addItemEntry(help, QStringLiteral("HelpWebsite"), QStringLiteral("Website"), QStringLiteral("Ctrl+W"));
    addItemEntry(help, QStringLiteral("HelpMail"), QStringLiteral("Mail"), QStringLiteral("Ctrl+E"));
    addItemEntry(help, QStringLiteral("HelpDonate"), QStringLiteral("Donate ..."));
    addItemEntry(help, QStringLiteral("HelpCheckforUpdate"), QStringLiteral("Check for Updates ..."));
    addItemEntry(help, QStringLiteral("HelpAbout"), QStringLiteral("About ..."));
}

void MainMenuBar::closeHoldingWindow()
{
    // window() gives the top-level widget that holds the bar, or the bar itself when it has no
    // parent; then there is nothing to close.
    QWidget *holder = window();
    if (holder != this)
        holder->close();
}
