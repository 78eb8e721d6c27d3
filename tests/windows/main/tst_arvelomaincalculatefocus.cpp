#include "model/NumTextFieldDimension.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/OpenedMainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QtTest>

#include <functional>
#include <optional>

// Where the focus goes when Calculate, pressed, turns itself off: back to
// the control that had it before, as the user left it, so that Ctrl+C
// copies the document and the next key acts where it would have acted
// before the press.

namespace {

using W = ArveloMain &;
using Action = std::function<void(W)>;
using WidgetOf = std::function<QWidget *(W)>;

void key(W w, Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w.windowHandle(), pressed, modifiers);
}

void typeText(W w, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(w.windowHandle(), *c);
}

// The length replaced by "25" as the user types it: a click into the
// field, the old text erased from its end.
void typeLength(W w)
{
    QTest::mouseClick(w.txtL(), Qt::LeftButton);
    key(w, Qt::Key_End);
    key(w, Qt::Key_Backspace);
    key(w, Qt::Key_Backspace);
    typeText(w, "25");
}

void clickCalculate(W w)
{
    QTest::mouseClick(w.cmdCalculate(), Qt::LeftButton);
}

// The Tab key brings the focus to Calculate, whose own space bar presses
// it; Shift+Tab when it comes from the field after it.
void tabAndSpace(W w, Qt::KeyboardModifiers modifiers)
{
    key(w, Qt::Key_Tab, modifiers);
    QVERIFY(w.cmdCalculate()->hasFocus());
    key(w, Qt::Key_Space);
}

void spaceBar(W w)
{
    key(w, Qt::Key_Space);
}

bool resultsShown(W w)
{
    return w.ResultCx()->text() != QStringLiteral("-") && w.ResultRotation()->text() != QStringLiteral("-");
}

QString clipboardAfterCtrlC(W w)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    key(w, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// The focus, the caret and the selection of the field, when it is one.
struct FocusState
{
    QWidget *focus;
    int caret;
    QString selected;

    bool operator==(const FocusState &) const = default;
};

FocusState focusStateOf()
{
    QWidget *focus = QApplication::focusWidget();
    const auto *field = qobject_cast<QLineEdit *>(focus);
    return {focus, field ? field->cursorPosition() : -1, field ? field->selectedText() : QString()};
}

} // namespace

namespace QTest {
template <>
char *toString(const FocusState &state)
{
    QString name = QStringLiteral("nothing");
    if (state.focus)
        name = state.focus->objectName().isEmpty() ? QString::fromLatin1(state.focus->metaObject()->className())
                                                    : state.focus->objectName();
    return QTest::toString(
        QStringLiteral("%1, caret %2, selected \"%3\"").arg(name).arg(state.caret).arg(state.selected));
}
} // namespace QTest

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(WidgetOf)

class TestArveloMainCalculateFocus : public QObject
{
    Q_OBJECT

private:
    std::optional<FakeMachine> m_machine;

