#include "platform/ModalWindows.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

std::function<void(QWidget &)> &runner()
{
    static std::function<void(QWidget &)> current;
    return current;
}

// Ends the loop when the window is hidden by the program or closed; a
// minimised window hides spontaneously and keeps the loop going.
class CloseWatcher : public QObject
{
public:
    explicit CloseWatcher(QEventLoop &loop)
        : m_loop(loop)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &m_loop;
};

void runModally(QWidget &window)
{
    const QPointer<QWidget> alive(&window);
    const Qt::WindowModality before = window.windowModality();
    // The modality takes effect only when the window is shown anew.
    if (window.isVisible())
        window.hide();
    window.setWindowModality(Qt::ApplicationModal);

    QEventLoop loop;
    CloseWatcher watcher(loop);
    window.installEventFilter(&watcher);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    if (window.isVisible())
        loop.exec(QEventLoop::DialogExec);

    if (alive) {
        alive->removeEventFilter(&watcher);
        if (alive->isVisible())
            alive->hide();
        alive->setWindowModality(before);
    }
}

} // namespace

namespace ModalWindows {

void run(QWidget &window)
{
    // A copy, so that a runner may replace itself while it runs.
    const auto run = runner();
    if (run)
        run(window);
    else
        runModally(window);
}

void setRunner(std::function<void(QWidget &)> replacement)
{
    runner() = std::move(replacement);
}

} // namespace ModalWindows
