#pragma once

#include <QPoint>

// The first start, until the first-start window exists: takes what that
// window proposes without showing anything, stores it as the window does
// when it closes, and writes the settings file.
//
// Proposed: the language of the system locale (the first two characters of
// its name), SI units, saving at exit on. Stored in the settings object:
// FirstStart false, that language (also the shared language code), saving
// at exit, SI, today as the last update check, and the window's own place
// (a 470 x 241 window centred on the first display) as the main window's
// position. The Settings menu's SaveAtExit, Metric and Imperial items get
// their marks.
//
// Failures are reported as the window would report them,
// "FirstTimeWindow.Opening" and "FirstTimeWindow.Closing", position 0;
// after a failure of the closing nothing is written.
namespace FirstTimeStandIn {

void run();

// Where the stand-in window stands: centred on the first display.
QPoint position();

} // namespace FirstTimeStandIn
