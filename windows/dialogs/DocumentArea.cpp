#include "windows/dialogs/DocumentArea.h"

#include "platform/Exceptions.h"
#include "platform/Machine.h"
#include "windows/base/ControlColours.h"

#include <QEvent>
#include <QTextEdit>

namespace {

// A text area draws the selection it holds without the focus in the
// inactive colours of its palette: made those of its text on its own
// background, the selection is there but not seen. Kept so through every
// later change of the area's colours (dark mode).
class SelectionHider : public QObject
{
public:
    explicit SelectionHider(QTextEdit *area)
        : QObject(area)
        , m_area(area)
    {
        hide();
        area->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_area && event->type() == QEvent::PaletteChange)
            hide();
        return false;
    }

private:
    void hide()
    {
        QPalette colours = m_area->palette();
        const QColor background = colours.color(QPalette::Inactive, QPalette::Base);
        const QColor text = colours.color(QPalette::Inactive, QPalette::Text);
        // Setting the palette changes it once more: only a change ends here.
        if (colours.color(QPalette::Inactive, QPalette::Highlight) == background
            && colours.color(QPalette::Inactive, QPalette::HighlightedText) == text)
            return;
        colours.setColor(QPalette::Inactive, QPalette::Highlight, background);
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
        m_area->setPalette(colours);
    }

    QTextEdit *m_area;
};

} // namespace

namespace DocumentArea {

QTextEdit *create(QWidget *parent, const QString &name, bool tabTyped, Selection selection)
{
    auto *area = new QTextEdit(parent);
    area->setObjectName(name);
    ControlColours::setBackground(area, kBackground);
    ControlColours::setText(area, Qt::black);
    area->setFrameShape(QFrame::StyledPanel);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    area->setAcceptRichText(true);
    area->setTabChangesFocus(!tabTyped);
    area->setReadOnly(false);
    area->setAlignment(Qt::AlignLeft);
    if (selection == Selection::HiddenWithoutFocus)
        new SelectionHider(area);
    return area;
}

void SetDarkMode(QTextEdit *area)
{
    requireObject(area, "DocumentArea::SetDarkMode: area");
    if (!Machine::current().darkMode())
        return;
    ControlColours::setBackground(area, kDarkBackground);
    ControlColours::setText(area, kDarkText);
}

} // namespace DocumentArea
