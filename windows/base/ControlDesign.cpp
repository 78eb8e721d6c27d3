/*
 * Helpers over a control table: tests on a row's kind, lookup of a row by name and set index, and
 * the rectangles a row's placement gives, whether in the window, relative to its group-box parent,
 * or moved by anchors after a resize. windowRect throws for a row without placement, so
 * rectInParent and anchoredRect throw too. focusChain walks the table recursively, sorting
 * siblings by tab index and putting each group box's own stops where the box stands.
 */
#include "windows/base/ControlDesign.h"

#include "platform/Exceptions.h"

#include <algorithm>

namespace ControlDesign {

bool isInputField(Kind kind)
{
    return kind == Kind::TextField || kind == Kind::NumTextField || kind == Kind::NumTextFieldDimension
           || kind == Kind::NumTextFieldYoungsMod || kind == Kind::NumTextFieldYieldStress;
}

bool isResultField(Kind kind)
{
    return kind == Kind::ResultTextFieldStiffness || kind == Kind::ResultTextFieldForce
           || kind == Kind::ResultTextFieldStress || kind == Kind::ResultTextFieldRotation;
}

bool isLabel(Kind kind)
{
    return kind == Kind::Label || kind == Kind::ControlSetLabel;
}

// Counts only the slots with an event; empty slots can sit anywhere among the three.
int Control::handlerCount() const
{
    return static_cast<int>(std::count_if(handlers.begin(), handlers.end(),
                                          [](const Handler &handler) { return handler.event != Event::None; }));
}

// A linear search where the first match wins. A set member matches only with its own index, so the
// default index of -1 finds no member of a set.
const Control *find(Table table, std::string_view name, int setIndex)
{
    const auto found = std::find_if(table.begin(), table.end(), [&](const Control &control) {
        return control.name == name && control.setIndex == setIndex;
    });
    return found == table.end() ? nullptr : &*found;
}

QString displayName(const Control &control)
{
    const QString name = QString::fromLatin1(control.name.data(), static_cast<qsizetype>(control.name.size()));
    // For example, "lblMM" with setIndex 3 gives "lblMM(3)".
    return control.inSet() ? QStringLiteral("%1(%2)").arg(name).arg(control.setIndex) : name;
}

QRect windowRect(const Control &control)
{
    if (!control.placement)
        throw InvalidArgumentException(displayName(control) + QStringLiteral(" has no place in the window"));
    const Placement &p = *control.placement;
    return QRect(p.left, p.top, p.width, p.height);
}

QRect rectInParent(Table table, const Control &control)
{
    const QRect rect = windowRect(control);
    if (control.parent.empty())
        return rect;
    // Every position is in window coordinates, the parent's too, so one
    // step up the chain is enough whatever the depth.
    const Control *parent = find(table, control.parent);
    if (!parent)
        throw InvalidArgumentException(displayName(control) + QStringLiteral(" has an unknown parent"));
    // For example, a child at (30,50) in a group box at (10,20) ends up at (20,30).
    return rect.translated(-windowRect(*parent).topLeft());
}

namespace {

// One axis: the start and the length once the far edge moved by delta.
void anchorAxis(int &start, int &length, bool nearKept, bool farKept, int delta)
{
    // For example, with delta 40: if both edges are kept, a width of 100 becomes 140; if only the
    // far edge is kept, a start of 10 becomes 50; otherwise nothing changes.
    if (nearKept && farKept)
        length += delta;
    else if (farKept)
        start += delta;
}

} // namespace

QRect anchoredRect(const Control &control, int dx, int dy)
{
    const QRect design = windowRect(control);
    // Only read after windowRect has thrown for a row without placement.
    const unsigned anchors = control.placement->anchors;
    int left = design.left();
    int width = design.width();
    int top = design.top();
    int height = design.height();
    anchorAxis(left, width, anchors & AnchorLeft, anchors & AnchorRight, dx);
    anchorAxis(top, height, anchors & AnchorTop, anchors & AnchorBottom, dy);
    return QRect(left, top, width, height);
}

namespace {

// Takes the placed rows directly under parent, where an empty parent means the window.
void appendStops(Table table, std::string_view parent, std::vector<const Control *> &chain)
{
    std::vector<const Control *> children;
    for (const Control &control : table) {
        if (control.parent == parent && control.placement)
            children.push_back(&control);
    }
    // Stable: a tie in tab index keeps the creation order.
    std::stable_sort(children.begin(), children.end(),
                     [](const Control *a, const Control *b) { return a->tabIndex < b->tabIndex; });
    for (const Control *child : children) {
        // A group box is never a stop itself; its children take its place.
        if (child->kind == Kind::GroupBox)
            appendStops(table, child->name, chain);
        else if (child->tabStop && child->takesFocus)
            chain.push_back(child);
    }
}

} // namespace

std::vector<const Control *> focusChain(Table table)
{
    std::vector<const Control *> chain;
    appendStops(table, {}, chain);
    return chain;
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toColour(const Rgb &rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString labelText(QStringView text)
{
    QString plain = text.toString();
    // Done before the lone carriage returns, so that "\r\n" becomes one line feed, not two.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return plain;
}

} // namespace ControlDesign
