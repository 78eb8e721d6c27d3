/*
 * Builds the materials list box on a QTreeWidget, with three private helpers: Row items remember
 * where they were added, their source text and, during a sort, their index before it; Header
 * paints flat captions; CellDelegate applies each column's alignment. Sorting happens only through
 * sort(), which is reached from code or from a header click through headerClicked(). sort()
 * numbers the rows and calls sortItems, whose comparisons go through Row::operator< to
 * rowLessThan, which emits CompareRows with those pre-sort indices. A failure in the window's
 * comparison is kept in m_sortError and rethrown after sortItems returns, and grid lines are
 * painted over the tree after its own paint.
 */
#include "windows/base/MyDesktopListBox.h"

#include "app/Globals.h"
#include "platform/Exceptions.h"
#include "platform/Machine.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>

#include <utility>

namespace {

// Header fills for light and dark mode; paintSection picks one at each paint.
const QColor kLightHeader(204, 204, 204);
const QColor kDarkHeader(85, 85, 85);

// Letter case aside first, so that "aluminium" stays beside "Aluminum";
// then with it, so that the order is total.
bool textLessThan(const QString &first, const QString &second)
{
    const int caseless = QString::compare(first, second, Qt::CaseInsensitive);
    // The case-sensitive compare decides only between texts that differ just in letter case: "ABC"
    // and "abc" compare by UTF-16 code units, 'A' (65) before 'a' (97), so "ABC" goes first.
    return caseless != 0 ? caseless < 0 : QString::compare(first, second, Qt::CaseSensitive) < 0;
}

} // namespace

// A row that asks its list how it compares with another.
class MyDesktopListBox::Row : public QTreeWidgetItem
{
public:
    explicit Row(const QStringList &cells)
        : QTreeWidgetItem(cells)
    {
    }

    // The row's index when the running sort began.
    qint64 indexBeforeSort = -1;
    // Its place in the order the rows were added.
    qint64 addedAt = -1;
    std::optional<QString> source;

    // Called by sortItems for each pair it compares; an item that is not in a MyDesktopListBox
    // falls back to QTreeWidgetItem's own text comparison.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        auto *list = qobject_cast<MyDesktopListBox *>(treeWidget());
        if (!list)
            return QTreeWidgetItem::operator<(other);
        return list->rowLessThan(*this, other, list->sortColumn());
    }
};

// Captions on a flat background of its own.
class MyDesktopListBox::Header : public QHeaderView
{
public:
    explicit Header(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        // An invalid rect has nothing to paint; returning here also skips the save and restore.
        if (!rect.isValid())
            return;
        const bool dark = Machine::current().darkMode();
        painter->save();
        painter->fillRect(rect, dark ? kDarkHeader : kLightHeader);

        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = logicalIndex;
        option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
        option.textAlignment = defaultAlignment();
        if (dark)
            option.palette.setColor(QPalette::ButtonText, Qt::white);
        // In the header option, ascending order is shown as SortDown and descending as SortUp.
        if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
            option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                              : QStyleOptionHeader::SortUp;
        }
        // Only the label is drawn, not the style's whole CE_Header section, so the style's section
        // background does not cover the flat fill; for the same reason the arrow is drawn
        // separately below.
        style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
        if (option.sortIndicator != QStyleOptionHeader::None) {
            QStyleOptionHeader arrow = option;
            arrow.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &option, this);
            style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, this);
        }
        // A divider on the right edge of each section, in the palette's Mid colour.
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->restore();
    }
};

// Cells in the column's alignment, never bold.
class MyDesktopListBox::CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(MyDesktopListBox *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setBold(false);
        // The horizontal part comes from the list's per-column setting; vertical centring is
        // always added.
        option->displayAlignment = m_list->columnAlignment(index.column()) | Qt::AlignVCenter;
    }

private:
    MyDesktopListBox *m_list;
};

