#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>

class QFocusEvent;

// A push button that, turned off while it has the focus, gives the focus
// back to the control that had it before the button took it (by a click or
// by the Tab key), with a text field's cursor and selection as the user left
// them, or to its window when no control had it. Qt would pass the focus on
// as the Tab key does, and a text field reached so selects its whole text:
// the next key typed, or Ctrl+C, would act on a field the user never chose.
class FocusReturningButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FocusReturningButton(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Qt asks the focused button for the next control as it turns it off.
    bool focusNextPrevChild(bool next) override;

private:
    void giveFocusBack();

    // The control the focus came from; null when it came from none.
    QPointer<QWidget> m_before;
    // A text field loses its selection with the focus: what it showed then.
    QString m_beforeText;
    int m_beforeCursor = -1;
    int m_beforeAnchor = -1;
};
