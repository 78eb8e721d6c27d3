#include "app/App.h"
#include "app/MyFileTypes.h"

#include <QWidget>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // Arvelo places its windows itself, which Wayland does not allow a
    // client; run through XWayland unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    MyFileTypes::Initialize();
    App application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Arvelo"));
    window.resize(600, 657);
    window.show();
    return application.exec();
}
