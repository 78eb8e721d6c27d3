#include "platform/StartShowingLineEdit.h"

#include <QMouseEvent>

#include <utility>

StartShowingLineEdit::StartShowingLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void StartShowingLineEdit::setText(const QString &text)
{
    QLineEdit::setText(text);
    // The view follows the cursor: at the start, the first characters show.
    setCursorPosition(0);
    m_showingStart = true;
}

void StartShowingLineEdit::beginEditing()
{
    if (std::exchange(m_showingStart, false) && cursorPosition() == 0 && !hasSelectedText())
        end(false);
}

// A click places the cursor where the user wants it.
void StartShowingLineEdit::mousePressEvent(QMouseEvent *event)
{
    m_showingStart = false;
    QLineEdit::mousePressEvent(event);
}
