#include "app/Startup.h"
#include "windows/main/ArveloMain.h"

#include <QtGlobal>

int main(int argc, char *argv[])
{
    // Arvelo places its windows itself, which Wayland does not allow a
    // client; run through XWayland unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    return Startup::Main(argc, argv, [] { return static_cast<QWidget *>(ArveloMain::instance()); });
}
