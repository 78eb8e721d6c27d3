/*
 * Performs the first start without a window. opening() initialises the settings and takes the
 * two-letter code of the system locale as the language; closing() fills in what the first-start
 * window would store and writes the settings file. run() calls them in that order, each in its own
 * try, so a failure is reported under the stage it came from.
 */
#include "windows/dialogs/FirstTimeStandIn.h"

#include "app/Globals.h"
#include "app/MySettings.h"
#include "app/RWfiles.h"
#include "app/SettingsFile.h"
#include "app/SettingsMenuItems.h"
#include "platform/Machine.h"
#include "windows/base/MyBaseWindow.h"

#include <QAction>

namespace FirstTimeStandIn {
namespace {

// The first-start window's size.
constexpr qint64 kWidth = 470;
constexpr qint64 kHeight = 241;

void opening(MySettings &settings)
{
    settings.Initialize();
    const QString code = Machine::current().systemLocale().name().left(2);
    MyBaseWindow::Language = code;
    settings.Language = code;
}

void closing(MySettings &settings, RWfiles &files)
{
    // Fixed proposals in place of the window's check box and unit choice.
    const bool saveAtExit = true;
    const bool metric = true;
    // The centred window's place becomes the main window's stored position.
    const QPoint place = position();
    settings.FirstStart = false;
    settings.Language = MyBaseWindow::Language;
    settings.SettingsSaveAtExit = saveAtExit;
    settings.LastCheckForUpdate = MySettings::Today();
    settings.WindowLeft = place.x();
    settings.WindowTop = place.y();
    SettingsSaveAtExit()->setChecked(saveAtExit);
    settings.Metric = metric;
    SettingsMetric()->setChecked(metric);
    SettingsImperial()->setChecked(!metric);
    settings.UpdateSettings();
    SettingsFile::save(files, settings.formattedText());
}

} // namespace

QPoint position()
{
    const QSize screen = Machine::current().screenSize();
    // Example: a 1920 x 1080 screen gives ((1920 - 470) / 2, (1080 - 241) / 2) = (725, 419); the
    // integer division drops the half.
    return QPoint(int((screen.width() - kWidth) / 2), int((screen.height() - kHeight) / 2));
}

void run()
{
    MySettings &settings = MySettings::getInstance();
    RWfiles files;
    try {
        opening(settings);
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("FirstTimeWindow.Opening"), 0);
    }
    try {
        closing(settings, files);
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("FirstTimeWindow.Closing"), 0);
    }
}

} // namespace FirstTimeStandIn
