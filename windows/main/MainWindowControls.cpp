/*
 * Declares every control of the main window, seventy of them, as one compile-time table. Chained
 * builder calls give each row its number, name, kind, parent, placement, tab value, texts, colours
 * and the names of its event handlers. staged then sets each row's creation stage from its number,
 * and a static_assert keeps the numbers equal to the array positions. The public functions expose
 * the table and pass lookup, parent-relative rectangles and the focus chain on to ControlDesign's
 * helpers.
 */
#include "windows/main/MainWindowControls.h"

#include "app/MakerConstants.h"
#include "platform/Exceptions.h"
#include "windows/base/ControlRows.h"
#include "windows/base/MyBaseWindow.h"
#include "windows/main/ArveloMain.h"

namespace MainWindowControls {
namespace {

using namespace ControlDesign::Rows;

// Text colour for the result fields and for several unit labels in the stiffness group.
constexpr Rgb kNearBlack{1, 1, 1};
// Background of every result field.
constexpr Rgb kResultYellow{255, 255, 225};
// Colour of the hidden invalid-flexure warning.
constexpr Rgb kWarningRed{255, 0, 0};
// Background of the Calculate button; the window's opening replaces it when dark mode is on.
constexpr Rgb kCalculateOrange{255, 178, 125};

// The stage boundaries fall at 30 and 60: 30 gives 0, 31 gives 1, 60 gives 1 and 61 gives 2.
// Renumbering a row can therefore move it to another stage.
constexpr int stageOf(int number)
{
    return number <= 30 ? 0 : number <= 60 ? 1 : 2;
}

// The six dimension fields, with their change and key-up handlers.
constexpr Row dimension(int number, std::string_view name, std::string_view textChanged, std::string_view keyUp,
                        Placement placement, int tab)
{
    // All six dimension fields share one kind and one parent; only the handler names, the place
    // and the tab value differ.
    return input(number, name, Kind::NumTextFieldDimension, "grpDimensions", placement, tab)
        .on(Event::TextChanged, textChanged)
        .on(Event::KeyUp, keyUp);
}

// Result fields: no tab stops, near-black on pale yellow.
constexpr Row result(int number, std::string_view name, Kind kind, std::string_view parent, Placement placement,
                     int tab)
{
    // Every result row is built here, so a colour change for results is made in one place.
    return textField(number, name, kind, parent, placement, tab, false)
        .background(kResultYellow)
        .textColour(kNearBlack);
}

constexpr Row canvas(int number, std::string_view name, Placement placement, int tab, Picture picture)
{
    // A canvas has no parent and set index -1, like the other rows that belong to no set, and it
    // never takes focus.
    return control(number, name, -1, Kind::Canvas, {}, placement, tab, true).picture(picture).takesFocus(false);
}

// Used for the captions of the results group and the stiffness group.
constexpr Font kBold{.bold = true};

// Each row is made in the creation step of its stage.
constexpr std::array<Control, kControlCount> staged(std::array<Control, kControlCount> rows)
{
    // The stage always comes from the number, overwriting anything a builder set.
    for (Control &row : rows)
        row.stage = stageOf(row.number);
    return rows;
}

// The array order is the creation order. The design texts of the unit labels, such as "mm", "N/m",
// "MPa" and "LBf", show only until ApplyUnitLabels sets them from the chosen unit system.
constexpr std::array<Control, kControlCount> kControls = staged({{
    // Stage 0: the material group, the results group and the stiffness group.
    group(1, "grpMaterial", {}, at(10, 10, 580, 212, LTR), 0).designText(&MyBaseWindow::kGrpMat),
    input(2, "txtEmod", Kind::NumTextFieldYoungsMod, "grpMaterial", at(129, 188, 70, 22), 1)
        .on(Event::TextChanged, "txtEmod_TextChanged")
        .on(Event::KeyUp, "txtEmod_KeyUp"),
    input(3, "txtMaxS", Kind::NumTextFieldYieldStress, "grpMaterial", at(345, 188, 70, 22), 2),
    button(4, "cmdMaterial", at(472, 186, 110, 26, TR), 11, true, "cmdMaterial_Pressed", "grpMaterial")
        .text("Material"),
    label(5, "lblGpa", "grpMaterial", at(204, 188, 30, 20), 4).text("GPa"),
    member(6, "lblMpa", 0, "grpMaterial", at(420, 188, 30, 20), 5).text("MPa"),
    label(7, "lblEmod", "grpMaterial", at(12, 188, 110, 20), 6)
        .designText(&MyBaseWindow::kYoungsMod)
        .align(Alignment::Right),
    label(8, "lblMaxS", "grpMaterial", at(235, 188, 103, 20), 7)
        .designText(&MyBaseWindow::kMaxStress)
        .align(Alignment::Right),
    [] {
        // There are four columns, 531 wide in total, inside a 564-wide list. The window's code
        // compares columns 0 and 1 to find a material again and right-aligns columns 2 and 3.
        Row row = control(9, "lstMat", -1, Kind::MyDesktopListBox, "grpMaterial", at(18, 35, 564, 141, LTR), 9, true)
                      .on(Event::SelectionChanged, "lstMat_SelectionChanged")
                      .on(Event::RowComparison, "lstMat_RowComparison")
                      .list(ListDesign{.columnCount = 4,
                                       .columnWidths{150, 150, 115, 116},
                                       .headings{{heading(&MyBaseWindow::kName), heading(&MyBaseWindow::kCode),
                                                  heading(&MyBaseWindow::kYoungs), heading(&MyBaseWindow::kYield)}}});
        // The border flag is set directly on the row's control, which is why this row is built
        // inside a lambda that returns it.
        row.c.border = true;
        return row;
    }(),
    group(10, "grpResults", {}, at(10, 435, 580, 181, LTR), 2).text("Resultaten").font(kBold),
    group(11, "grpStiffness", "grpResults", at(20, 458, 560, 117, LTR), 12).text("Stijfheid").font(kBold),
    member(12, "lblNm_rad", 0, "grpStiffness", at(470, 481, 60, 20), 0).text("Nm/rad").textColour(kNearBlack),
    member(13, "lblNm_rad", 1, "grpStiffness", at(470, 511, 60, 20), 1).text("Nm/rad").textColour(kNearBlack),
    member(14, "lblNm_rad", 2, "grpStiffness", at(470, 541, 60, 20), 2).text("Nm/rad").textColour(kNearBlack),
    label(15, "lblCzz", "grpStiffness", at(354, 541, 27, 20), 3).text("Czz"),
    label(16, "lblCyy", "grpStiffness", at(354, 511, 27, 20), 4).text("Cyy"),
    label(17, "lblCxx", "grpStiffness", at(354, 481, 27, 20), 5).text("Cxx"),
    member(18, "lblN_m", 2, "grpStiffness", at(140, 541, 40, 20), 6).text("N/m"),
    member(19, "lblN_m", 1, "grpStiffness", at(140, 511, 40, 20), 7).text("N/m"),
    member(20, "lblN_m", 0, "grpStiffness", at(140, 481, 40, 20), 8).text("N/m"),
    label(21, "lblCz", "grpStiffness", at(30, 541, 27, 20), 9).text("Cz"),
    label(22, "lblCy", "grpStiffness", at(30, 511, 27, 20), 10).text("Cy"),
    label(23, "lblCx", "grpStiffness", at(30, 481, 27, 20), 11).text("Cx"),
    member(24, "lblN_m", 3, "grpStiffness", at(305, 481, 40, 20), 24).text("N/m").textColour(kNearBlack),
    label(25, "lblCs", "grpStiffness", at(195, 481, 27, 20), 25).text("Cs"),
    result(26, "ResultCs", Kind::ResultTextFieldStiffness, "grpStiffness", at(215, 480, 85, 22), 26),
    result(27, "ResultCz", Kind::ResultTextFieldStiffness, "grpStiffness", at(50, 540, 85, 22), 27),
    result(28, "ResultCy", Kind::ResultTextFieldStiffness, "grpStiffness", at(50, 510, 85, 22), 28),
    result(29, "ResultCx", Kind::ResultTextFieldStiffness, "grpStiffness", at(50, 480, 85, 22), 29),
    result(30, "ResultCxx", Kind::ResultTextFieldStiffness, "grpStiffness", at(380, 480, 85, 22), 30),

    // Stage 1: the other results, the pictures, the footer and the dimension
    // group with its labels and the first field.
    result(31, "ResultCzz", Kind::ResultTextFieldStiffness, "grpStiffness", at(380, 540, 85, 22), 31),
    result(32, "ResultCyy", Kind::ResultTextFieldStiffness, "grpStiffness", at(380, 510, 85, 22), 32),
    label(33, "lblNonValidFlexure", "grpStiffness", at(175, 521, 165, 44), 33)
        .text("invalid Flexure")
        .align(Alignment::Centre)
        .font(Font{.size = 14})
        .textColour(kWarningRed)
        .hidden()
        .multiline(),
    label(34, "lblForce", "grpResults", at(15, 584, 49, 20), 15).codeText(&ArveloMain::kForce).align(Alignment::Right),
    label(35, "lblStress", "grpResults", at(186, 584, 71, 20), 16).text("Spanning").align(Alignment::Right),
    result(36, "ResultForce", Kind::ResultTextFieldForce, "grpResults", at(71, 583, 85, 22), 17),
    result(37, "ResultStress", Kind::ResultTextFieldStress, "grpResults", at(263, 583, 85, 22), 18),
    member(38, "lblMpa", 1, "grpResults", at(353, 584, 30, 20), 19).text("MPa"),
    label(39, "lblN", "grpResults", at(161, 584, 28, 20), 20).text("LBf").tabStop(true),
    label(40, "lblmrad", "grpResults", at(542, 584, 45, 20), 21).text("mrad"),
    label(41, "lblRotation", "grpResults", at(381, 584, 65, 20), 22)
        .codeText(&ArveloMain::kRotation)
        .align(Alignment::Right),
    result(42, "ResultRotation", Kind::ResultTextFieldRotation, "grpResults", at(452, 583, 85, 22), 23),
    canvas(43, "cnvVariables", at(10, 228, 285, 204), 6, Picture::VariabelenTransp),
    label(44, "lblKemo", {}, at(10, 625, 342, 20, LB), 8)
        .text(Maker::kFooterLine.data())
        .tabStop(true),
    canvas(45, "cnvWeb", at(429, 627, 16, 16, RB), 10, Picture::Web16x16)
        .codeToolTip(&ArveloMain::kGotoWebsite)
        .on(Event::MouseDown, "cnvWeb_MouseDown")
        .on(Event::MouseEnter, "cnvWeb_MouseEnter")
        .on(Event::MouseExit, "cnvWeb_MouseExit"),
    canvas(46, "cnvMail", at(394, 627, 16, 16, RB), 11, Picture::Mail16x16)
        .codeToolTip(&ArveloMain::kSendMail)
        .on(Event::MouseEnter, "cnvMail_MouseEnter")
        .on(Event::MouseExit, "cnvMail_MouseExit")
        .on(Event::MouseDown, "cnvMail_MouseDown"),
    group(47, "grpDimensions", {}, at(305, 265, 285, 120, LB), 12).text("Dimensions"),
    label(48, "lblD1", "grpDimensions", at(333, 290, 27, 20), 0).text("D1"),
    label(49, "lblL", "grpDimensions", at(461, 320, 27, 20), 1).text("L"),
    label(50, "lblT", "grpDimensions", at(461, 290, 27, 20), 2).text("t"),
    label(51, "lblD2", "grpDimensions", at(333, 320, 27, 20), 3).text("D2"),
    label(52, "lblH", "grpDimensions", at(333, 350, 27, 20), 4).text("h"),
    label(53, "lblDZ", "grpDimensions", at(461, 350, 27, 20), 5).text("dZ"),
    member(54, "lblMM", 1, "grpDimensions", at(408, 320, 30, 20), 6).text("mm"),
    member(55, "lblMM", 0, "grpDimensions", at(408, 290, 30, 20), 7).text("mm"),
    member(56, "lblMM", 2, "grpDimensions", at(408, 350, 30, 20), 8).text("mm"),
    member(57, "lblMM", 4, "grpDimensions", at(536, 320, 30, 20), 9).text("mm"),
    member(58, "lblMM", 3, "grpDimensions", at(536, 290, 30, 20), 10).text("mm"),
    member(59, "lblMM", 5, "grpDimensions", at(536, 350, 30, 20), 11).text("mm"),
    dimension(60, "txtD1", "txtD1_TextChanged", "txtD1_KeyUp", at(353, 290, 50, 22), 3),

    // Stage 2: the other dimension fields, the buttons and the connection.
    dimension(61, "txtD2", "txtD2_TextChanged", "txtD2_KeyUp", at(353, 322, 50, 22), 4),
    dimension(62, "txtH", "txtH_TextChanged", "txtH_KeyUp", at(353, 352, 50, 22), 5),
    dimension(63, "txtT", "txtT_TextChanged", "txtT_KeyUp", at(481, 290, 50, 22), 6),
    dimension(64, "txtL", "txtL_TextChanged", "txtL_KeyUp", at(481, 322, 50, 22), 7),
    dimension(65, "txtDZ", "txtDZ_TextChanged", "txtDZ_KeyUp", at(481, 352, 50, 22), 8),
    button(66, "cmdExit", at(502, 624, 90, 26, RB), 12, true, "cmdExit_Pressed").text("Exit"),
    control(67, "cmdCalculate", -1, Kind::ColouredPushButton, {}, at(379, 394, 136, 39), 10, true)
        .background(kCalculateOrange)
        .codeText(&ArveloMain::kCalculate)
        .textColour(kBlack)
        .font(Font{.name = "Consolas", .size = 14})
        .toolTip("Shortcut: spacebar")
        .on(Event::Pressed, "cmdCalculate_Pressed")
        .takesFocus(true),
    button(68, "cmdClearAllInput", at(303, 232, 120, 26, TR), 13, false, "cmdClearAllInput_Pressed")
        .text("Clear Input"),
    button(69, "cmdLoadExample", at(472, 232, 120, 26, TR), 14, false, "cmdLoadExample_Pressed")
        .text("Load Example"),
    // A UrlConnection, which always checks certificates: an answer from a
    // server that cannot prove who it is must not lead the user to a
    // download page.
    control(70, "myURLConnection", -1, Kind::UpdateCheckConnection, {}, std::nullopt, -1, false)
        .on(Event::ContentReceived, "myURLConnection_ContentReceived"),
}});

// Checks at compile time that the row at index i carries number i + 1.
constexpr bool numberedInOrder()
{
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        // A missing, repeated or swapped number stops the build here. For example, inserting a row
        // after 30 without renumbering gives index 30 the number 32.
        if (kControls[i].number != static_cast<int>(i) + 1)
            return false;
    }
    return true;
}
// Because the numbers equal the positions, stageOf's boundaries also fall at fixed places in the
// array.
static_assert(numberedInOrder(), "rows are numbered 1 to 70 in creation order");

} // namespace

std::span<const Control> all()
{
    // The span views the constexpr table, which lives for the whole program.
    return kControls;
}

const Control *find(std::string_view name, int setIndex)
{
    // The set index tells apart rows that share a name: lblMM 0 to 5, lblN_m 0 to 3, lblNm_rad 0
    // to 2 and lblMpa 0 to 1. For example, ("lblMM", 3) is row 58.
    return ControlDesign::find(kControls, name, setIndex);
}

QRect rectInParent(const Control &control)
{
    // The helper receives the whole table as well as the row.
    return ControlDesign::rectInParent(kControls, control);
}

std::vector<const Control *> focusChain()
{
    // A new vector is built on each call, derived from the table.
    return ControlDesign::focusChain(kControls);
}

} // namespace MainWindowControls
