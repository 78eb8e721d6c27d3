#include "windows/base/ColouredPushButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include <utility>

namespace {

// The button's look: a face with rounded corners, a border a shade darker
// than the background (twice as wide while the button has the focus), a
// face a little darker while it is pressed, the caption centred with some
// room around it, greyed when the button is off.
constexpr qreal kCornerRadius = 4;
constexpr int kCaptionRoomAcross = 8;
constexpr int kCaptionRoomDown = 2;
constexpr int kBorderDarker = 160;
constexpr int kPressedDarker = 115;
constexpr int kGreyedAlpha = 110;

// The square, at one corner, of the circle the border's middle follows
// there; `inset` is half the border's width.
struct Corners
{
    QRectF topLeft, topRight, bottomRight, bottomLeft;
};

Corners cornerSquares(const QRectF &box, qreal inset)
{
    const qreal side = 2 * kCornerRadius - 2 * inset;
    const qreal left = box.left() + inset;
    const qreal top = box.top() + inset;
    const qreal right = box.right() - 2 * kCornerRadius + inset;
    const qreal bottom = box.bottom() - 2 * kCornerRadius + inset;
    return {QRectF(left, top, side, side), QRectF(right, top, side, side), QRectF(right, bottom, side, side),
        QRectF(left, bottom, side, side)};
}

// The face reaches the middle of the border all round.
void paintFace(QPainter &painter, const QRectF &box, qreal border, const QColor &colour)
{
    const qreal inset = border / 2;
    const Corners corner = cornerSquares(box, inset);
    QPainterPath face;
    face.moveTo(box.left() + kCornerRadius, box.top() + inset);
    face.lineTo(box.right() - kCornerRadius, box.top() + inset);
    face.arcTo(corner.topRight, 90, -90);
    face.lineTo(box.right() - inset, box.bottom() - kCornerRadius);
    face.arcTo(corner.bottomRight, 0, -90);
    face.lineTo(box.left() + kCornerRadius, box.bottom() - inset);
    face.arcTo(corner.bottomLeft, 270, -90);
    face.lineTo(box.left() + inset, box.top() + kCornerRadius);
    face.arcTo(corner.topLeft, 180, -90);
    face.closeSubpath();
    painter.fillPath(face, colour);
}

// Each side is a bar between the corners and the two eighths of a circle
// that join it to its neighbours, drawn bottom, right, left, top: where
// their smoothed edges overlap, the later one lies on top.
void paintBorder(QPainter &painter, const QRectF &box, qreal width, const QColor &colour)
{
    const Corners corner = cornerSquares(box, width / 2);
    const qreal across = box.width() - 2 * kCornerRadius;
    const qreal down = box.height() - 2 * kCornerRadius;
    QPen arcs(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap);
    const auto side = [&](const QRectF &bar, const QRectF &first, int firstStart, int firstSpan, const QRectF &second,
                          int secondStart, int secondSpan) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(bar);
        painter.setPen(arcs);
        painter.setBrush(Qt::NoBrush);
        // Angles in sixteenths of a degree, counter-clockwise from three o'clock.
        painter.drawArc(first, firstStart * 16, firstSpan * 16);
        painter.drawArc(second, secondStart * 16, secondSpan * 16);
    };
    side(QRectF(box.left() + kCornerRadius, box.bottom() - width, across, width), corner.bottomLeft, -90, -45,
        corner.bottomRight, -90, 45);
    side(QRectF(box.right() - width, box.top() + kCornerRadius, width, down), corner.topRight, 45, -45,
        corner.bottomRight, 315, 45);
    side(QRectF(box.left(), box.top() + kCornerRadius, width, down), corner.topLeft, 135, 45, corner.bottomLeft, 180,
        45);
    side(QRectF(box.left() + kCornerRadius, box.top(), across, width), corner.topLeft, 135, -45, corner.topRight, 45,
        45);
}

} // namespace

ColouredPushButton::ColouredPushButton(QWidget *parent)
    : FocusReturningButton(parent)
{
    // Its caption is sized with its colours in mind: a window's change of
    // font size leaves it alone.
    setProperty("keepFontSize", true);
    applyColours();
}

void ColouredPushButton::setBackgroundColour(const QColor &colour)
{
    setColours(colour, m_text);
}

void ColouredPushButton::setTextColour(const QColor &colour)
{
    setColours(m_background, colour);
}

void ColouredPushButton::setColours(const QColor &background, const QColor &text)
{
    m_background = background;
    m_text = text;
    applyColours();
}

// Most styles draw a push button from their own pictures and ignore the
// palette, so the button draws itself; the palette says the same for
// whoever reads it.
void ColouredPushButton::applyColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Button, m_background);
    colours.setColor(QPalette::ButtonText, m_text);
    setPalette(colours);
    update();
}

void ColouredPushButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool enabled = option.state & QStyle::State_Enabled;
    const int border = (option.state & QStyle::State_HasFocus) ? 2 : 1;
    const QColor face = (option.state & QStyle::State_Sunken) ? m_background.darker(kPressedDarker) : m_background;
    const QRectF box(rect());

    // Outside the rounded corners the window shows through.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintFace(painter, box, border, face);
    paintBorder(painter, box, border, m_background.darker(kBorderDarker));
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The caption and the focus frame come from the desktop's style, in
    // the button's colours: a style that engraves the caption of a button
    // that is off, or frames the caption of the button with the keyboard
    // focus, does so here as well.
    QColor caption = m_text;
    if (!enabled)
        caption.setAlpha(kGreyedAlpha);
    QPalette colours = option.palette;
    for (const auto &[role, colour] : {std::pair{QPalette::Button, face}, {QPalette::Window, face},
             {QPalette::Light, face.lighter(115)}, {QPalette::Midlight, face.lighter(107)},
             {QPalette::Dark, face.darker(150)}, {QPalette::Shadow, face.darker(300)}, {QPalette::ButtonText, caption},
             {QPalette::WindowText, caption}, {QPalette::Text, caption}})
        colours.setColor(role, colour);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    const QRect room = rect().adjusted(border + kCaptionRoomAcross, border + kCaptionRoomDown,
        -border - kCaptionRoomAcross, -border - kCaptionRoomDown);
    style()->drawItemText(&painter, room, flags, colours, enabled, text(), QPalette::ButtonText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = room;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
