#pragma once

#include <functional>

class QWidget;

// Every window shown modally without an owner (the material editor, the
// document window, the first-start window) runs through ModalWindows::run,
// as dialogs run through Dialogs::exec, so that tests can drive it (see
// tests/support/ScriptedWindows.h).
//
// run() blocks all other windows of the program, shows the window and
// returns once it is closed (hidden or destroyed; minimising does not end
// it). Events keep flowing meanwhile.
namespace ModalWindows {

// Whatever the runner throws passes to the caller.
void run(QWidget &window);

// Replaces the way windows are run; an empty function restores the real
// one. A runner must leave the window as closing it would: hidden.
void setRunner(std::function<void(QWidget &)> runner);

} // namespace ModalWindows
