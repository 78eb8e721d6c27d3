/*
 * Installs itself as the runner of ModalWindows, so each modal window the code under test shows
 * goes to run(). There the window is recorded, handed to the next queued answer, and closed if the
 * answer left it visible. With no answer queued, the window is failed and closed by TestGuards.
 */
#include "support/ScriptedWindows.h"

#include "platform/ModalWindows.h"
#include "support/TestGuards.h"

#include <QWidget>
#include <QtTest>

ScriptedWindows::ScriptedWindows()
{
    ModalWindows::setRunner([this](QWidget &window) { run(window); });
}

ScriptedWindows::~ScriptedWindows()
{
    // The strict runner goes back first, so no window shown later can reach this destroyed fixture
    // through the captured pointer.
    TestGuards::installStrictWindows();
    if (!m_answers.isEmpty()) {
        const QByteArray message =
            QStringLiteral("%1 scripted window answer(s) never used").arg(m_answers.size()).toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
}

ScriptedWindows &ScriptedWindows::answer(Answer answer)
{
    m_answers.append(std::move(answer));
    return *this;
}

ScriptedWindows &ScriptedWindows::close()
{
    return answer([](QWidget &window) { window.close(); });
}

ShownWindow ScriptedWindows::describe(const QWidget &window)
{
    return ShownWindow{QString::fromLatin1(window.metaObject()->className()), window.windowTitle()};
}

void ScriptedWindows::run(QWidget &window)
{
    m_shown.append(describe(window));
    if (m_answers.isEmpty()) {
        TestGuards::failUnexpectedWindow(window);
        return;
    }
    // The answer is taken off the queue before it runs, so a window opened from inside it gets the
    // next answer.
    const Answer next = m_answers.takeFirst();
    // Closed afterwards even when the answer throws: run() returns only
    // once the window is closed.
    struct CloseAfterwards
    {
        QWidget &window;
        ~CloseAfterwards()
        {
            if (window.isVisible())
                window.close();
        }
    } closeAfterwards{window};
    next(window);
}
