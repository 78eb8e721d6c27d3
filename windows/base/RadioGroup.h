#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

// A group of radio buttons stacked one below the other, one option per line
// of a text, exactly one of them selected while there are any.
class RadioGroup : public QWidget
{
    Q_OBJECT

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    // Replaces the options by one per line of text (lines end with CR LF,
    // CR or LF); none is selected afterwards.
    void setOptions(const QString &text);
    QStringList options() const;

    // -1 when none is selected.
    int selectedIndex() const;
    // An index that is no option selects none.
    void setSelectedIndex(int index);

    QRadioButton *option(int index) const;

private:
    QButtonGroup *m_group;
    QList<QRadioButton *> m_options;
};
