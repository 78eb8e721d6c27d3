#pragma once

#include <QStringList>

class QWidget;

// Whether what a window's controls show still fits them, measured with each
// control's own font and style.
namespace CaptionFit {

// Every caption, label, button text and list header of the window that does
// not fit its control, one line each naming the control, the text, the room
// it needs and the room it has. Only the width counts: the height follows
// the number of lines, which every translation keeps as the English has it.
QStringList misfits(const QWidget *window);

} // namespace CaptionFit
