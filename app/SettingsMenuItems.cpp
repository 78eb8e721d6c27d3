/*
 * Looks up the Settings menu's check-mark items by name in the application object's menu bar.
 */
#include "app/SettingsMenuItems.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "platform/Exceptions.h"

#include <QString>

namespace {

QAction *settingsItem(const QString &name)
{
    // Both lookups go through requireObject, so a missing application or bar throws instead of
    // being dereferenced.
    App *application = requireObject(App::instance(), "application object");
    return requireObject(application->menuBar(), "menu bar")->item(name);
}

} // namespace

QAction *SettingsImperial() { return settingsItem(QStringLiteral("SettingsImperial")); }
QAction *SettingsMetric() { return settingsItem(QStringLiteral("SettingsMetric")); }
QAction *SettingsSaveAtExit() { return settingsItem(QStringLiteral("SettingsSaveAtExit")); }
