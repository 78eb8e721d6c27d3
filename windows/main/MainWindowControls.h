#pragma once

#include "windows/base/ControlDesign.h"

#include <QRect>
#include <QString>
#include <QStringView>

#include <span>
#include <string_view>
#include <vector>

// The main window's frame and its 70 controls as data: one row per control
// (one per member of a control set), in creation order, with the design
// values the window is built from. The shared creation procedure
// (ControlFactory) turns the rows into widgets; nothing here needs a widget.
namespace MainWindowControls {

using ControlDesign::Alignment;
using ControlDesign::Anchor;
using ControlDesign::AnchorBottom;
using ControlDesign::AnchorLeft;
using ControlDesign::AnchorRight;
using ControlDesign::AnchorTop;
using ControlDesign::Constant;
using ControlDesign::Control;
using ControlDesign::Event;
using ControlDesign::Font;
using ControlDesign::Handler;
using ControlDesign::isInputField;
using ControlDesign::isLabel;
using ControlDesign::isResultField;
using ControlDesign::Kind;
using ControlDesign::labelText;
using ControlDesign::displayName;
using ControlDesign::windowRect;
using ControlDesign::ListDesign;
using ControlDesign::Picture;
using ControlDesign::Placement;
using ControlDesign::Rgb;
using ControlDesign::Text;
using ControlDesign::TextSource;

// The window itself.
struct WindowDesign
{
    // The content area below the menu bar; the window keeps this size.
    int width = 600;
    int height = 657;
    std::string_view title = "Arvelo";
    // The buttons of its title bar.
    bool closeButton = true;
    bool minimiseButton = true;
    bool maximiseButton = false;
    Rgb background{160, 190, 240};
};

inline constexpr WindowDesign window{};

inline constexpr int kControlCount = 70;

// All 70 rows in creation order.
std::span<const Control> all();

// The row of a control, or of a set member by name and index; null when
// there is none.
const Control *find(std::string_view name, int setIndex = -1);

// The control's rectangle relative to its parent (a group box or the
// window), which is where a widget must be put. Throws
// InvalidArgumentException when the parent is not a row of the table.
QRect rectInParent(const Control &control);

// The controls the Tab key visits, in order.
std::vector<const Control *> focusChain();

} // namespace MainWindowControls