    std::unique_ptr<ArveloMain> openShown()
    {
        QJsonObject settings = OpenedMainWindow::laterStart();
        settings.insert(QStringLiteral("SettingsSaveAtExit"), false);
        OpenedMainWindow::putSettings(settings);
        auto w = OpenedMainWindow::open();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            return nullptr;
        return w;
    }

private Q_SLOTS:
    void init()
    {
        m_machine.emplace();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void cleanup() { m_machine.reset(); }

    // Where the user was, how Calculate is pressed, and what then has the
    // focus: the same control, its caret and selection as they were, or
    // the window itself when nothing had it. Ctrl+C copies the document,
    // or the selection the user had made. After another change the space
    // bar (or, where the focus is on a button of its own, Calculate again)
    // calculates as ever and moves nothing.
    void focusGoesBack_data()
    {
        QTest::addColumn<Action>("before");
        QTest::addColumn<Action>("press");
        QTest::addColumn<Action>("again");
        QTest::addColumn<WidgetOf>("focus");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");

        const WidgetOf length = [](W w) { return w.txtL(); };
        QTest::newRow("click, caret in a field")
            << Action([](W w) {
                   typeLength(w);
                   key(w, Qt::Key_Left);
               })
            << Action(clickCalculate) << Action(spaceBar) << length << 1 << QString();
        QTest::newRow("click, selection in a field")
            << Action([](W w) {
                   typeLength(w);
                   key(w, Qt::Key_Left, Qt::ShiftModifier);
               })
            << Action(clickCalculate) << Action(spaceBar) << length << 1 << QStringLiteral("5");
        QTest::newRow("click, focus in the list")
            << Action([](W w) {
                   typeLength(w);
                   QTest::mouseClick(w.lstMat()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
               })
            << Action(clickCalculate) << Action(spaceBar) << WidgetOf([](W w) { return w.lstMat(); }) << -1
            << QString();
        QTest::newRow("click, nothing focused")
            << Action([](W w) {
                   typeLength(w);
                   QApplication::focusWidget()->clearFocus();
               })
            << Action(clickCalculate) << Action(spaceBar) << WidgetOf([](W w) { return &w; }) << -1 << QString();
        QTest::newRow("Shift+Tab from the field after it, space bar")
            << Action([](W w) {
                   typeLength(w);
                   QTest::mouseClick(w.txtD1(), Qt::LeftButton);
                   key(w, Qt::Key_End);
                   key(w, Qt::Key_Left);
               })
            << Action([](W w) { tabAndSpace(w, Qt::ShiftModifier); }) << Action(spaceBar)
            << WidgetOf([](W w) { return w.txtD1(); }) << 0 << QString();
        const Action fromMaterial = [](W w) { tabAndSpace(w, Qt::NoModifier); };
        QTest::newRow("Tab from the Material button, space bar")
            << Action([](W w) {
                   typeLength(w);
                   w.cmdMaterial()->setFocus(Qt::TabFocusReason);
               })
            << fromMaterial << fromMaterial << WidgetOf([](W w) { return w.cmdMaterial(); }) << -1 << QString();
    }

    void focusGoesBack()
    {
        QFETCH(Action, before);
        QFETCH(Action, press);
        QFETCH(Action, again);
        QFETCH(WidgetOf, focus);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        ScriptedDialogs dialogs;
        auto w = openShown();
        QVERIFY(w);
        before(*w);
        const FocusState expected{focus(*w), caret, selected};

        press(*w);
        QVERIFY(resultsShown(*w));
        QVERIFY(!w->cmdCalculate()->isEnabled());
        QCOMPARE(clipboardAfterCtrlC(*w), selected.isEmpty() ? w->Design4DocText() : selected);
        QCOMPARE(focusStateOf(), expected);

        // A change out of the user's way (a value set by the program).
        w->txtT()->setText(QStringLiteral("18"));
        QVERIFY(!resultsShown(*w));
        again(*w);
        QVERIFY(resultsShown(*w));
        QVERIFY(!w->cmdCalculate()->isEnabled());
        QCOMPARE(focusStateOf(), expected);
        QVERIFY(w->Design4DocText().contains(QStringLiteral("Thickness T =\t18 mm\r\n")));

        // And the same press once more.
        w->txtT()->setText(QStringLiteral("16"));
        press(*w);
        QVERIFY(resultsShown(*w));
        QVERIFY(!w->cmdCalculate()->isEnabled());
        QCOMPARE(clipboardAfterCtrlC(*w), selected.isEmpty() ? w->Design4DocText() : selected);
        QCOMPARE(focusStateOf(), expected);
        QVERIFY(w->Design4DocText().contains(QStringLiteral("Thickness T =\t16 mm\r\nLength L =\t25 mm\r\n")));
        QVERIFY(dialogs.shown().isEmpty());
    }

    // The digit typed after a calculation goes in at the caret, and the
    // next press gives the caret back where that left it.
    void typingGoesOnAtTheCaret()
    {
        ScriptedDialogs dialogs;
        auto w = openShown();
        QVERIFY(w);
        typeLength(*w);
        key(*w, Qt::Key_Left);
        clickCalculate(*w);
        // The length field keeps its caret; D1 shows no selection.
        QVERIFY(w->grab().save(QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("arvelomain-calculated-focus.png"))));

        typeText(*w, "0");
        QCOMPARE(w->txtL()->text(), QStringLiteral("205"));
        QVERIFY(!resultsShown(*w));
        QVERIFY(w->cmdCalculate()->isEnabled());
        clickCalculate(*w);
        QVERIFY(resultsShown(*w));
        QCOMPARE(clipboardAfterCtrlC(*w), w->Design4DocText());
        QCOMPARE(focusStateOf(), (FocusState{w->txtL(), 2, QString()}));
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Length L =\t205 mm\r\n")));

        typeText(*w, "1");
        QCOMPARE(w->txtL()->text(), QStringLiteral("2015"));
        QVERIFY(dialogs.shown().isEmpty());
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainCalculateFocus)
#include "tst_arvelomaincalculatefocus.moc"
