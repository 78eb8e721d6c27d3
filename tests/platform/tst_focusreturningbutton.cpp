/*
 * Checks that FocusReturningButton, once turned off while it has the focus, hands the focus back
 * to where it came from, and that it leaves the Tab order alone while it is on. Each row of
 * turnedOff_data pairs Steps with a WidgetOf. The Steps drive a fresh Stage from its opened window
 * up to the button having the focus. The WidgetOf picks the expected focus widget out of that same
 * Stage, so a row can name widgets that do not exist yet. turnedOff runs the steps, turns the
 * button off and compares the focus, caret and selection.
 */
#include "platform/FocusReturningButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

// Two text fields with the button between them, in the focus chain's order.
struct Stage
{
    QWidget window;
    // Created without a parent; the layout in the constructor puts them inside window, which
    // deletes them.
    QLineEdit *first = new QLineEdit(QStringLiteral("12.5"));
    FocusReturningButton *button = new FocusReturningButton;
    QLineEdit *second = new QLineEdit(QStringLiteral("3"));

    Stage()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(button);
        layout->addWidget(second);
        button->setText(QStringLiteral("Calculate"));
        window.setWindowTitle(QStringLiteral("stage"));
    }

    bool open()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the window rather than to a chosen widget, so they reach whatever has the
        // focus, as typing would.
        QTest::keyClick(window.windowHandle(), pressed, modifiers);
    }
};

using Steps = std::function<void(Stage &)>;
using WidgetOf = std::function<QWidget *(Stage &)>;
// Declared so the std::function types can be test data columns and can be fetched again.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(WidgetOf)

namespace {

// Like Stage::open without the showing; the rows use it to move the activation away and back.
bool activate(QWidget &window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class TestFocusReturningButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the user did, up to the button turned off while it has the
    // focus, and where the focus then is: the caret and the selection of
    // the field as they were, unless the field changed since; the window
    // when the focus came from no control, or from one that can no longer
    // take it.
    void turnedOff_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<WidgetOf>("focus");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");

        const WidgetOf first = [](Stage &s) { return s.first; };
        const WidgetOf window = [](Stage &s) { return &s.window; };
        const auto click = [](Stage &s) { QTest::mouseClick(s.button, Qt::LeftButton); };

        // End puts the caret after "12.5" at 4, and Left moves it to 3; the click moves the focus
        // without selecting anything.
        QTest::newRow("caret inside, click")
            << Steps([click](Stage &s) {
                   QTest::mouseClick(s.first, Qt::LeftButton);
                   s.key(Qt::Key_End);
                   s.key(Qt::Key_Left);
                   click(s);
               })
            << first << 3 << QString();
        // Home then Right leaves the caret at 1; two Shift+Right select "2." and leave the caret
        // at 3, the moving end.
        QTest::newRow("selection made forwards, Tab")
            << Steps([](Stage &s) {
                   QTest::mouseClick(s.first, Qt::LeftButton);
                   s.key(Qt::Key_Home);
                   s.key(Qt::Key_Right);
                   s.key(Qt::Key_Right, Qt::ShiftModifier);
                   s.key(Qt::Key_Right, Qt::ShiftModifier);
                   s.key(Qt::Key_Tab);
               })
            << first << 3 << QStringLiteral("2.");
        // In "3", End then Shift+Left selects backwards with the caret at 0, so the restored caret
        // must be that start, not the anchor.
        QTest::newRow("selection made backwards, Shift+Tab")
            << Steps([](Stage &s) {
                   QTest::mouseClick(s.second, Qt::LeftButton);
                   s.key(Qt::Key_End);
                   s.key(Qt::Key_Left, Qt::ShiftModifier);
                   s.key(Qt::Key_Tab, Qt::ShiftModifier);
               })
            << WidgetOf([](Stage &s) { return s.second; }) << 0 << QStringLiteral("3");
        // The caret put in differs from the one the field had (1), its
        // anchor (0) and where the new text leaves it (3).
        QTest::newRow("text put in since")
            << Steps([click](Stage &s) {
                   QTest::mouseClick(s.first, Qt::LeftButton);
                   s.key(Qt::Key_Home);
                   s.key(Qt::Key_Right, Qt::ShiftModifier);
                   click(s);
                   s.first->setText(QStringLiteral("999"));
                   s.first->setCursorPosition(2);
               })
            << first << 2 << QString();
        // The second window is destroyed when the steps end; the focus has to be back on the
        // button after reactivation for the row to test the return.
        QTest::newRow("window left and come back to")
            << Steps([click](Stage &s) {
                   QTest::mouseClick(s.first, Qt::LeftButton);
                   s.key(Qt::Key_Home);
                   click(s);
                   QWidget other;
                   other.show();
                   QVERIFY(activate(other));
                   QVERIFY(activate(s.window));
                   QVERIFY(s.button->hasFocus());
               })
            << first << 0 << QString();
        // Where the window is expected, no field is the focus, so the caret of -1 is never
        // compared.
        QTest::newRow("no control had it")
            << Steps([click](Stage &s) {
                   QApplication::focusWidget()->clearFocus();
                   click(s);
               })
            << window << -1 << QString();
        // The first field gave the button the focus once before; what counts is where the focus
        // came from the last time.
        QTest::newRow("from a field before, from no control this time")
            << Steps([click](Stage &s) {
                   QTest::mouseClick(s.first, Qt::LeftButton);
                   click(s);
                   s.key(Qt::Key_Tab);
                   QApplication::focusWidget()->clearFocus();
                   s.button->setFocus(Qt::OtherFocusReason);
               })
            << window << -1 << QString();
        // The field that had the focus can no longer take it, whether it is turned off here or
        // hidden in the next row.
        QTest::newRow("field turned off since")
            << Steps([click](Stage &s) {
                   QTest::mouseClick(s.first, Qt::LeftButton);
                   click(s);
                   s.first->setEnabled(false);
               })
            << window << -1 << QString();
        QTest::newRow("field hidden since")
            << Steps([click](Stage &s) {
                   QTest::mouseClick(s.first, Qt::LeftButton);
                   click(s);
                   s.first->hide();
               })
            << window << -1 << QString();
    }

