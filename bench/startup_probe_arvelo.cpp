// Arvelo started as the program starts, ended by closing its main window
// (which writes the settings, as a user's closing does) at the first idle
// moment after it has opened.
#include "IdleStamp.h"

#include "app/Startup.h"
#include "windows/main/ArveloMain.h"

int main(int argc, char *argv[])
{
    return Startup::Main(argc, argv, [] {
        ArveloMain *window = ArveloMain::instance();
        IdleStamp::onFirstIdle(window, [window] { window->close(); });
        return static_cast<QWidget *>(window);
    });
}
