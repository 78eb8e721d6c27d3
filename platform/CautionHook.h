#pragma once

#include <QString>

#include <functional>

// How code below the windows cautions the user: the message goes to a
// modal box with the caution icon and one button "OK". The box lives with
// the widgets (MyMessageBox), which install it here (App does so when it
// is made); code of the lower layers only calls show().
namespace CautionHook {

using Handler = std::function<void(const QString &message)>;

// Puts a box in place; an empty handler brings back the default, which
// writes the message to the system log.
void install(Handler handler);

// Shows the message and returns once the user has closed the box. What the
// box throws passes to the caller.
void show(const QString &message);

} // namespace CautionHook
