#include "windows/dialogs/DocumentArea.h"

#include "platform/Exceptions.h"
#include "platform/Machine.h"
#include "windows/base/ControlColours.h"

#include <QTextEdit>

namespace DocumentArea {

QTextEdit *create(QWidget *parent, const QString &name, bool tabTyped)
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
