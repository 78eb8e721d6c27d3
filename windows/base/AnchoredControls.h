#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps controls of a resizable window anchored to the edges of its content
// area, as they were placed for the design size: a control anchored to the
// left and right edges widens with the area, one anchored to the right edge
// alone moves with it, one anchored to the left alone (or to neither) stays;
// the same for top and bottom. Lives as a child of the area.
class AnchoredControls : public QObject
{
public:
    AnchoredControls(QWidget *area, QSize designSize);

    // The control at its design place, anchored to the edges given.
    void add(QWidget *control, Qt::Edges edges);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Anchored
    {
        QPointer<QWidget> control;
        QRect design;
        Qt::Edges edges;
    };

    void place(QSize size) const;

    QWidget *m_area;
    QSize m_designSize;
    QList<Anchored> m_controls;
};
