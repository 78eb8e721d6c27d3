#pragma once

#include <functional>

class QDialog;

// Every modal dialog of the program runs through Dialogs::exec instead of
// QDialog::exec (and never through the static QMessageBox or QFileDialog
// helpers), so that tests can answer it (see tests/support/ScriptedDialogs.h).
//
//     QMessageBox box;
//     ... build it ...
//     Dialogs::exec(box);
//     if (box.clickedButton() == action) ...
namespace Dialogs {

// Shows the dialog modally and returns its result, as QDialog::exec does.
// Whatever the runner throws passes to the caller.
int exec(QDialog &dialog);

// Replaces the way dialogs are run; an empty function restores QDialog::exec.
// A runner must leave the dialog as closing it would: the button clicked,
// the file chosen, the result set.
void setRunner(std::function<int(QDialog &)> runner);

} // namespace Dialogs
