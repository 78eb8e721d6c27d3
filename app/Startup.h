#pragma once

#include <functional>

class QWidget;

// The start of the process: the application object with its version data
// and menu bar, then the main window, then the event loop until the program
// quits. An error that escapes any step goes to the handler of unhandled
// errors: it is written to standard error and the system log, the event
// loop is not entered (or is left) and the exit code says failure.
namespace Startup {

// The main window's accessor: creates and opens the main window on its
// first call. Start-up keeps no reference to it.
using DefaultView = std::function<QWidget *()>;

// Runs the program; returns the process's exit code.
int Main(int &argc, char **argv, const DefaultView &defaultView);

} // namespace Startup
