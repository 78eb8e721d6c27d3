#pragma once

#include <QColor>

#include <optional>

class QWidget;

// The background and text colours of a control, set in code: a text field
// or text area (its editing area and typed text), a label (its area and text), a
// coloured push button, or any other widget (its window and text roles).
// A label's background is painted only once one is set. Null widget:
// NilObjectException.
namespace ControlColours {

void setBackground(QWidget *control, const QColor &colour);
void setText(QWidget *control, const QColor &colour);
// Both at once, each where given: the same end as setBackground, then
// setText, with one change of the control's palette instead of two.
// Neither given: nothing changes.
void setColours(QWidget *control, const std::optional<QColor> &background, const std::optional<QColor> &text);

QColor background(const QWidget *control);
QColor text(const QWidget *control);

} // namespace ControlColours
