#pragma once

#include "platform/StartShowingLineEdit.h"

#include <QClipboard>
#include <QString>

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

// A text field in which the user types a plain unsigned decimal number:
// typed keys other than the digits, one decimal separator of the current
// locale (QLocale()) and the editing keys Home, End, Backspace, Tab, Left,
// Right and Delete are swallowed (NumberKeyFilter). The field's shortcuts
// (copy, paste, select all, undo...) work as in any text field. Text that
// the user pastes (keys, context menu, middle button) or drops goes in only
// when typing it key by key would have (NumberKeyFilter::isTypeable);
// otherwise the field stays as it was. What the program sets is let in as
// it is. Input methods are off, so that every typed character meets the
// filter.
//
// A text the program puts in (a loaded hinge, an example, a material, saved
// input, a conversion) shows from its first character, so that a number
// longer than the field shows its leading digits (StartShowingLineEdit).
//
// Every key let go in the field is signalled, swallowed or not, except the
// releases of a held key's auto-repeat.
class NumTextField : public StartShowingLineEdit
{
    Q_OBJECT

public:
    explicit NumTextField(QWidget *parent = nullptr);

Q_SIGNALS:
    // key as the filter knows it: the typed character, or the control code
    // of an editing or navigation key (NumberKeyFilter::keyText), e.g. " "
    // for the space bar.
    void keyReleased(const QString &key);

protected:
    // True swallows the key: the text does not change.
    bool Event_KeyDown(const QString &key) const;

    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Whether pasted text may replace the selection.
    bool takes(const QString &inserted) const;
    QString textWithoutSelection() const;
    // Pastes from the clipboard in that mode, when the field takes it.
    void pasteChecked(QClipboard::Mode mode);
};
