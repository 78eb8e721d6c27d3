#pragma once

#include "platform/FocusReturningButton.h"

#include <QColor>

// A push button that shows its caption in a text colour of its own on an
// opaque background colour of its own, whatever the desktop's style: no
// icon, no menu. Disabled, it keeps its background and greys its caption,
// so that the user sees it is off. It keeps its font size when its window
// sets the size of its controls (MyBaseWindow::SetFontSize). Turned off
// while it has the focus, it gives the focus back to where it came from.
class ColouredPushButton : public FocusReturningButton
{
    Q_OBJECT

public:
    explicit ColouredPushButton(QWidget *parent = nullptr);

    QColor backgroundColour() const { return m_background; }
    void setBackgroundColour(const QColor &colour);
    QColor textColour() const { return m_text; }
    void setTextColour(const QColor &colour);
    // Both at once, for the price of one.
    void setColours(const QColor &background, const QColor &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColours();

    QColor m_background{Qt::lightGray};
    QColor m_text{Qt::black};
};
