/*
 * Checks MainMenuBar::adoptEditShortcuts, which makes the Control-key shortcuts of the menu's
 * items work in a window whose Edit menu stays hidden. Each test builds a fresh Window and first
 * sets the clipboard to "before", so a copy that reached the clipboard shows as changed text. In a
 * line edit, Control+C with a selection is left to the field, which copies the text itself;
 * without a selection the menu's copy item fires instead, whether the field is editable or
 * read-only. Shortcuts typed in another top-level window reach none of the items.
 */
#include "app/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// A window that holds the menu bar and a text field, as the main window does.
struct Window
{
    QWidget widget;
    // The layout made in the constructor reparents these widgets to widget, which then deletes
    // them with itself.
    MainMenuBar *bar = new MainMenuBar;
    QLineEdit *field = new QLineEdit(QStringLiteral("12.5"));
    QPushButton *button = new QPushButton(QStringLiteral("Calculate"));

    Window()
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->setMenuBar(bar);
        layout->addWidget(field);
        layout->addWidget(button);
    }

    bool open()
    {
        widget.show();
        widget.activateWindow();
        // Returns false when the window did not become active in time; the tests verify it before
        // typing any keys.
        return QTest::qWaitForWindowActive(&widget);
    }

    // Items are found by their object names in the menu bar.
    QAction *copy() const { return bar->item(QStringLiteral("MyEditCopy")); }
    QAction *document() const { return bar->item(QStringLiteral("MakeDocument")); }
};

class TestEditShortcuts : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> window;

    void ctrl(Qt::Key key, QWidget *target) { QTest::keyClick(target, key, Qt::ControlModifier); }

private Q_SLOTS:
    void init()
    {
        // A known clipboard text lets copyInTextField tell a copy by the field from a copy by the
        // menu item.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        window = std::make_unique<Window>();
    }

    void cleanup() { window.reset(); }

    void hiddenMenuAloneKeepsThemSilent()
    {
        QVERIFY(window->open());
        QSignalSpy document(window->document(), &QAction::triggered);
        // Without adoptEditShortcuts, Control+D in the window does not reach the hidden menu's
        // item.
        ctrl(Qt::Key_D, window->button);
        QCOMPARE(document.size(), 0);
    }

    void adoptedShortcutsReachTheItems()
    {
        window->bar->adoptEditShortcuts(&window->widget);
        // Adopting twice must not make a shortcut fire twice or become ambiguous: each item is
        // triggered exactly once below.
        window->bar->adoptEditShortcuts(&window->widget);
        QVERIFY(window->open());
        QSignalSpy copy(window->copy(), &QAction::triggered);
        QSignalSpy document(window->document(), &QAction::triggered);
        window->button->setFocus();
        ctrl(Qt::Key_D, window->button);
        ctrl(Qt::Key_C, window->button);
        QCOMPARE(document.size(), 1);
        QCOMPARE(copy.size(), 1);
        // The Edit menu itself stays out of sight.
        QVERIFY(!window->bar->item(QStringLiteral("EditMenu"))->isVisible());
    }

    void copyInTextField_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("itemCopies");
        QTest::addColumn<QString>("clipboard");
        // With no selection the item fires and the clipboard keeps "before"; with a selection the
        // field copies "12.5" itself and the item stays silent; editable and read-only fields act
        // alike.
        QTest::newRow("nothing selected") << false << false << 1 << "before";
        QTest::newRow("selection") << true << false << 0 << "12.5";
        QTest::newRow("result field, nothing selected") << false << true << 1 << "before";
        QTest::newRow("result field, selection") << true << true << 0 << "12.5";
    }

    void copyInTextField()
    {
        QFETCH(bool, selected);
        QFETCH(bool, readOnly);
        QFETCH(int, itemCopies);
        QFETCH(QString, clipboard);
        window->bar->adoptEditShortcuts(&window->widget);
        QVERIFY(window->open());
        window->field->setReadOnly(readOnly);
        window->field->setFocus();
        if (selected)
            window->field->selectAll();
        QSignalSpy copy(window->copy(), &QAction::triggered);
        ctrl(Qt::Key_C, window->field);
        QCOMPARE(copy.size(), itemCopies);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // The field's text is unchanged, so Control+C did not act as typing.
        QCOMPARE(window->field->text(), QStringLiteral("12.5"));
    }

    void fieldOfAnotherWindowUntouched()
    {
        window->bar->adoptEditShortcuts(&window->widget);
        QLineEdit other(QStringLiteral("other"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QSignalSpy copy(window->copy(), &QAction::triggered);
        // The other line edit is its own top-level window, so shortcuts adopted for window->widget
        // must not fire while it has focus.
        ctrl(Qt::Key_C, &other);
        QCOMPARE(copy.size(), 0);
    }
};

QTEST_MAIN(TestEditShortcuts)
#include "tst_editshortcuts.moc"