MyDesktopListBox::MyDesktopListBox(QWidget *parent)
    : QTreeWidget(parent)
{
    // The custom header and delegate are installed first, so every later header() call reaches
    // Header.
    setHeader(new Header(this));
    setItemDelegate(new CellDelegate(this));

    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // No sorting of its own; and as that also makes the header deaf to
    // clicks, make it hear them again: they sort through the window.
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    // The indicator stays hidden until the first sort() shows it.
    header()->setSortIndicatorShown(false);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDropIndicatorShown(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(this, &QTreeWidget::itemSelectionChanged, this, &MyDesktopListBox::SelectionChanged);
    // A click reaches headerClicked even though the tree's own sorting is off.
    connect(header(), &QHeaderView::sectionClicked, this, &MyDesktopListBox::headerClicked);
}

MyDesktopListBox::~MyDesktopListBox() = default;

void MyDesktopListBox::setHeadings(const QString &tabJoined)
{
    // Example: "Name\tMass" with three columns sets "Name", "Mass" and, through
    // QStringList::value, an empty third caption.
    const QStringList captions = tabJoined.split(QLatin1Char('\t'));
    QTreeWidgetItem *headings = headerItem();
    for (int column = 0; column < columnCount(); ++column)
        headings->setText(column, captions.value(column));
}

qint64 MyDesktopListBox::rowCount() const
{
    return topLevelItemCount();
}

void MyDesktopListBox::removeAllRows()
{
    // clear() deletes every item; the sort state is reset so that the next header click sorts
    // ascending.
    clear();
    // The rows added next stand in the order they come: no sort to mark.
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    header()->setSortIndicatorShown(false);
}

void MyDesktopListBox::addRow(const QStringList &cells, const std::optional<QString> &source)
{
    auto *row = new Row(cells);
    // The count before adding, so rows get 0, 1, 2... Because removeRow closes the gap, the next
    // row still gets the next free place.
    row->addedAt = topLevelItemCount();
    row->source = source;
    addTopLevelItem(row);
}

QString MyDesktopListBox::cellText(qint64 row, qint64 column) const
{
    checkRow(row);
    checkColumn(column);
    return topLevelItem(int(row))->text(int(column));
}

QStringList MyDesktopListBox::rowCells(qint64 row) const
{
    checkRow(row);
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column)
        cells.append(topLevelItem(int(row))->text(column));
    return cells;
}

std::optional<QString> MyDesktopListBox::rowSource(qint64 row) const
{
    checkRow(row);
    // Items added without addRow are not Row, so they report no source.
    const auto *added = dynamic_cast<const Row *>(topLevelItem(int(row)));
    return added ? added->source : std::nullopt;
}

void MyDesktopListBox::removeRow(qint64 row)
{
    checkRow(row);
    // Read before the item is deleted. Example: rows added at 0, 1 and 2; removing the one at 1
    // turns the row at 2 into 1.
    const qint64 removed = addedPosition(row);
    delete takeTopLevelItem(int(row));
    // The rows added after it move up one place, as in the file.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (auto *later = dynamic_cast<Row *>(topLevelItem(i)); later && later->addedAt > removed)
            --later->addedAt;
    }
}

qint64 MyDesktopListBox::addedPosition(qint64 row) const
{
    // -1 passes through unchecked, so the -1 from selectedRow() can be converted without throwing.
    if (row == -1)
        return -1;
    checkRow(row);
    const auto *added = dynamic_cast<const Row *>(topLevelItem(int(row)));
    // A non-Row item has no recorded place and stands for its current index.
    return added ? added->addedAt : row;
}

qint64 MyDesktopListBox::rowAddedAt(qint64 position) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        // Scans every row, so each call costs one pass over the list.
        if (addedPosition(i) == position)
            return i;
    }
    return -1;
}

bool MyDesktopListBox::gridLines() const
{
    return m_gridLines;
}

void MyDesktopListBox::setGridLines(bool shown)
{
    // An unchanged setting costs no repaint; update() leads to paintEvent, which draws or omits
    // the grid.
    if (m_gridLines == shown)
        return;
    m_gridLines = shown;
    viewport()->update();
}

void MyDesktopListBox::setColumnAlignment(qint64 column, Qt::Alignment alignment)
{
    checkColumn(column);
    // Fills the gap with left alignment. Example: setting column 3 on an empty list appends four
    // entries.
    while (m_alignments.size() <= column)
        m_alignments.append(Qt::AlignLeft);
    // Only the horizontal bits are kept, because the delegate always adds vertical centring.
    m_alignments[column] = alignment & Qt::AlignHorizontal_Mask;
    viewport()->update();
}

Qt::Alignment MyDesktopListBox::columnAlignment(qint64 column) const
{
    checkColumn(column);
    // Columns never set default to left.
    return m_alignments.value(column, Qt::AlignLeft);
}

qint64 MyDesktopListBox::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    // In single selection at most one item is selected; its top-level index is the row.
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void MyDesktopListBox::setSelectedRow(qint64 row)
{
    if (row == -1) {
        clearSelection();
        return;
    }
    checkRow(row);
    // In this single-selection, whole-row mode, making the row current also selects it.
    setCurrentItem(topLevelItem(int(row)));
}

void MyDesktopListBox::numberRows(bool forSort)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (auto *row = dynamic_cast<Row *>(topLevelItem(i)))
            row->indexBeforeSort = forSort ? i : -1;
    }
}

