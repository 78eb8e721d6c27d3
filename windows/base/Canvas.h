#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QEnterEvent;
class QMouseEvent;
class QPaintEvent;

// A drawing area that shows a picture as its backdrop, at its natural size
// from the top-left corner, and draws nothing else; where the picture is
// transparent, or where there is none, its parent shows through. It tells
// its window of the pointer: a press of the primary button (at a position
// in its own coordinates), and the pointer entering and leaving it. Its
// mouse cursor is its own (QWidget::setCursor), so changing it leaves the
// window's cursor alone.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    // The picture shown; a picture given by its source is read now if it
    // has not been yet.
    QPixmap backdrop() const;
    // A null picture shows nothing.
    void setBackdrop(const QPixmap &picture);
    // The picture its source gives, read only when the canvas is first
    // painted or its backdrop is asked for: a window then decodes no picture
    // before anyone can see it. A source that gives nothing (or fails, which
    // is reported) is asked again the next time.
    void setBackdrop(std::function<QPixmap()> source);

Q_SIGNALS:
    void MouseDown(qint64 x, qint64 y);
    void MouseEnter();
    void MouseExit();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    mutable QPixmap m_backdrop;
    mutable std::function<QPixmap()> m_source;
};
