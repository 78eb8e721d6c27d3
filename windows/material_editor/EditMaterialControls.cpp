/*
 * Holds the material editor's 28 controls as one constexpr table of rows in creation order, built
 * from the ControlDesign::Rows helpers plus a few local shorthands for rows that repeat. Each row
 * carries its number, name, parent group, placement, tab order, text source and the names of its
 * event handlers. A static_assert checks at compile time that the numbers run from 1 to 28 in
 * table order, and all() and find() give callers the table without copying it.
 */
#include "windows/material_editor/EditMaterialControls.h"

#include "windows/base/ControlRows.h"
#include "windows/base/MyBaseWindow.h"
#include "windows/material_editor/EditMaterial.h"

#include <array>

namespace EditMaterialControls {
namespace {

using namespace ControlDesign;
using namespace ControlDesign::Rows;

// Right and bottom anchors. The imperial group and every row inside it use these, so the group
// moves with the window's bottom-right corner.
constexpr unsigned RB = AnchorRight | AnchorBottom;

// Name and code: plain fields whose keys the window filters.
constexpr Row nameField(int number, std::string_view name, Placement placement, int tab,
                        std::string_view keyDown)
{
    // The KeyDown handler is named by string; EditMaterial's txtName_KeyDown and txtCode_KeyDown
    // return true for the keys MaterialFields::isForbiddenKey refuses.
    return input(number, name, Kind::TextField, {}, placement, tab).align(Alignment::Default).on(Event::KeyDown, keyDown);
}

// A numeric field inside a unit group; its TextChanged handler fills the partner field in the
// other unit group.
constexpr Row valueField(int number, std::string_view name, std::string_view parent, Placement placement, int tab,
                         std::string_view textChanged)
{
    return input(number, name, Kind::NumTextField, parent, placement, tab).on(Event::TextChanged, textChanged);
}

// A right-aligned caption that is member index of the label set named set. Index 0 sits in the
// metric group and 1 in the imperial one, so lblEmod 0 and lblEmod 1 are two rows sharing one
// name.
constexpr Row caption(int number, std::string_view set, int index, std::string_view parent, Placement placement,
                      int tab, Constant text)
{
    return member(number, set, index, parent, placement, tab).designText(text).align(Alignment::Right);
}

// A button whose caption and tooltip the code sets from the editor's
// constants before the design values.
constexpr Row editButton(int number, std::string_view name, Placement placement, int tab, std::string_view pressed,
                         Constant captionText)
{
    return button(number, name, placement, tab, true, pressed).codeText(captionText);
}

// Six columns in the order name, code, metric modulus, metric stress, imperial modulus, imperial
// stress, the same order the editor copies fields in. The widths add up to 692, inside the
// 730-wide list, and SetLanguage replaces these headings when the window opens.
constexpr ListDesign kList{
    .columnCount = 6,
    .columnWidths{150, 150, 98, 98, 98, 98},
    .headings{{heading(&MyBaseWindow::kName), heading(&MyBaseWindow::kCode), heading(&MyBaseWindow::kYoungs),
               heading(&MyBaseWindow::kYield), heading("Youngs Mod"), heading("Yield")}},
    .gridLines = true,
};

// Each group row comes before the rows that name it as parent, and each row's number equals its
// position plus one.
constexpr std::array<Control, kControlCount> kControls{{
    group(1, "grpMaterial", {}, at(10, 10, 746, 176, LTR), 0).designText(&MyBaseWindow::kGrpMat),
    [] {
        // Built in a lambda so the border can be set on the finished row by a plain assignment
        // while the table stays one constexpr initializer.
        Row row = control(2, "lstMat", -1, Kind::MyDesktopListBox, "grpMaterial", at(18, 35, 730, 141, LTR), 7, true)
                      .on(Event::SelectionChanged, "lstMat_SelectionChanged")
                      .on(Event::RowComparison, "lstMat_RowComparison")
                      .list(kList);
        row.c.border = true;
        return row;
    }(),
    button(3, "cmdCancel", at(627, 340, 130, 26, TR), 7, true, "cmdCancel_Pressed")
        .designText(&MyBaseWindow::kCancel)
        .defaultButton(),
    label(4, "lblName", {}, at(12, 197, 73, 20), 8).designText(&MyBaseWindow::kName).align(Alignment::Right),
    label(5, "lblCode", {}, at(504, 197, 70, 20, TR), 9).designText(&MyBaseWindow::kCode).align(Alignment::Right),
    nameField(6, "txtName", at(90, 196, 185, 22), 10, "txtName_KeyDown"),
    nameField(7, "txtCode", at(579, 196, 177, 22, TR), 11, "txtCode_KeyDown"),
    group(8, "grpSIunits", {}, at(10, 228, 265, 100), 12).text("Metric Units"),
    caption(9, "lblEmod", 0, "grpSIunits", at(24, 255, 113, 20), 0, &MyBaseWindow::kYoungsMod),
    valueField(10, "txtEmod", "grpSIunits", at(149, 255, 60, 22), 1, "txtEmod_TextChanged"),
    label(11, "lblGpa", "grpSIunits", at(214, 255, 40, 20), 2).text("GPa"),
    caption(12, "lblMaxS", 0, "grpSIunits", at(24, 287, 113, 20), 3, &MyBaseWindow::kMaxStress),
    valueField(13, "txtMaxS", "grpSIunits", at(149, 287, 60, 22), 4, "txtMaxS_TextChanged"),
    label(14, "lblMpa", "grpSIunits", at(214, 287, 40, 20), 5).text("MPa"),
    group(15, "grpImp", {}, at(491, 228, 265, 100, RB), 13).designText(&MyBaseWindow::kImperialUnits),
    label(16, "lblPsi", "grpImp", at(715, 287, 30, 20, RB), 0).text("psi"),
    valueField(17, "txtMaxSImp", "grpImp", at(640, 287, 70, 22, RB), 1, "txtMaxSImp_TextChanged"),
    caption(18, "lblMaxS", 1, "grpImp", at(516, 287, 112, 20, RB), 2, &MyBaseWindow::kMaxStress),
    label(19, "lblKsi", "grpImp", at(715, 255, 30, 20, RB), 3).text("ksi"),
    valueField(20, "txtEmodImp", "grpImp", at(640, 255, 70, 22, RB), 4, "txtEmodImp_TextChanged"),
    caption(21, "lblEmod", 1, "grpImp", at(516, 255, 112, 20, RB), 5, &MyBaseWindow::kYoungsMod),
    editButton(22, "cmdAdd", at(308, 196, 150, 26, LTR), 14, "cmdAdd_Pressed", &EditMaterial::kAdd)
        .codeToolTip(&EditMaterial::kAddTooltip),
    editButton(23, "cmdChange", at(308, 232, 150, 26, LTR), 15, "cmdChange_Pressed", &EditMaterial::kChange)
        .codeToolTip(&EditMaterial::kChangeTooltip),
    editButton(24, "cmdRemove", at(308, 268, 150, 26, LTR), 16, "cmdRemove_Pressed", &EditMaterial::kRemove)
        .codeToolTip(&EditMaterial::kRemoveTooltip),
    editButton(25, "cmdApply", at(490, 340, 130, 26, TR), 17, "cmdApply_Pressed", &EditMaterial::kApply)
        .codeToolTip(&EditMaterial::kTooltipApply)
        .disabled(),
    editButton(26, "cmdDefaultList", at(308, 340, 150, 26, LTR), 18, "cmdDefaultList_Pressed",
               &EditMaterial::kLoadDefaultList)
        .designToolTip(&EditMaterial::kDefaultListTooltip),
    editButton(27, "cmdTip", at(10, 340, 80, 26), 19, "cmdTip_Pressed", &EditMaterial::kTip),
    editButton(28, "cmdClearList", at(308, 304, 150, 26, LTR), 20, "cmdClearList_Pressed",
               &EditMaterial::kClearWholeList)
        .designToolTip(&EditMaterial::kClearListTooltip),
}};

// Compares each row's number with its index plus one: index 0 must hold row 1 and index 27 row 28,
// so a row inserted or moved without renumbering makes this false.
constexpr bool numberedInOrder()
{
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].number != static_cast<int>(i) + 1)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "rows are numbered 1 to 28 in creation order");

} // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const ControlDesign::Control> all()
{
    return kControls;
}

// setIndex picks a member of a label set: find("lblEmod", 1) gives row 21 in the imperial group,
// and without it the default -1 is passed on to ControlDesign::find.
const ControlDesign::Control *find(std::string_view name, int setIndex)
{
    return ControlDesign::find(kControls, name, setIndex);
}

} // namespace EditMaterialControls
