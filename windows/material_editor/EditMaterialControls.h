#pragma once

#include "windows/base/ControlDesign.h"

#include <span>
#include <string_view>

// The material editor's frame and its 28 controls as data, one row per
// control (one per member of its two label sets), in creation order. The
// shared creation procedure (ControlFactory) turns them into widgets.
namespace EditMaterialControls {

struct WindowDesign
{
    int width = 766; // content area
    int height = 376;
    int minWidth = 740;
    // The height stays: the imperial group follows the bottom edge while
    // Apply and Cancel beside it stay, so a taller window would bring the
    // group over them.
    int minHeight = 376;
    int maxWidth = 32000;
    int maxHeight = 376;
    bool minimiseButton = false;
    bool maximiseButton = false;
    ControlDesign::Rgb background{160, 190, 240};
};

inline constexpr WindowDesign window{};

inline constexpr int kControlCount = 28;

std::span<const ControlDesign::Control> all();

const ControlDesign::Control *find(std::string_view name, int setIndex = -1);

} // namespace EditMaterialControls
