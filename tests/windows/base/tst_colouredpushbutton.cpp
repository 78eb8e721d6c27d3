// The coloured button draws itself. What it shows, state by state, is what
// Qt's style-sheet engine draws for a plain push button given the same
// look as rules (rounded corners, a darker border, wider with the focus, a
// darker face while pressed, a greyed caption when off), pixel for pixel,
// over a window of another colour that shows through the corners.
#include "windows/base/ColouredPushButton.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

namespace {

QString rgb(const QColor &colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString referenceSheet(const QColor &background, const QColor &text)
{
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid "
                          "%3;"
                          " border-radius: 4px; padding: 2px 8px; }"
                          " QPushButton:focus { border: 2px solid %3; }"
                          " QPushButton:pressed { background-color: %4; }"
                          " QPushButton:disabled { color: rgba(%5, %6, %7, 110); }")
        .arg(rgb(background), rgb(text), rgb(background.darker(160)), rgb(background.darker(115)))
        .arg(text.red())
        .arg(text.green())
        .arg(text.blue());
}

enum class State { Plain, Pressed, Off, Focused, FocusedPressed, KeyboardFocus, KeyboardFocusPressed, Default };

// The window behind both buttons, in a colour neither of them has.
struct Stage
{
    Stage()
    {
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, QColor(160, 190, 240));
        window.setPalette(colours);
        window.setAutoFillBackground(true);
        window.resize(320, 120);
    }

    void prepare(QPushButton &button, const QSize &size, const QFont &font)
    {
        button.setText(QStringLiteral("&Calculate"));
        button.setFont(font);
        button.setAutoDefault(false);
        button.resize(size);
    }

    void enter(QPushButton &button, State state)
    {
        button.setDown(
            state == State::Pressed || state == State::FocusedPressed || state == State::KeyboardFocusPressed);
        button.setEnabled(state != State::Off);
        button.setDefault(state == State::Default);
        const bool byKeyboard = state == State::KeyboardFocus || state == State::KeyboardFocusPressed;
        if (byKeyboard || state == State::Focused || state == State::FocusedPressed) {
            QApplication::setActiveWindow(&window);
            // A focus that came with the tab key is the one styles frame.
            window.setAttribute(Qt::WA_KeyboardFocusChange, byKeyboard);
            button.setFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            QVERIFY(button.hasFocus());
        }
    }

    QImage picture(const QPushButton &button) { return window.grab(button.geometry()).toImage(); }

    QWidget window;
};

} // namespace

Q_DECLARE_METATYPE(State)

class TestColouredPushButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsWhatTheStyleSheetDraws_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("style");

        QFont monospace(QStringLiteral("DejaVu Sans Mono"));
        monospace.setStyleHint(QFont::Monospace);
        monospace.setPointSize(14);
        const struct
        {
            const char *name;
            QColor background, text;
        } colours[] = {{"orange", QColor(255, 178, 125), Qt::black}, {"dark orange", QColor(191, 91, 22), Qt::black},
            {"green", QColor(40, 120, 60), Qt::white}};
        const struct
        {
            const char *name;
            QSize size;
            QFont font;
        } shapes[] = {{"calculate", QSize(136, 39), monospace}, {"small", QSize(75, 23), QApplication::font()}};
        const struct
        {
            const char *name;
            State state;
        } states[]
            = {{"plain", State::Plain}, {"pressed", State::Pressed}, {"off", State::Off}, {"focused", State::Focused},
                {"focused and pressed", State::FocusedPressed}, {"keyboard focus", State::KeyboardFocus},
                {"keyboard focus and pressed", State::KeyboardFocusPressed}, {"default", State::Default}};
        // Fusion, Qt's own style, is the one Arvelo shows where the desktop
        // names none; Windows engraves the caption of a button that is off.
        for (const char *style : {"Fusion", "Windows"}) {
            for (const auto &colour : colours) {
                for (const auto &shape : shapes) {
                    for (const auto &state : states) {
                        QTest::addRow("%s, %s, %s, %s", style, colour.name, shape.name, state.name)
                            << colour.background << colour.text << shape.size << shape.font << state.state
                            << QString::fromLatin1(style);
                    }
                }
            }
        }
    }

    void drawsWhatTheStyleSheetDraws()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QSize, size);
        QFETCH(QFont, font);
        QFETCH(State, state);
        QFETCH(QString, style);

        const std::unique_ptr<QStyle> desktopStyle(QStyleFactory::create(style));
        QVERIFY(desktopStyle);
        Stage stage;
        auto *reference = new QPushButton(&stage.window);
        reference->setStyle(desktopStyle.get());
        reference->setStyleSheet(referenceSheet(background, text));
        auto *button = new ColouredPushButton(&stage.window);
        button->setStyle(desktopStyle.get());
        button->setColours(background, text);
        stage.prepare(*reference, size, font);
        stage.prepare(*button, size, font);
        button->move(0, size.height() + 10);
        stage.window.show();

        // Only one of the two can have the focus at a time.
        stage.enter(*reference, state);
        const QImage expected = stage.picture(*reference);
        stage.enter(*button, state);
        const QImage shown = stage.picture(*button);

        // The Calculate button's states, for a reviewer to look at.
        if (QByteArray(QTest::currentDataTag()).startsWith("Fusion, orange, calculate")) {
            QString state = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 3).trimmed();
            const QString name
                = QStringLiteral("colouredpushbutton-%1.png").arg(state.replace(QLatin1Char(' '), QLatin1Char('-')));
            const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
            QVERIFY2(shown.save(path), qPrintable(path));
        }
        QCOMPARE(shown, expected);
    }

    // Colours given later are the ones shown, and its palette says them too.
    void showsTheColoursGivenLast()
    {
        Stage stage;
        auto *button = new ColouredPushButton(&stage.window);
        button->resize(80, 24);
        stage.window.show();
        const QImage before = stage.picture(*button);
        button->setColours(QColor(10, 20, 200), Qt::white);
        const QImage after = stage.picture(*button);
        QVERIFY(before != after);
        QCOMPARE(after.pixelColor(40, 12), QColor(10, 20, 200));
        QCOMPARE(button->palette().color(QPalette::Button), QColor(10, 20, 200));
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::white));
    }
};

QTEST_MAIN(TestColouredPushButton)
#include "tst_colouredpushbutton.moc"
