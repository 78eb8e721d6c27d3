#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// What a test sees of one window that the program showed modally through
// ModalWindows::run.
struct ShownWindow
{
    QString className; // e.g. "EditMaterial"
    QString title;     // its window title
};

// Scripts the windows the code under test shows modally. While one of these
// lives, every window run through ModalWindows::run is recorded (shown())
// and handed to the next answer in the queue, which acts on it as the user
// would; afterwards the window is closed if the answer left it open. A
// window with no answer left is a test failure and is closed at once, so
// nothing blocks; so are answers left over when the fixture is destroyed.
//
//     ScriptedWindows windows;
//     windows.answer([](QWidget &window) { ... inspect, click ... });
//     ... code under test that shows one modal window ...
//     QCOMPARE(windows.shown().at(0).className, QStringLiteral("EditMaterial"));
//
// Outside such a fixture every modal window fails the test at once (see
// TestGuards).
class ScriptedWindows
{
public:
    // Acts on the shown window; may throw, to make the showing fail.
    using Answer = std::function<void(QWidget &)>;

    ScriptedWindows();
    ~ScriptedWindows();
    ScriptedWindows(const ScriptedWindows &) = delete;
    ScriptedWindows &operator=(const ScriptedWindows &) = delete;

    ScriptedWindows &answer(Answer answer);
    // Queues closing the window as its close box would.
    ScriptedWindows &close();

    const QList<ShownWindow> &shown() const { return m_shown; }
    qsizetype pending() const { return m_answers.size(); }

    static ShownWindow describe(const QWidget &window);

private:
    void run(QWidget &window);

    QList<Answer> m_answers;
    QList<ShownWindow> m_shown;
};
