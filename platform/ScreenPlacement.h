#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a window opens so that the user sees all of it: the rule every
// window of the program follows when it takes a place of its own (a stored
// one, or one derived from another window), widget-free so that it is
// tested on its own.
namespace ScreenPlacement {

// The top-left corner for a window of that outer size (frame and menu bar
// included) asked to open at left, top, given the available area of every
// display (Machine::availableGeometries()).
//
// The window goes to the display whose area it overlaps most; overlapping
// none, to the nearest one. There a window that fits stays where it was
// asked to be, and one that does not is moved just enough to lie wholly in
// the area; a window wider or taller than the area is aligned to its left
// or top edge. Any coordinates are taken, however far out. Without any
// area known there is nothing to keep to: no answer.
std::optional<QPoint> place(qint64 left, qint64 top, const QSize &size, const QList<QRect> &areas);

// The top-left corner that puts a window of that outer size in the middle
// of the area, halves truncated toward zero; a window larger than the area
// stands out of it on both sides (place() then keeps it in sight).
QPoint centred(const QSize &size, const QRect &area);

} // namespace ScreenPlacement
