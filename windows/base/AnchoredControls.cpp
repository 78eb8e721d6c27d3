#include "windows/base/AnchoredControls.h"

#include "platform/Exceptions.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// The start and length of a control along one axis, given its anchors at
// the low and high edge and how much the area grew along it.
std::pair<int, int> follow(int start, int length, bool low, bool high, int growth)
{
    // A control never gets a negative size: it narrows to nothing.
    if (low && high)
        return {start, std::max(0, length + growth)};
    if (high)
        return {start + growth, length};
    return {start, length};
}

} // namespace

AnchoredControls::AnchoredControls(QWidget *area, QSize designSize)
    : QObject(requireObject(area, "AnchoredControls: area"))
    , m_area(area)
    , m_designSize(designSize)
{
    m_area->installEventFilter(this);
}

void AnchoredControls::add(QWidget *control, Qt::Edges edges)
{
    requireObject(control, "AnchoredControls::add: control");
    m_controls.append({control, control->geometry(), edges});
    place(m_area->size());
}

bool AnchoredControls::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        place(m_area->size());
    return QObject::eventFilter(watched, event);
}

void AnchoredControls::place(QSize size) const
{
    if (!size.isValid())
        return;
    const int dx = size.width() - m_designSize.width();
    const int dy = size.height() - m_designSize.height();
    for (const Anchored &anchored : m_controls) {
        if (!anchored.control)
            continue;
        const QRect &d = anchored.design;
        const auto [x, width] = follow(d.x(), d.width(), anchored.edges & Qt::LeftEdge,
                                       anchored.edges & Qt::RightEdge, dx);
        const auto [y, height] = follow(d.y(), d.height(), anchored.edges & Qt::TopEdge,
                                        anchored.edges & Qt::BottomEdge, dy);
        anchored.control->setGeometry(x, y, width, height);
    }
}
