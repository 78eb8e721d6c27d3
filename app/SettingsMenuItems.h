#pragma once

class QAction;

// The check-mark items of the Settings menu, for windows that do not hold the
// menu bar themselves (the first-start window). Each is looked up by its own
// name in the program's menu bar; never null. They throw NilObjectException
// while there is no menu bar yet, or when the bar lacks the item.
QAction *SettingsImperial();
QAction *SettingsMetric();
QAction *SettingsSaveAtExit();
