#include "windows/base/ColouredPushButton.h"

#include <QPalette>

namespace {

QString rgb(const QColor &colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace

ColouredPushButton::ColouredPushButton(QWidget *parent)
    : QPushButton(parent)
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
// palette, so the colours go in as a style sheet; the palette says the same
// for whoever reads it.
void ColouredPushButton::applyColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Button, m_background);
    colours.setColor(QPalette::ButtonText, m_text);
    setPalette(colours);

    QColor greyed = m_text;
    greyed.setAlpha(110);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                 " border-radius: 4px; padding: 2px 8px; }"
                                 " QPushButton:focus { border: 2px solid %3; }"
                                 " QPushButton:pressed { background-color: %4; }"
                                 " QPushButton:disabled { color: rgba(%5, %6, %7, %8); }")
                      .arg(rgb(m_background), rgb(m_text), rgb(m_background.darker(160)),
                           rgb(m_background.darker(115)))
                      .arg(greyed.red())
                      .arg(greyed.green())
                      .arg(greyed.blue())
                      .arg(greyed.alpha()));
}
