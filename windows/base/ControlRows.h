#pragma once

#include "windows/base/ControlDesign.h"

// The words a window's control table is written in: a row starts from the
// usual values of its kind and then takes what the layout says of it.
// Header only, all constant expressions, so a table is checked when it is
// built.
namespace ControlDesign::Rows {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

constexpr unsigned LT = AnchorLeft | AnchorTop;
constexpr unsigned LTR = AnchorLeft | AnchorTop | AnchorRight;
constexpr unsigned TR = AnchorTop | AnchorRight;
constexpr unsigned LB = AnchorLeft | AnchorBottom;
constexpr unsigned RB = AnchorRight | AnchorBottom;

constexpr Placement at(int left, int top, int width, int height, unsigned anchors = LT)
{
    return Placement{left, top, width, height, anchors};
}

// A list's column heading: a constant's text, or the text itself.
constexpr Text heading(Constant constant)
{
    return Text{TextSource::DesignConstant, {}, constant};
}

constexpr Text heading(std::string_view literal)
{
    return Text{TextSource::Literal, literal, nullptr};
}

// One row under construction: the usual values of its kind first, then what
// the row itself says, in the words of the layout's tables.
struct Row
{
    Control c;

    // Before its users: Clang evaluates a constant expression only with
    // the definitions it has already seen.
    template <typename T>
    constexpr Row with(T Control::*member, T value) const
    {
        Row row = *this;
        row.c.*member = value;
        return row;
    }

    constexpr operator Control() const { return c; }

    constexpr Row text(std::string_view literal) const { return with(&Control::text, {TextSource::Literal, literal}); }
    constexpr Row designText(Constant constant) const
    {
        return with(&Control::text, {TextSource::DesignConstant, {}, constant});
    }
    constexpr Row codeText(Constant constant) const { return with(&Control::text, {TextSource::CodeConstant, {}, constant}); }
    constexpr Row toolTip(std::string_view literal) const { return with(&Control::toolTip, {TextSource::Literal, literal}); }
    constexpr Row designToolTip(Constant constant) const
    {
        return with(&Control::toolTip, {TextSource::DesignConstant, {}, constant});
    }
    constexpr Row codeToolTip(Constant constant) const
    {
        return with(&Control::toolTip, {TextSource::CodeConstant, {}, constant});
    }
    constexpr Row align(Alignment alignment) const { return with(&Control::alignment, alignment); }
    constexpr Row font(Font font) const { return with(&Control::font, font); }
    constexpr Row background(Rgb colour) const { return with(&Control::background, std::optional<Rgb>(colour)); }
    constexpr Row textColour(Rgb colour) const { return with(&Control::textColour, std::optional<Rgb>(colour)); }
    constexpr Row hidden() const { return with(&Control::visible, false); }
    constexpr Row multiline() const { return with(&Control::multiline, true); }
    constexpr Row tabStop(bool stop) const { return with(&Control::tabStop, stop); }
    constexpr Row takesFocus(bool takes) const { return with(&Control::takesFocus, takes); }
    constexpr Row picture(Picture picture) const { return with(&Control::picture, picture); }
    constexpr Row disabled() const { return with(&Control::enabled, false); }
    // The button Enter presses where the focused control does not take it.
    constexpr Row defaultButton() const { return with(&Control::defaultButton, true); }
    constexpr Row list(ListDesign design) const { return with(&Control::list, std::optional<ListDesign>(design)); }

    constexpr Row on(Event event, std::string_view operation) const
    {
        Row row = *this;
        for (Handler &handler : row.c.handlers) {
            if (handler.event == Event::None) {
                handler = Handler{event, operation};
                return row;
            }
        }
        throw "more handlers than a row holds"; // not a constant expression: fails the build
    }

};

constexpr Row control(int number, std::string_view name, int setIndex, Kind kind, std::string_view parent,
                      std::optional<Placement> placement, int tabIndex, bool tabStop)
{
    Control c;
    c.number = number;
    c.name = name;
    c.setIndex = setIndex;
    c.kind = kind;
    c.parent = parent;
    c.placement = placement;
    c.tabIndex = tabIndex;
    c.tabStop = tabStop;
    return Row{c};
}

constexpr Row group(int number, std::string_view name, std::string_view parent, Placement placement, int tab)
{
    return control(number, name, -1, Kind::GroupBox, parent, placement, tab, true);
}

// Labels are no tab stops and take the text colour black unless the row
// says otherwise.
constexpr Row label(int number, std::string_view name, std::string_view parent, Placement placement, int tab)
{
    return control(number, name, -1, Kind::Label, parent, placement, tab, false).textColour(kBlack);
}

constexpr Row member(int number, std::string_view set, int index, std::string_view parent, Placement placement,
                     int tab)
{
    return control(number, set, index, Kind::ControlSetLabel, parent, placement, tab, false).textColour(kBlack);
}

constexpr Row textField(int number, std::string_view name, Kind kind, std::string_view parent,
                        Placement placement, int tab, bool tabStop)
{
    Row row = control(number, name, -1, kind, parent, placement, tab, tabStop).text("").align(Alignment::Right);
    row.c.border = true;
    return row;
}

// Input fields: tab stops, black on white.
constexpr Row input(int number, std::string_view name, Kind kind, std::string_view parent, Placement placement,
                    int tab)
{
    return textField(number, name, kind, parent, placement, tab, true).background(kWhite).textColour(kBlack);
}

constexpr Row button(int number, std::string_view name, Placement placement, int tab, bool tabStop,
                     std::string_view pressed, std::string_view parent = {})
{
    return control(number, name, -1, Kind::PushButton, parent, placement, tab, tabStop).on(Event::Pressed, pressed);
}

} // namespace ControlDesign::Rows
