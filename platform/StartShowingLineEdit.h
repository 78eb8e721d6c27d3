#pragma once

#include <QLineEdit>
#include <QString>

class QMouseEvent;

// A text field in which a text the program puts in (setText) shows from its
// first character, so that a text longer than the field shows how it
// begins; the user's first key or paste after it acts from the end of the
// text, as after typing it, unless the user has placed the cursor or
// selected since. QLineEdit::setText is not virtual: the program puts text
// in through a pointer to this class or one derived from it.
class StartShowingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit StartShowingLineEdit(QWidget *parent = nullptr);

    void setText(const QString &text);

protected:
    // Called before the user's key or paste changes the text or the cursor:
    // while the program's text shows from its start, the cursor first goes
    // to its end.
    void beginEditing();

    void mousePressEvent(QMouseEvent *event) override;

private:
    // The program's text shows from its start and the user has not yet
    // placed the cursor in it.
    bool m_showingStart = false;
};