void MyDesktopListBox::sort(qint64 column, Qt::SortOrder order)
{
    // A bad column throws before any sort state changes.
    checkColumn(column);
    // Indices are fixed before sortItems moves anything, so every CompareRows call names rows by
    // where they stood before the sort.
    numberRows(true);
    m_sortError = nullptr;
    m_sortColumn = column;
    m_sortOrder = order;
    header()->setSortIndicatorShown(true);
    sortItems(int(column), order);
    // Cleared before any rethrow, so the numbers never outlive the sort.
    numberRows(false);
    if (m_sortError)
        std::rethrow_exception(std::exchange(m_sortError, nullptr));
}

void MyDesktopListBox::checkColumn(qint64 column) const
{
    // The index is taken as qint64, so a negative or oversized caller value is reported as it was
    // given.
    if (column < 0 || column >= columnCount())
        throw OutOfBoundsException(QStringLiteral("The list has no column %1").arg(column));
}

void MyDesktopListBox::checkRow(qint64 row) const
{
    if (row < 0 || row >= topLevelItemCount())
        throw OutOfBoundsException(QStringLiteral("The list has no row %1").arg(row));
}

bool MyDesktopListBox::rowLessThan(const QTreeWidgetItem &first, const QTreeWidgetItem &second, int column)
{
    // Once the window's comparison has failed, the texts decide the rest of
    // this sort: one report of the failure is enough.
    if (!m_sortError) {
        const auto indexOf = [this](const QTreeWidgetItem &item) -> qint64 {
            const auto *row = dynamic_cast<const Row *>(&item);
            // Falls back to the live index for items that are not Row, or when no sort() numbered
            // the rows.
            return row && row->indexBeforeSort >= 0 ? row->indexBeforeSort
                                                    : indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(&item));
        };
        // Starts undecided, so a window that does not answer leaves the pair to the texts.
        Comparison answer;
        try {
            // A directly connected slot runs inside this emit, so its answer is set, or its
            // exception caught, before the next line.
            Q_EMIT CompareRows(indexOf(first), indexOf(second), column, &answer);
        } catch (...) {
            // Only the first failure is kept, since the enclosing check stops further emits; the
            // reset answer sends this pair to the texts.
            m_sortError = std::current_exception();
            answer = Comparison();
        }
        if (answer.decided)
            return answer.result < 0;
    }
    return textLessThan(first.text(column), second.text(column));
}

void MyDesktopListBox::headerClicked(int column)
{
    // Example: column 2 sorted ascending, then a click on 2 sorts it descending, a second click
    // ascending again, and a click on 0 sorts column 0 ascending.
    const Qt::SortOrder order = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                             : Qt::AscendingOrder;
    Globals::guard(QStringLiteral("MyDesktopListBox.HeaderPressed"), [&](qint64 &position) {
        // The clicked column is given to the guard as the position.
        position = column;
        sort(column, order);
    });
}

void MyDesktopListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        // Ignored, the key event passes on to the parent widget, and the tree never sees the space
        // bar.
        event->ignore();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void MyDesktopListBox::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    // Drawn after the tree's own paint, so the lines lie over the rows.
    if (m_gridLines)
        paintGrid();
}

// As a table draws its grid: in the style's grid colour, on the last pixel
// of each column and of each row, as far as the rows go.
void MyDesktopListBox::paintGrid()
{
    QList<int> columnEdges;
    for (int column = 0; column < columnCount(); ++column) {
        if (!header()->isSectionHidden(column))
            columnEdges.append(header()->sectionViewportPosition(column) + header()->sectionSize(column) - 1);
    }
    if (columnEdges.isEmpty())
        return;
    // Horizontal lines run to the rightmost visible column edge.
    const int right = *std::max_element(columnEdges.cbegin(), columnEdges.cend());

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    // The style hint returns the colour as an int, read here as a QRgb with alpha.
    painter.setPen(QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));
    int bottom = -1;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QRect rect = visualItemRect(topLevelItem(row));
        // Rows below the viewport end the loop; rows above it are skipped, and nothing is drawn
        // for them.
        if (rect.top() >= viewport()->height())
            break;
        if (rect.bottom() < 0)
            continue;
        painter.drawLine(0, rect.bottom(), right, rect.bottom());
        bottom = rect.bottom();
    }
    // With no visible row there is no grid at all; otherwise the vertical lines stop at the last
    // drawn row's bottom.
    if (bottom < 0)
        return;
    for (const int x : columnEdges)
        painter.drawLine(x, 0, x, bottom);
}
