#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a window must stand to lie wholly on a screen: the one among the
// areas that holds most of it (the first such area on a tie, the first area
// when it touches none), moved there just enough. A window larger than the
// area keeps its left or top edge on the area's. Without any area the
// window stays where it is.
namespace ScreenPlacement {

QPoint keptOnScreen(const QRect &window, const QList<QRect> &areas);

} // namespace ScreenPlacement
