#pragma once

#include "platform/StartShowingLineEdit.h"

#include <QString>

#include <functional>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

// A plain text field whose window decides which typed keys go in (its
// key-down handler answers true to swallow a key). Text the user pastes or
// drops meets the same rule as a whole: it is refused, all of it, when the
// handler would swallow any of its characters typed alone, or when it holds
// a TAB, CR or LF, which could break a line or a column of a file the text
// ends up in. Text set by the program goes in unfiltered, and shows from its
// first character (StartShowingLineEdit). Input methods are off, so that
// every typed character meets the handler.
class FilteredTextField : public StartShowingLineEdit
{
    Q_OBJECT

public:
    using KeyDown = std::function<bool(const QString &key)>;

    explicit FilteredTextField(QWidget *parent = nullptr);

    // Replaces the handler; without one every key goes in.
    void setKeyDown(KeyDown keyDown);

    // Whether a paste or drop of the text is refused.
    bool refuses(const QString &text) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool swallows(const QString &key) const;

    KeyDown m_keyDown;
};
