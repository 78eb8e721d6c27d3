#pragma once

#include <QColor>
#include <QString>

class QTextEdit;
class QWidget;

// The multi-line styled text area of the quick help and the document
// window: a border, a vertical scroll bar and no horizontal one (lines
// wrap), editable, black text on RGB 240, 240, 240. Colours go through the
// palette only, never into the text, so that nothing the screen shows
// reaches a saved document.
namespace DocumentArea {

inline const QColor kBackground{240, 240, 240};
inline const QColor kDarkBackground{5, 5, 5};
// Dark mode's text: light, so that it can be read on the dark background.
inline const QColor kDarkText{240, 240, 240};

// Whether the selection stays in sight while the area does not have the
// focus. Hidden, it is kept all the same and shows again with the focus.
enum class Selection { AlwaysShown, HiddenWithoutFocus };

// tabTyped: the Tab key types a TAB instead of moving the focus.
QTextEdit *create(QWidget *parent, const QString &name, bool tabTyped, Selection selection);

// In dark mode the area becomes dark with light text; otherwise nothing
// changes.
void SetDarkMode(QTextEdit *area);

} // namespace DocumentArea
