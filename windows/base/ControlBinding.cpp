/*
 * Maps each binding event to the name that error reports use. Event::None, and any value the
 * switch does not list, gives an empty string.
 */
#include "windows/base/ControlBinding.h"

namespace ControlBinding {

QString eventName(ControlDesign::Event event)
{
    using ControlDesign::Event;
    switch (event) {
    case Event::TextChanged:
        return QStringLiteral("TextChanged");
    case Event::KeyUp:
        return QStringLiteral("KeyUp");
    case Event::KeyDown:
        return QStringLiteral("KeyDown");
    case Event::Pressed:
        return QStringLiteral("Pressed");
    case Event::SelectionChanged:
        return QStringLiteral("SelectionChanged");
    case Event::RowComparison:
        return QStringLiteral("RowComparison");
    case Event::MouseDown:
        return QStringLiteral("MouseDown");
    case Event::MouseEnter:
        return QStringLiteral("MouseEnter");
    case Event::MouseExit:
        return QStringLiteral("MouseExit");
    case Event::ContentReceived:
        return QStringLiteral("ContentReceived");
    // None has no name of its own, so it falls through to the empty result below.
    case Event::None:
        break;
    }
    return QString();
}

} // namespace ControlBinding
