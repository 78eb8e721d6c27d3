#pragma once

#include <QList>
#include <QStringList>
#include <QTreeWidget>

#include <exception>
#include <optional>

// The list box of the materials lists: rows of text cells under a header,
// one row selected at a time. It paints its header on a flat grey (RGB 204,
// 204, 204; 85, 85, 85 while the desktop is dark, asked at every paint) and
// never draws cell text bold. Its design may ask for grid lines, which the
// tree it is made of does not have: it paints them over the rows.
//
// Rows keep the order in which they are added: the list sorts only when
// asked (sort(), or a click on a column header). While it sorts it asks its
// window through CompareRows how two rows compare in the sorting column;
// when the window leaves a pair undecided, their cell texts decide (letter
// case aside, then with it).
//
// The space bar is not the list's: it neither selects nor searches, and the
// key goes on to the window, whose shortcut it may be.
//
// Rows and columns are counted from 0. Every row and column index is
// checked: one that the list does not hold raises OutOfBoundsException.
// Add rows only through addRow(), never through QTreeWidget's own calls.
class MyDesktopListBox : public QTreeWidget
{
    Q_OBJECT

public:
    // The window's answer to CompareRows.
    struct Comparison
    {
        // -1 when the first row goes before the second, 0 when they are
        // equal, 1 when it goes after.
        qint64 result = 0;
        // Whether result holds the window's answer; false leaves the
        // order to the cell texts.
        bool decided = false;
    };

    explicit MyDesktopListBox(QWidget *parent = nullptr);
    ~MyDesktopListBox() override;

    // The column captions from one text, joined by tab characters; a column
    // the text names no caption for gets an empty one, and captions beyond
    // the last column are dropped.
    void setHeadings(const QString &tabJoined);

    qint64 rowCount() const;
    void removeAllRows();
    // A row at the end; cells beyond the last column are kept but not shown.
    // The text the row was made from, when given, stays with the row
    // through sorting until the row is removed.
    void addRow(const QStringList &cells, const std::optional<QString> &source = std::nullopt);
    QString cellText(qint64 row, qint64 column) const;
    // The row's cells in the list's columns.
    QStringList rowCells(qint64 row) const;
    // The text the row was made from; none when it was added without one.
    std::optional<QString> rowSource(qint64 row) const;
    void removeRow(qint64 row);

    // Where a row stands in the order the rows were added (the order of the
    // file they came from), whatever sorting did since; and back. No row
    // (-1) has no place, and a place no row holds gives -1.
    qint64 addedPosition(qint64 row) const;
    qint64 rowAddedAt(qint64 position) const;

    // Lines between the columns and under each row, in the colour of the
    // style's table grid; off unless the list's design asks for them.
    bool gridLines() const;
    void setGridLines(bool shown);

    void setColumnAlignment(qint64 column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(qint64 column) const;

    // The selected row, -1 when none; setting -1 selects none.
    qint64 selectedRow() const;
    void setSelectedRow(qint64 row);

    // Sorts the rows by the column, in the order given, and marks the
    // column in the header. A failure of the window's comparison passes to
    // the caller once the rows are in place again.
    void sort(qint64 column, Qt::SortOrder order = Qt::AscendingOrder);

Q_SIGNALS:
    // The selected row changed (also to none, as when the rows are removed).
    void SelectionChanged();
    // Asks how row1 compares with row2 in column, while the list sorts.
    // Connect directly: the answer is read as soon as the signal returns.
    void CompareRows(qint64 row1, qint64 row2, qint64 column, MyDesktopListBox::Comparison *answer);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    class Row;
    class Header;
    class CellDelegate;

    void checkColumn(qint64 column) const;
    void checkRow(qint64 row) const;
    // Tells each row its index for the sort about to run, or forgets it.
    void numberRows(bool forSort);
    bool rowLessThan(const QTreeWidgetItem &first, const QTreeWidgetItem &second, int column);
    void headerClicked(int column);
    void paintGrid();

    QList<Qt::Alignment> m_alignments;
    bool m_gridLines = false;
    // The order of the latest sort; column -1 before the first.
    qint64 m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // The first failure of a comparison during the running sort.
    std::exception_ptr m_sortError;
};
