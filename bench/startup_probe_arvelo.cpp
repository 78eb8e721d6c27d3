// Arvelo started as the program starts, ended by closing its main window
// (which writes the settings, as a user's closing does) at the first idle
// moment after it has opened.
#include "IdleStamp.h"

#include "app/Startup.h"
#include "platform/ModalWindows.h"
#include "windows/main/ArveloMain.h"

#include <unistd.h>

int main(int argc, char *argv[])
{
    // A probe that waits for something never ends the benchmark: it dies.
    alarm(60);
    return Startup::Main(argc, argv, [] {
        // The first start in a fresh home asks its questions in a window of
        // its own: answered at once, as a user pressing OK would.
        ModalWindows::setRunner([](QWidget &window) { window.close(); });
        ArveloMain *window = ArveloMain::instance();
        ModalWindows::setRunner({});
        IdleStamp::onFirstIdle(window, [window] { window->close(); });
        return static_cast<QWidget *>(window);
    });
}
