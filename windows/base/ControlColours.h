#pragma once

#include <QColor>

class QWidget;

// The background and text colours of a control, set in code: a text field
// or text area (its editing area and typed text), a label (its area and text), a
// coloured push button, or any other widget (its window and text roles).
// A label's background is painted only once one is set. Null widget:
// NilObjectException.
namespace ControlColours {

void setBackground(QWidget *control, const QColor &colour);
void setText(QWidget *control, const QColor &colour);

QColor background(const QWidget *control);
QColor text(const QWidget *control);

} // namespace ControlColours
