#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QEvent;

// The space bar as a shortcut of a whole window. Qt gives a key to the
// focused control, and lists, text fields and the like take the space bar
// for themselves, so the window would seldom see it. This filter tells the
// window of every press of the space bar in it, once per press (auto-repeat
// ignored), wherever the focus is, except in a push button, which keeps its
// own space bar, and in the fields named at construction, which handle it
// themselves. The focused control gets the key afterwards as before; only
// the window's own key handling no longer sees it.
class WindowSpaceBar : public QObject
{
    Q_OBJECT

public:
    // pressed gets the key's text (" "); it must not throw. The filter is a
    // child of the window and watches the application's events until the
    // window goes.
    WindowSpaceBar(QWidget *window, const QList<QWidget *> &ownSpaceBar, std::function<void(const QString &)> pressed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keepsOwnSpaceBar(const QWidget &widget) const;

    QWidget *m_window;
    QList<QPointer<QWidget>> m_ownSpaceBar;
    std::function<void(const QString &)> m_pressed;
    // The press last handled at a control: when the control leaves it, Qt
    // hands the same event on to the control's parents, up to the window.
    const QEvent *m_handled = nullptr;
    quint64 m_handledTimestamp = 0;
};
