#pragma once

class QDialog;

// The guards every test runs under (installed by the test support library
// as the application object is created): no dialog may reach the screen,
// a modal window shown outside Dialogs::exec is closed within a tenth of a
// second, and outside a FakeMachine opening a URL is a test failure and the
// system log is stderr.
namespace TestGuards {

// The runner used when no ScriptedDialogs fixture is alive: each dialog is a
// test failure and is rejected at once.
void installStrictDialogs();

// Records a test failure for a dialog nobody expected, and rejects it.
int failUnexpectedDialog(QDialog &dialog);

} // namespace TestGuards
