#pragma once

#include "windows/base/MyDesktopListBox.h"

#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTableWidget>

// Where a materials list of two rows or more would show its grid lines, and
// what its viewport shows there and just beside.
namespace ListGridTesting {

// Measured on the second row: the first, the current row, may carry the
// style's focus frame.
struct GridPixels
{
    QColor columnLine;       // the first column's right edge, halfway down the second row
    QColor besideColumnLine; // one pixel right of it, in the second column's margin
    QColor rowLine;          // the second row's bottom line, in the second column's margin
    QColor aboveRowLine;     // one pixel above it
    // The second row and every point measured lie in the viewport: outside
    // it the colours are invalid, and equal to each other.
    bool inViewport = false;
};

inline GridPixels gridPixels(MyDesktopListBox &list)
{
    const QImage image = list.viewport()->grab().toImage();
    const QRect secondRow = list.visualItemRect(list.topLevelItem(1));
    const int columnEdge = list.header()->sectionViewportPosition(0) + list.header()->sectionSize(0) - 1;
    const int margin = list.header()->sectionViewportPosition(1) + 1;
    const int middle = secondRow.center().y();
    const QRect viewport = list.viewport()->rect();
    const bool inViewport = viewport.contains(secondRow) && viewport.contains(QPoint(columnEdge + 1, middle))
                            && viewport.contains(QPoint(margin, secondRow.bottom()));
    return {image.pixelColor(columnEdge, middle), image.pixelColor(columnEdge + 1, middle),
            image.pixelColor(margin, secondRow.bottom()), image.pixelColor(margin, secondRow.bottom() - 1),
            inViewport};
}

// The colour in which a table in the same palette draws its grid: the line
// right of its first cell, halfway down it.
inline QColor tableGridColour(const QWidget &like)
{
    QTableWidget table(2, 2);
    // Every colour as the widget shows it, not only those set on it.
    QPalette palette = like.palette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    table.setPalette(palette);
    table.resize(300, 120);
    const QImage image = table.viewport()->grab().toImage();
    return image.pixelColor(table.columnViewportPosition(0) + table.columnWidth(0) - 1, table.rowHeight(0) / 2);
}

} // namespace ListGridTesting
