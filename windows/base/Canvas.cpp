/*
 * Keeps the backdrop either as a picture or as a source that backdrop() reads lazily, and every
 * paint draws whatever backdrop() returns. Presses of the left button, and the pointer entering
 * and leaving, become the MouseDown, MouseEnter and MouseExit signals.
 */
#include "windows/base/Canvas.h"

#include "app/Globals.h"
#include "platform/Int64Conversion.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QPixmap Canvas::backdrop() const
{
    if (m_source) {
        QPixmap read;
        // A source that throws is reported by the guard and leaves read null, so the source is
        // kept and asked again next time.
        Globals::guard(QStringLiteral("Canvas.backdrop"), [&](qint64 &) { read = m_source(); });
        if (!read.isNull()) {
            m_backdrop = read;
            m_source = nullptr;
        }
    }
    return m_backdrop;
}

void Canvas::setBackdrop(const QPixmap &picture)
{
    // Dropping the source keeps an earlier source from replacing this picture on the next read.
    m_source = nullptr;
    m_backdrop = picture;
    update();
}

void Canvas::setBackdrop(std::function<QPixmap()> source)
{
    m_source = std::move(source);
    m_backdrop = QPixmap();
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    const QPixmap picture = backdrop();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const QPointF at = event->position();
    // Flooring sends a fractional position downwards, so -0.5 becomes -1 rather than 0.
    Q_EMIT MouseDown(toInt64OrMinimum(std::floor(at.x())), toInt64OrMinimum(std::floor(at.y())));
}

void Canvas::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    Q_EMIT MouseEnter();
}

void Canvas::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    Q_EMIT MouseExit();
}
