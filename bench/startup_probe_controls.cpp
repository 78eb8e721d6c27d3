// The floor for Arvelo's main window: the bare window with the same 70
// controls (the same kinds in the same places, a list of 16 rows), as plain
// Qt widgets with their captions and nothing else: no colours, fonts,
// pictures, settings or handlers. No Arvelo code.
#include "BareWindow.h"
#include "IdleStamp.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>

namespace {

// Picture is a plain, empty QWidget; Connection makes no widget at all, only a QObject under the
// content widget.
enum class Kind { Group, Label, Field, Button, List, Picture, Connection };

// Places are in window coordinates, as the main window's are; `parent` is
// the number of the group box that holds the control, 0 for the window.
struct Row
{
    Kind kind;
    // A group box's number is its position in kRows counted from 1: 1 is "Material", 10 "Results",
    // 47 "Dimensions". A group must come before every row that names it, since build fills its
    // table in row order.
    int parent;
    // Window coordinates; build subtracts the parent's own window position, so a row need not know
    // how deeply it is nested.
    int left, top, width, height;
    const char *text;
};

// Short names that keep the table at one line per control.
constexpr Kind G = Kind::Group, L = Kind::Label, F = Kind::Field, B = Kind::Button;

// One row per control of the main window, the connection counted as one.
constexpr std::array<Row, 70> kRows{{
    {G, 0, 10, 10, 580, 212, "Material"},
    {F, 1, 129, 188, 70, 22, ""},
    {F, 1, 345, 188, 70, 22, ""},
    {B, 1, 472, 186, 110, 26, "Material"},
    {L, 1, 204, 188, 30, 20, "GPa"},
    {L, 1, 420, 188, 30, 20, "MPa"},
    {L, 1, 12, 188, 110, 20, "Young's modulus"},
    {L, 1, 235, 188, 103, 20, "Yield stress"},
    {Kind::List, 1, 18, 35, 564, 141, ""},
    {G, 0, 10, 435, 580, 181, "Results"},
    {G, 10, 20, 458, 560, 117, "Stiffness"},
    {L, 11, 470, 481, 60, 20, "Nm/rad"},
    {L, 11, 470, 511, 60, 20, "Nm/rad"},
    {L, 11, 470, 541, 60, 20, "Nm/rad"},
    {L, 11, 354, 541, 27, 20, "Czz"},
    {L, 11, 354, 511, 27, 20, "Cyy"},
    {L, 11, 354, 481, 27, 20, "Cxx"},
    {L, 11, 140, 541, 40, 20, "N/m"},
    {L, 11, 140, 511, 40, 20, "N/m"},
    {L, 11, 140, 481, 40, 20, "N/m"},
    {L, 11, 30, 541, 27, 20, "Cz"},
    {L, 11, 30, 511, 27, 20, "Cy"},
    {L, 11, 30, 481, 27, 20, "Cx"},
    {L, 11, 305, 481, 40, 20, "N/m"},
    {L, 11, 195, 481, 27, 20, "Cs"},
    {F, 11, 215, 480, 85, 22, ""},
    {F, 11, 50, 540, 85, 22, ""},
    {F, 11, 50, 510, 85, 22, ""},
    {F, 11, 50, 480, 85, 22, ""},
    {F, 11, 380, 480, 85, 22, ""},
    {F, 11, 380, 540, 85, 22, ""},
    {F, 11, 380, 510, 85, 22, ""},
    {L, 11, 175, 521, 165, 44, ""}, // shown only for an invalid hinge
    {L, 10, 15, 584, 49, 20, "Force"},
    {L, 10, 186, 584, 71, 20, "Stress"},
    {F, 10, 71, 583, 85, 22, ""},
    {F, 10, 263, 583, 85, 22, ""},
    {L, 10, 353, 584, 30, 20, "MPa"},
    {L, 10, 161, 584, 28, 20, "N"},
    {L, 10, 542, 584, 45, 20, "mrad"},
    {L, 10, 381, 584, 65, 20, "Rotation"},
    {F, 10, 452, 583, 85, 22, ""},
    {Kind::Picture, 0, 10, 228, 285, 204, ""},
    {L, 0, 10, 625, 342, 20, "Flexure hinge calculator"},
    {Kind::Picture, 0, 429, 627, 16, 16, ""},
    {Kind::Picture, 0, 394, 627, 16, 16, ""},
    {G, 0, 305, 265, 285, 120, "Dimensions"},
    {L, 47, 333, 290, 27, 20, "D1"},
    {L, 47, 461, 320, 27, 20, "L"},
    {L, 47, 461, 290, 27, 20, "t"},
    {L, 47, 333, 320, 27, 20, "D2"},
    {L, 47, 333, 350, 27, 20, "h"},
    {L, 47, 461, 350, 27, 20, "dZ"},
    {L, 47, 408, 320, 30, 20, "mm"},
    {L, 47, 408, 290, 30, 20, "mm"},
    {L, 47, 408, 350, 30, 20, "mm"},
    {L, 47, 536, 320, 30, 20, "mm"},
    {L, 47, 536, 290, 30, 20, "mm"},
    {L, 47, 536, 350, 30, 20, "mm"},
    {F, 47, 353, 290, 50, 22, ""},
    {F, 47, 353, 322, 50, 22, ""},
    {F, 47, 353, 352, 50, 22, ""},
    {F, 47, 481, 290, 50, 22, ""},
    {F, 47, 481, 322, 50, 22, ""},
    {F, 47, 481, 352, 50, 22, ""},
    {B, 0, 502, 624, 90, 26, "Exit"},
    {B, 0, 379, 394, 136, 39, "Calculate"},
    {B, 0, 303, 232, 120, 26, "Clear Input"},
    {B, 0, 472, 232, 120, 26, "Load Example"},
    {Kind::Connection, 0, 0, 0, 0, 0, ""},
}};

// A list with four columns and sixteen rows, where row n holds "Material n", "Mn", 10n and 100n,
// so row 16 shows 160 and 1600.
QTreeWidget *newList(QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setColumnCount(4);
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("E (GPa)"),
                           QStringLiteral("Yield (MPa)")});
    // The two text columns get 150 pixels, the two number columns 115.
    for (int column = 0; column < 4; ++column)
        list->setColumnWidth(column, column < 2 ? 150 : 115);
    // Gathered first and added in one call rather than row by row.
    QList<QTreeWidgetItem *> rows;
    for (int row = 1; row <= 16; ++row) {
        const QString number = QString::number(row);
        rows.append(new QTreeWidgetItem({QStringLiteral("Material ") + number, QStringLiteral("M") + number,
                                         QString::number(10 * row), QString::number(100 * row)}));
    }
    list->addTopLevelItems(rows);
    return list;
}

