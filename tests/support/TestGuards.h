#pragma once

class QDialog;

// The guards every test runs under (installed by the test support library
// as the application object is created): no dialog may reach the screen.
namespace TestGuards {

// The runner used when no ScriptedDialogs fixture is alive: each dialog is a
// test failure and is rejected at once.
void installStrictDialogs();

// Records a test failure for a dialog nobody expected, and rejects it.
int failUnexpectedDialog(QDialog &dialog);

} // namespace TestGuards
