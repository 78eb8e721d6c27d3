#include "platform/ScreenPlacement.h"

#include <algorithm>

namespace {

// Coordinates as stored may lie far beyond int; everything is reckoned in
// 64 bits, from coordinates first brought within a range that no sum here
// can overflow and that lies far beyond any display all the same.
constexpr qint64 kFarOut = qint64(1) << 40;

struct Span
{
    qint64 start;
    qint64 length;

    qint64 end() const { return start + length; }
};

qint64 overlap(const Span &a, const Span &b)
{
    return std::max<qint64>(0, std::min(a.end(), b.end()) - std::max(a.start, b.start));
}

qint64 gap(const Span &a, const Span &b)
{
    return std::max<qint64>({0, b.start - a.end(), a.start - b.end()});
}

// The start that keeps the window's span inside the area's, moved as
// little as it can; a window longer than the area keeps to its start.
qint64 keepInside(const Span &window, const Span &area)
{
    if (window.length >= area.length || window.start < area.start)
        return area.start;
    return std::min(window.start, area.end() - window.length);
}

} // namespace

namespace ScreenPlacement {

std::optional<QPoint> place(qint64 left, qint64 top, const QSize &size, const QList<QRect> &areas)
{
    if (areas.isEmpty())
        return std::nullopt;
    const Span columns{std::clamp(left, -kFarOut, kFarOut), std::max(0, size.width())};
    const Span rows{std::clamp(top, -kFarOut, kFarOut), std::max(0, size.height())};

    const QRect *chosen = nullptr;
    qint64 bestOverlap = 0;
    qint64 bestGap = 0;
    for (const QRect &area : areas) {
        const Span areaColumns{area.x(), area.width()};
        const Span areaRows{area.y(), area.height()};
        const qint64 shared = overlap(columns, areaColumns) * overlap(rows, areaRows);
        const qint64 distance = gap(columns, areaColumns) + gap(rows, areaRows);
        const bool better = !chosen || shared > bestOverlap || (shared == 0 && bestOverlap == 0 && distance < bestGap);
        if (better) {
            chosen = &area;
            bestOverlap = shared;
            bestGap = distance;
        }
    }
    const qint64 x = keepInside(columns, Span{chosen->x(), chosen->width()});
    const qint64 y = keepInside(rows, Span{chosen->y(), chosen->height()});
    return QPoint(int(x), int(y));
}

QPoint centred(const QSize &size, const QRect &area)
{
    return QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

} // namespace ScreenPlacement
