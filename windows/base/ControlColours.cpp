/*
 * Sets and reads a control's background and text colours. A ColouredPushButton keeps them in its
 * own fields. A QLineEdit or QTextEdit keeps them in the Base and Text palette roles, and any
 * other widget in Window and WindowText.
 */
#include "windows/base/ControlColours.h"

#include "platform/Exceptions.h"
#include "windows/base/ColouredPushButton.h"

#include <QLineEdit>
#include <QPalette>
#include <QTextEdit>
#include <QWidget>

namespace {

bool isTextField(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) != nullptr || qobject_cast<const QTextEdit *>(control) != nullptr;
}

QPalette::ColorRole backgroundRole(const QWidget *control)
{
    return isTextField(control) ? QPalette::Base : QPalette::Window;
}

QPalette::ColorRole textRole(const QWidget *control)
{
    return isTextField(control) ? QPalette::Text : QPalette::WindowText;
}

// A label's area is painted only once it has a background of its own.
void fillsBackground(QWidget *control)
{
    if (!isTextField(control))
        control->setAutoFillBackground(true);
}

} // namespace

namespace ControlColours {

void setBackground(QWidget *control, const QColor &colour)
{
    setColours(control, colour, std::nullopt);
}

void setText(QWidget *control, const QColor &colour)
{
    setColours(control, std::nullopt, colour);
}

// For every state, so that an inactive window keeps the colours.
void setColours(QWidget *control, const std::optional<QColor> &background, const std::optional<QColor> &text)
{
    requireObject(control, "ControlColours::setColours: control");
    // With neither colour given nothing changes at all, not even the label's background filling.
    if (!background && !text)
        return;
    if (auto *button = qobject_cast<ColouredPushButton *>(control)) {
        // A colour left out keeps the button's current one, so both go through a single setColours
        // call.
        button->setColours(background.value_or(button->backgroundColour()), text.value_or(button->textColour()));
        return;
    }
    // The role is set on a copy of the palette and the copy is set back, so the colour is kept in
    // the control's own palette.
    QPalette colours = control->palette();
    if (background)
        colours.setColor(backgroundRole(control), *background);
    if (text)
        colours.setColor(textRole(control), *text);
    control->setPalette(colours);
    // Filling is switched on only when a background is given, so setting the text colour alone
    // leaves a label's background unpainted.
    if (background)
        fillsBackground(control);
}

QColor background(const QWidget *control)
{
    requireObject(control, "ControlColours::background: control");
    // The button is checked first because its colours live in its fields, and its palette only
    // mirrors them.
    if (auto *button = qobject_cast<const ColouredPushButton *>(control))
        return button->backgroundColour();
    return control->palette().color(backgroundRole(control));
}

QColor text(const QWidget *control)
{
    requireObject(control, "ControlColours::text: control");
    if (auto *button = qobject_cast<const ColouredPushButton *>(control))
        return button->textColour();
    return control->palette().color(textRole(control));
}

} // namespace ControlColours
