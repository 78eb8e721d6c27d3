#include "app/Startup.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MyFileTypes.h"
#include "platform/Exceptions.h"
#include "platform/FontConfigWarmUp.h"
#include "platform/Machine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Startup {
namespace {

// Qt 6 always scales for high-DPI screens and follows the desktop's palette,
// so the first two steps of the early start-up have nothing left to switch.
void InitFileTypes()
{
    MyFileTypes::Initialize();
}

std::unique_ptr<App> NewAppInstance(int &argc, char **argv)
{
    auto application = std::make_unique<App>(argc, argv);
    application->setVersionData(App::releaseVersion());
    application->setMenuBar(MainMenuBar::instance());
    return application;
}

// Menu actions belong to the main window; the application binds none.
void ApplicationAddMenuHandlers()
{
}

std::unique_ptr<App> EarlyStartup(int &argc, char **argv)
{
    InitFileTypes();
    auto application = NewAppInstance(argc, argv);
    ApplicationAddMenuHandlers();
    return application;
}

void MakeDefaultView(const DefaultView &defaultView)
{
    requireObject(defaultView(), "main window");
}

void LateStartup(const DefaultView &defaultView)
{
    MakeDefaultView(defaultView);
}

// The handler of unhandled errors: nothing can be shown any more, so the
// error goes where an administrator finds it.
int unhandled(const std::exception_ptr &error)
{
    QString text = QStringLiteral("Arvelo stopped: an exception of type %1 was not handled.")
                       .arg(exceptionTypeName(error));
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        text += QStringLiteral(" ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
    try {
        Machine::current().logError(text);
    } catch (...) {
    }
    return EXIT_FAILURE;
}

// Windows closed at the end wait for the event loop to delete them, and a
// bar that no window took has no owner: both must go before the
// application object does.
void ReleaseWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (MainMenuBar *bar = MainMenuBar::existingInstance(); bar && !bar->parent())
        delete bar;
}

} // namespace

int Main(int &argc, char **argv, const DefaultView &defaultView)
{
    try {
        // The fonts are read while the application object and its menu bar
        // are made, which measure no text; the window does.
        FontConfigWarmUp fonts;
        const std::unique_ptr<App> application = EarlyStartup(argc, argv);
        fonts.wait();
        int exitCode = EXIT_FAILURE;
        try {
            LateStartup(defaultView);
            exitCode = application->exec();
        } catch (...) {
            // Report while the application and its windows still exist.
            exitCode = unhandled(std::current_exception());
        }
        ReleaseWindows();
        return exitCode;
    } catch (...) {
        return unhandled(std::current_exception());
    }
}

} // namespace Startup
