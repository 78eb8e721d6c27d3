#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A window's controls as data: one row per control (one per member of a
// control set), in creation order, with the design values the window is
// built from. The main window and the material editor each keep their own
// table; ControlFactory turns the rows into widgets. Nothing here needs a
// widget.
namespace ControlDesign {

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

// The class each control is made of. A member of a control set is a text
// label of the set's own label class, which the row's name names.
enum class Kind {
    Label,
    ControlSetLabel,
    GroupBox,
    PushButton,
    ColouredPushButton,
    TextField,    // a plain text field whose typed, pasted and dropped text
                  // the window filters
    NumTextField, // a numeric field without a unit
    NumTextFieldDimension,
    NumTextFieldYoungsMod,
    NumTextFieldYieldStress,
    ResultTextFieldStiffness,
    ResultTextFieldForce,
    ResultTextFieldStress,
    ResultTextFieldRotation,
    MyDesktopListBox,
    Canvas,
    UpdateCheckConnection,
};

bool isInputField(Kind kind);
bool isResultField(Kind kind);
bool isLabel(Kind kind); // set members included

// The sides a control keeps its distance to when the window is resized.
enum Anchor : unsigned {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
};

// Position and size in the window's content coordinates, also for a control
// inside a group box.
struct Placement
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    unsigned anchors = AnchorLeft | AnchorTop;
};

enum class Alignment {
    Default = 0, // left for a label
    Left = 1,
    Centre = 2,
    Right = 3,
};

enum class TextSource {
    None,           // the control has no such text
    Literal,        // value is the text itself; an empty value is the empty text
    DesignConstant, // a "#kName" design text; constant is the constant
    CodeConstant,   // set in code before the design values; constant as above
};

// A localised constant's getter (ArveloMain::kForce, MyBaseWindow::kGrpMat).
using Constant = QString (*)(const QString &languageCode);

// A caption, text or tooltip. A constant is looked up with an empty
// language code, the default locale's language.
struct Text
{
    TextSource source = TextSource::None;
    std::string_view value;      // a literal text
    Constant constant = nullptr; // a constant's text
};

struct Font
{
    std::string_view name = "System"; // the system font
    int size = 0;                     // 0: the default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Picture {
    None,
    VariabelenTransp, // "Variabelen-Transp.gif", the hinge and its dimensions
    Web16x16,         // "Web16x16.png"
    Mail16x16,        // "Mail16x16.png"
};

enum class Event {
    None,
    TextChanged,
    KeyUp,
    KeyDown,
    Pressed,
    SelectionChanged,
    RowComparison,
    MouseDown,
    MouseEnter,
    MouseExit,
    ContentReceived,
};

// An event and the window operation that handles it ("txtD1_KeyUp").
struct Handler
{
    Event event = Event::None;
    std::string_view operation;
};

// A materials list's own design values: up to six columns, each with its
// width and its heading (a literal or a constant).
struct ListDesign
{
    int columnCount = 4;
    std::array<int, 6> columnWidths{};
    std::array<Text, 6> headings{};
    bool hasHeader = true;
    bool verticalScrollBar = true;
    bool horizontalScrollBar = false;
    bool scrollBarsHideWhenUnneeded = true;
    bool columnsResizable = true;
    bool rowsExpandable = false;
    bool rowsDraggable = false;
    bool rowsReorderable = false;
    bool dropIndicator = false;
    bool gridLines = false; // between the columns and under the rows
};

struct Control
{
    int number = 0; // creation number, from 1
    int stage = 0;  // creation stage, from 0
    std::string_view name;
    int setIndex = -1; // the member's index in its control set, -1 outside a set
    Kind kind = Kind::Label;
    std::string_view parent;             // a group box's name; empty: the window
    std::optional<Placement> placement;  // none for the update-check connection
    int tabIndex = 0;
    bool tabStop = false;
    Text text;     // caption or text
    Text toolTip;
    Alignment alignment = Alignment::Default;
    Font font;
    std::optional<Rgb> background;  // set in code, before the text colour
    std::optional<Rgb> textColour;  // set in code, last of the colours
    std::array<Handler, 3> handlers{}; // bound after the design values, in order
    bool visible = true;
    bool enabled = true;
    bool multiline = false;
    bool readOnly = false;
    bool takesFocus = true;   // canvases and the Calculate button say it
    bool border = false;      // text fields and the list
    bool defaultButton = false;
    std::string_view unit;    // the fields' Unit, set later by the unit switch
    bool unitSystemSI = true; // result fields
    Picture picture = Picture::None;
    std::optional<ListDesign> list;

    bool inSet() const { return setIndex >= 0; }
    int handlerCount() const;
};

using Table = std::span<const Control>;

// The row of a control, or of a set member by name and index; null when
// there is none.
const Control *find(Table table, std::string_view name, int setIndex = -1);

// "lblMM(3)" for a set member, the name otherwise.
QString displayName(const Control &control);

// The control's rectangle in window coordinates. Throws
// InvalidArgumentException for a control without placement.
QRect windowRect(const Control &control);

// The control's rectangle relative to its parent (a group box or the
// window), which is where a widget must be put. Throws
// InvalidArgumentException when the parent is not a row of the table.
QRect rectInParent(Table table, const Control &control);

// The control's rectangle in window coordinates once the window's content
// has grown by dx and dy from its design size: an edge kept to the right or
// bottom moves with it, a control kept to both opposite edges grows.
QRect anchoredRect(const Control &control, int dx, int dy);

// The controls the Tab key visits, in order: within each parent by tab
// index, a tie broken by creation order; a group box's own stops come where
// the box stands among its siblings.
std::vector<const Control *> focusChain(Table table);

// A table's text (UTF-8) as a QString.
QString toQString(std::string_view text);

QColor toColour(const Rgb &rgb);

// A label shows plain text; carriage returns, alone or before a line feed,
// become line feeds.
QString labelText(QStringView text);

} // namespace ControlDesign
