#include "windows/base/ScreenPlacement.h"

#include <algorithm>

namespace ScreenPlacement {

namespace {

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// One axis: the start moved into [areaStart, areaStart + areaLength -
// length], the area's start winning when the window is longer.
int kept(int start, int length, int areaStart, int areaLength)
{
    const int last = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, last));
}

} // namespace

QPoint keptOnScreen(const QRect &window, const QList<QRect> &areas)
{
    if (areas.isEmpty())
        return window.topLeft();
    const QRect *best = &areas.front();
    qint64 bestOverlap = overlap(window, *best);
    for (const QRect &area : areas) {
        const qint64 shared = overlap(window, area);
        if (shared > bestOverlap) {
            best = &area;
            bestOverlap = shared;
        }
    }
    return QPoint(kept(window.left(), window.width(), best->left(), best->width()),
                  kept(window.top(), window.height(), best->top(), best->height()));
}

} // namespace ScreenPlacement
