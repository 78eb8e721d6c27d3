#pragma once

class QDialog;
class QWidget;

// The guards every test runs under (installed by the test support library
// as the application object is created): no dialog may reach the screen,
// a window shown through ModalWindows::run outside a ScriptedWindows
// fixture fails the test and is closed at once, a modal window shown
// outside both seams is closed within a tenth of a second, and outside a FakeMachine opening a URL is a test failure and the
// system log is stderr. The update check asks a loopback port that refuses
// (ReleaseFile::setUrl) until a test sets an address of its own.
namespace TestGuards {

// The runner used when no ScriptedDialogs fixture is alive: each dialog is a
// test failure and is rejected at once.
void installStrictDialogs();

// Records a test failure for a dialog nobody expected, and rejects it.
int failUnexpectedDialog(QDialog &dialog);

// The runner of modal windows used when no ScriptedWindows fixture is
// alive: each window is a test failure and is closed at once.
void installStrictWindows();

// Records a test failure for a modal window nobody expected, and closes it.
void failUnexpectedWindow(QWidget &window);

// While one lives, the watchdog leaves modal widgets alone: for the tests of
// a real modal loop, which close their windows themselves.
class AllowRealModalWindows
{
public:
    AllowRealModalWindows();
    ~AllowRealModalWindows();
    AllowRealModalWindows(const AllowRealModalWindows &) = delete;
    AllowRealModalWindows &operator=(const AllowRealModalWindows &) = delete;
};

} // namespace TestGuards
