/*
 * Keeps radio buttons in a QButtonGroup whose button ids equal their positions in m_options, so
 * checkedId() is directly the selected index. setOptions rebuilds the buttons from the text's
 * lines and shares the widget's current height equally among them. setSelectedIndex checks one
 * button, or unchecks them all by briefly lifting the group's exclusivity.
 */
#include "windows/base/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QRegularExpression>

RadioGroup::RadioGroup(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
}

void RadioGroup::setOptions(const QString &text)
{
    for (QRadioButton *button : std::as_const(m_options)) {
        // Taken out of the group before it is deleted.
        m_group->removeButton(button);
        delete button;
    }
    m_options.clear();
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    // Example: height 40 and two lines give 20 each; a text "\r\n" splits into two empty lines,
    // and so two buttons.
    const int lineHeight = lines.isEmpty() ? 0 : height() / int(lines.size());
    int top = 0;
    for (const QString &line : lines) {
        auto *button = new QRadioButton(line, this);
        button->setGeometry(0, top, width(), lineHeight);
        button->show();
        // The id is the button's position, which selectedIndex relies on.
        m_group->addButton(button, int(m_options.size()));
        m_options.push_back(button);
        top += lineHeight;
    }
}

QStringList RadioGroup::options() const
{
    QStringList texts;
    for (const QRadioButton *button : m_options)
        texts.push_back(button->text());
    return texts;
}

int RadioGroup::selectedIndex() const
{
    // QButtonGroup gives -1 when no button is checked.
    return m_group->checkedId();
}

void RadioGroup::setSelectedIndex(int index)
{
    if (index >= 0 && index < m_options.size()) {
        m_options.at(index)->setChecked(true);
        return;
    }
    // An exclusive group keeps its checked button; let go of it briefly.
    m_group->setExclusive(false);
    for (QRadioButton *button : std::as_const(m_options))
        button->setChecked(false);
    m_group->setExclusive(true);
}

QRadioButton *RadioGroup::option(int index) const
{
    return index >= 0 && index < m_options.size() ? m_options.at(index) : nullptr;
}
