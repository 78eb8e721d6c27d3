#include "model/ResultTextField.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Keys that only select or copy, which the platform handles before the
// field's own key handling.
bool selectsOrCopies(QKeyEvent *event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll);
}

QString menuText(const char *text, QKeySequence::StandardKey key)
{
    // Qt's own translation of its line edit's menu, with the shortcut.
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    return shortcut.isEmpty() ? QLineEdit::tr(text) : QLineEdit::tr(text) + QLatin1Char('\t') + shortcut;
}

} // namespace

ResultTextField::ResultTextField(QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setDragEnabled(false); // a drag out of the field would cut its text
}

void ResultTextField::ShowResult(double value)
{
    mMetricSIvalue = value;
    setText(GetResultNiceFomat());
}

bool ResultTextField::Event_KeyDown(const QKeyEvent *)
{
    return true;
}

double ResultTextField::ExponentOf(double x) const
{
    return ResultFormatting::exponentOf(x);
}

QString ResultTextField::GetResultNiceFomat()
{
    return QString();
}

ResultFormatting::Formatted ResultTextField::formatAs(ResultFormatting::Kind kind, double unitConversionFactor)
{
    const double x = mMetricSIvalue / unitConversionFactor;
    ResultFormatting::Formatted formatted = ResultFormatting::format(kind, x, ExponentOf(x), mIsUnitSystemSI);
    Exponent = formatted.exponent;
    ResultFormat = formatted.pattern;
    return formatted;
}

void ResultTextField::keyPressEvent(QKeyEvent *event)
{
    if (selectsOrCopies(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (Event_KeyDown(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ResultTextField::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}

void ResultTextField::contextMenuEvent(QContextMenuEvent *event)
{
    // The standard menu would offer undo, cut, paste and delete.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copyAction = menu->addAction(menuText("&Copy", QKeySequence::Copy), this, &QLineEdit::copy);
    copyAction->setEnabled(hasSelectedText() && echoMode() == QLineEdit::Normal);
    QAction *selectAllAction = menu->addAction(menuText("Select All", QKeySequence::SelectAll), this, &QLineEdit::selectAll);
    selectAllAction->setEnabled(!text().isEmpty() && selectedText() != text());
    menu->popup(event->globalPos());
    event->accept();
}

void ResultTextField::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing the middle button pastes the X11 selection.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