    void turnedOff()
    {
        QFETCH(Steps, steps);
        QFETCH(WidgetOf, focus);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        Stage stage;
        QVERIFY(stage.open());
        steps(stage);
        // Every row must leave the focus on the button, or turning it off would test nothing.
        QVERIFY(stage.button->hasFocus());

        stage.button->setEnabled(false);

        QCOMPARE(QApplication::focusWidget(), focus(stage));
        // The field not given the focus must be left without a selection.
        for (QLineEdit *field : {stage.first, stage.second}) {
            if (field == focus(stage)) {
                QCOMPARE(field->cursorPosition(), caret);
                QCOMPARE(field->selectedText(), selected);
            } else {
                QVERIFY(!field->hasSelectedText());
            }
        }
        // The button stays off and takes the focus again once turned on.
        QVERIFY(!stage.button->isEnabled());
        stage.button->setEnabled(true);
        QTest::mouseClick(stage.button, Qt::LeftButton);
        QVERIFY(stage.button->hasFocus());
    }

    // While the button is on, the Tab keys go on past it as ever.
    void tabGoesOnWhileOn()
    {
        Stage stage;
        QVERIFY(stage.open());
        QTest::mouseClick(stage.first, Qt::LeftButton);
        stage.key(Qt::Key_Tab);
        QVERIFY(stage.button->hasFocus());
        stage.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stage.second);
        // Two Shift+Tab presses go back through the button to the first field.
        stage.key(Qt::Key_Tab, Qt::ShiftModifier);
        stage.key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), stage.first);
    }
};

// QTEST_MAIN rather than the guiless kind, since the stage needs real windows that can be
// activated.
QTEST_MAIN(TestFocusReturningButton)
#include "tst_focusreturningbutton.moc"