void build(QWidget *content)
{
    // Slot 0 is the content widget and slot i + 1 the widget of row i, so a row's parent number
    // indexes this table directly; a slot never filled holds nullptr.
    std::array<QWidget *, kRows.size() + 1> made{};
    made[0] = content;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row &row = kRows[i];
        // A parent number that points at a row not yet built, or at the connection row, gives
        // nullptr, and the widget becomes a window of its own.
        QWidget *parent = made[std::size_t(row.parent)];
        const QString text = QString::fromLatin1(row.text);
        QWidget *widget = nullptr;
        switch (row.kind) {
        case Kind::Group:
            widget = new QGroupBox(text, parent);
            break;
        case Kind::Label:
            widget = new QLabel(text, parent);
            break;
        case Kind::Field:
            widget = new QLineEdit(parent);
            break;
        case Kind::Button:
            widget = new QPushButton(text, parent);
            break;
        case Kind::List:
            widget = newList(parent);
            break;
        case Kind::Picture:
            widget = new QWidget(parent);
            break;
        case Kind::Connection:
            // Owned by the content widget, so it is created and destroyed with it; the continue
            // skips the geometry and leaves this row's slot empty.
            new QObject(content);
            continue;
        }
        // Example: the label Cx at (30, 481) lies in Stiffness, row 11, at (20, 458), so it lands
        // at (10, 23) inside that group; Stiffness itself, in Results at (10, 435), lands at (10,
        // 23) too.
        const QPoint origin = row.parent ? QPoint(kRows[std::size_t(row.parent) - 1].left,
                                                  kRows[std::size_t(row.parent) - 1].top)
                                         : QPoint(0, 0);
        widget->setGeometry(QRect(row.left, row.top, row.width, row.height).translated(-origin));
        // The one label with an empty caption starts hidden, as the main window's does.
        if (row.kind == Kind::Label && text.isEmpty())
            widget->setVisible(false);
        made[i + 1] = widget;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    auto *content = new QWidget;
    // Fixed at 600 by 657 so the layout can neither shrink nor stretch the content;
    // BareWindow::build then sets the window to 600 by 680.
    content->setFixedSize(600, 657);
    build(content);
    BareWindow::build(window, content);
    window.show();
    // Quitting at the first idle moment ends the run right after the window has first been shown
    // and the clock has been written.
    IdleStamp::onFirstIdle(&window, [] { QCoreApplication::quit(); });
    return application.exec();
}
