/*
 * Drives the numeric text fields with real key, paste, context-menu and drop events under several
 * default locales. It checks the resulting text, which keys reach a parent widget, and the
 * keyReleased signal. It also checks how the dimension, stress and Young's modulus fields turn
 * their text and unit into SI values. Each slot sets the default locale before it creates a field,
 * because the decimal separator follows that locale. cleanup restores the C locale and clears the
 * translations folder after each test. ScriptedDialogs answers and records the modulus field's
 * too-big message, so no one has to click it.
 */
#include "model/NumTextField.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "platform/Exceptions.h"
#include "platform/Localised.h"
#include "support/FieldView.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

const QString kToBig = QStringLiteral("Young's modulus is to big!");

// An empty name gives US English.
QLocale localeNamed(const QString &name)
{
    return name.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(name);
}

// A key pressed and let go, as the keyboard delivers it.
void typeKey(QWidget &widget, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Press and release are both sent, so the field's key release handling and its keyReleased
    // signal run as they do for a real key.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

// Each character as a key of its own.
void typeText(QWidget &widget, const QString &text)
{
    for (const QChar c : text) {
        // ASCII characters get their key code from QTest. Other characters arrive as an unknown
        // key carrying only their text.
        const int key = c.unicode() < 128 ? int(QTest::asciiToKey(char(c.unicode()))) : int(Qt::Key_unknown);
        typeKey(widget, key, QString(c));
    }
}

// Counts the keys that reach it: a field's swallowed keys must not.
class Parent : public QWidget
{
public:
    int keysPressed = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keysPressed;
        // Accepting the event stops it here. Any count above zero means a field let a key through
        // to its parent.
        event->accept();
    }
};

bool closeTo(double actual, double expected)
{
    // The tolerance is relative: an expected 0.007 allows about 7e-15. An expected value of zero
    // needs an exact match.
    return std::abs(actual - expected) <= 1e-12 * std::abs(expected);
}

} // namespace

class TestNumTextField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Tests change the process-wide default locale and translations folder, so both are reset
        // before the next test.
        QLocale::setDefault(QLocale::c());
        Localised::setTranslationsFolder(QString());
    }

    void typing_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");

        const QString arabic = QStringLiteral("\u066b");
        // After "1.5", the second point and the comma are each swallowed, and the 7 still lands.
        QTest::newRow("point: second point and comma swallowed")
            << QStringLiteral("en_US") << QStringLiteral("1.5.,7") << QStringLiteral("1.57");
        QTest::newRow("comma: second comma and point swallowed")
            << QStringLiteral("de_DE") << QStringLiteral("1,5,.7") << QStringLiteral("1,57");
        // Both Arabic separators are kept, while the point and the comma after the 5 are dropped.
        QTest::newRow("Arabic separator: admitted without a count, point and comma swallowed")
            << QStringLiteral("ar_EG") << (QStringLiteral("1") + arabic + QStringLiteral("5.,") + arabic)
            << (QStringLiteral("1") + arabic + QStringLiteral("5") + arabic);
        // Only the digits 1, 2 and 3 survive.
        QTest::newRow("signs, exponent, blanks and letters swallowed")
            << QStringLiteral("en_US") << QStringLiteral("-1 e+2E3x") << QStringLiteral("123");
    }

    void typing()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QLocale::setDefault(localeNamed(locale));
        NumTextField field;
        typeText(field, keys);
        QCOMPARE(field.text(), text);
    }

    // The whole text counts, even when typing would replace it.
    void separatorOverSelectedTextSwallowed()
    {
        // The text already holds a point, so "." is swallowed even though it would replace the
        // whole selection. The selection is kept, and the following digit does replace it.
        QLocale::setDefault(localeNamed(QStringLiteral("en_US")));
        NumTextField field;
        field.setText(QStringLiteral("1.5"));
        field.selectAll();
        typeText(field, QStringLiteral("."));
        QCOMPARE(field.text(), QStringLiteral("1.5"));
        QCOMPARE(field.selectedText(), QStringLiteral("1.5"));
        typeText(field, QStringLiteral("2"));
        QCOMPARE(field.text(), QStringLiteral("2"));
    }

    // A text the program puts in shows from its first character, each time
    // it is put in, however long; the user's keys then go on from its end,
    // as they do after typing it.
    void programTextShowsFromItsStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("digit typed") << QStringLiteral("275.5905512") << int(Qt::Key_4)
                                     << QStringLiteral("275.59055124");
        QTest::newRow("backspace") << QStringLiteral("0.842519685") << int(Qt::Key_Backspace)
                                   << QStringLiteral("0.84251968");
        QTest::newRow("far longer than the field")
            << QStringLiteral("1234567890.123456") << int(Qt::Key_7) << QStringLiteral("1234567890.1234567");
    }

    void programTextShowsFromItsStart()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, after);
        QLocale::setDefault(localeNamed(QStringLiteral("en_US")));
        NumTextFieldDimension field;
        field.resize(50, 22);

        // Put in twice to show that the start shows each time, not only the first time. The
        // picture's file name carries the data tag and the pass. overflows confirms that the text
        // is wider than the field, so showing its start matters.
        for (int put = 0; put < 2; ++put) {
            field.setText(text);
            const QString picture = QStringLiteral("numtextfield-%1.png").arg(put);
            QVERIFY(FieldView::showsItsStart(field, QString::fromLatin1(QTest::currentDataTag()) + picture));
            QVERIFY(FieldView::overflows(field));
        }

        field.setText(text);
        QTest::keyClick(&field, Qt::Key(key));
        QCOMPARE(field.text(), after);
        // The cursor ends at the end of the text, so further keys would continue from there.
        QCOMPARE(field.cursorPosition(), after.size());
    }

    void editingKeysPass_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");

        // From "1.5" with the cursor at 1: Home and Left go to 0, End goes to 3, Right goes to 2,
        // Backspace leaves ".5" at 0, and Delete leaves "15" at 1. Up and Return change nothing.
        QTest::newRow("Home") << int(Qt::Key_Home) << QStringLiteral("1.5") << 0;
        QTest::newRow("End") << int(Qt::Key_End) << QStringLiteral("1.5") << 3;
        QTest::newRow("Left") << int(Qt::Key_Left) << QStringLiteral("1.5") << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << QStringLiteral("1.5") << 2;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QStringLiteral(".5") << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << QStringLiteral("15") << 1;
        QTest::newRow("Up swallowed") << int(Qt::Key_Up) << QStringLiteral("1.5") << 1;
        QTest::newRow("Return swallowed") << int(Qt::Key_Return) << QStringLiteral("1.5") << 1;
    }

    // The field holds "1.5" with the cursor after the 1; keys as the
    // keyboard gives them, the navigation keys typing nothing.
    void editingKeysPass()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QLocale::setDefault(localeNamed(QStringLiteral("en_US")));
        Parent parent;
        // The field is a child so that any key it does not accept would reach the parent. The
        // parent owns the field and deletes it.
        auto *field = new NumTextField(&parent);
        field->setText(QStringLiteral("1.5"));
        field->setCursorPosition(1);
        QTest::keyClick(field, Qt::Key(key));
        QCOMPARE(field->text(), text);
        QCOMPARE(field->cursorPosition(), cursor);
        QCOMPARE(parent.keysPressed, 0);
    }

    // The window calculates when the space bar is let go in a field: the
    // press is swallowed (it reaches nothing else), the release signalled.
    void keyReleaseSignalled()
    {
        Parent parent;
        auto *field = new NumTextField(&parent);
        field->setText(QStringLiteral("12"));
        QSignalSpy released(field, &NumTextField::keyReleased);

        // The space is swallowed by the field, yet its release is signalled once with the space as
        // the text.
        typeKey(*field, Qt::Key_Space, QStringLiteral(" "));
        QCOMPARE(field->text(), QStringLiteral("12"));
        QCOMPARE(parent.keysPressed, 0);
        QCOMPARE(released.size(), 1);
        QCOMPARE(released.at(0).at(0).toString(), QStringLiteral(" "));

        // The last argument marks an auto-repeated release, which is not signalled.
        QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(field, &repeated);
        QCOMPARE(released.size(), 1);

        // Home types nothing, so the signal carries the control character that keyText gives it.
        typeKey(*field, Qt::Key_Home, QString());
        QCOMPARE(released.size(), 2);
        QCOMPARE(released.at(1).at(0).toString(), QString(QChar(1)));
    }

    // Shortcuts reach the field; what they paste meets the rule of typing.
    void shortcutsReachTheField()
    {
        QLocale::setDefault(localeNamed(QStringLiteral("en_US")));
        NumTextField field;
        field.setText(QStringLiteral("12"));

        // Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+Z act as in any line edit.
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field.selectedText(), QStringLiteral("12"));
        QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));

        QApplication::clipboard()->setText(QStringLiteral("3.5"));
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text(), QStringLiteral("3.5"));
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field.text(), QStringLiteral("12"));

        // end(false) moves the cursor to the end without selecting. The clipboard still holds
        // "3.5" after the undo, so Shift+Insert gives "123.5".
        field.end(false);
        QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(field.text(), QStringLiteral("123.5"));
        // Rejected as a whole: the sign, the exponent, the blank and the letter would each be
        // swallowed, and the text already holds a point.
        QApplication::clipboard()->setText(QStringLiteral("-3e2 x"));
        QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(field.text(), QStringLiteral("123.5"));
    }

    // A paste is taken only when typing its characters one by one would
    // have been; otherwise the field stays as it was, selection and all.
    void pasteTakesOnlyWhatTypingWould_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const auto row = [](const char *name, const char *locale, const char *before, bool selectAll,
                            const char *pasted, const char *after) {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromLatin1(before) << selectAll
                                << QString::fromLatin1(pasted) << QString::fromLatin1(after);
        };
        row("digits", "en_US", "12", false, "34", "1234");
        row("a decimal number", "en_US", "", false, "0.25", "0.25");
        row("letters", "en_US", "12", false, "abc", "12");
        row("a sign", "en_US", "12", false, "-5", "12");
        row("an exponent", "en_US", "", false, "1e5", "");
        row("a blank", "en_US", "", false, "1 5", "");
        row("a line end", "en_US", "", false, "15\n", "");
        row("a tab", "en_US", "", false, "15\t", "");
        row("two points", "en_US", "", false, "1.2.3", "");
        // "1.5" already has a point, so a paste holding another point is refused.
        row("a second point", "en_US", "1.5", false, "2.5", "1.5");
        row("a comma", "en_US", "", false, "1,5", "");
        // The first character, 2, replaces the selection, so the later point is the text's only
        // one.
        row("over the selection, digit first", "en_US", "1.5", true, "2.5", "2.5");
        // The first key meets the whole text, as typing over a selection.
        row("over the selection, point first", "en_US", "1.5", true, ".5", "1.5");
        row("comma locale", "de_DE", "", false, "1,5", "1,5");
        // Under de_DE the point is no separator.
        row("point in a comma locale", "de_DE", "", false, "1.5", "");
        // An empty paste leaves the text as it was.
        row("nothing", "en_US", "7", false, "", "7");
    }

    void pasteTakesOnlyWhatTypingWould()
    {
        QFETCH(QString, locale);
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QLocale::setDefault(localeNamed(locale));
        NumTextField field;
        field.setText(before);
        if (selectAll)
            field.selectAll();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text(), after);
        // The selection is checked only where a paste over a selection was refused.
        if (after == before && selectAll)
            QCOMPARE(field.selectedText(), before);
    }

    // Every way in meets the same rule: the context menu's Paste and a
    // drop as well as the keys.
    void everyWayInIsChecked_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        for (const auto &[way, name] : {std::pair{0, "menu"}, std::pair{1, "drop"}}) {
            QTest::addRow("%s, digits", name) << way << QStringLiteral("34") << QStringLiteral("1234");
            QTest::addRow("%s, letters", name) << way << QStringLiteral("abc") << QStringLiteral("12");
            QTest::addRow("%s, negative", name) << way << QStringLiteral("-5") << QStringLiteral("12");
        }
    }

    void everyWayInIsChecked()
    {
        QFETCH(int, way);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QLocale::setDefault(localeNamed(QStringLiteral("en_US")));
        NumTextField field;
        field.setText(QStringLiteral("12"));
        field.resize(200, 30);
        // Way 0 pastes through the context menu, and way 1 drops the text.
        if (way == 0) {
            QApplication::clipboard()->setText(inserted);
            // The menu opens without blocking, so it is then found among the visible top-level
            // widgets.
            QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(&field, &request);
            QMenu *menu = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *shown = qobject_cast<QMenu *>(widget); shown && shown->isVisible())
                    menu = shown;
            }
            QVERIFY(menu);
            QAction *paste = nullptr;
            // The Paste action is found by its label, which starts with the mnemonic ampersand.
            for (QAction *action : menu->actions()) {
                if (action->text().startsWith(QStringLiteral("&Paste")))
                    paste = action;
            }
            QVERIFY(paste);
            paste->trigger();
            menu->close();
        } else {
            QMimeData data;
            data.setText(inserted);
            // The drop is aimed near the right end of "12", so accepted digits land after it and
            // give "1234".
            const QPointF end(field.width() - 2, field.height() / 2);
            // The drag enter is sent first, as a real drag would send it, before the drop.
            QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&field, &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&field, &drop);
        }
        QCOMPARE(field.text(), after);
    }

    void modifiedKeysThatTypeAreFiltered()
    {
        QLocale::setDefault(localeNamed(QStringLiteral("en_US")));
        NumTextField field;
        // Meta+e, the euro sign that AltGr types and the keypad comma under Ctrl are all typing,
        // not shortcuts, so the filter swallows them. Meta+7 types its 7.
        typeKey(field, Qt::Key_E, QStringLiteral("e"), Qt::MetaModifier);
        typeKey(field, Qt::Key_E, QStringLiteral("\u20ac"), Qt::ControlModifier | Qt::AltModifier);
        typeKey(field, Qt::Key_Comma, QStringLiteral(","), Qt::ControlModifier | Qt::KeypadModifier);
        typeKey(field, Qt::Key_7, QStringLiteral("7"), Qt::MetaModifier);
        QCOMPARE(field.text(), QStringLiteral("7"));
    }

    void conversion_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("si");

        auto row = [](const char *name, const char *kind, const char *locale, const char *unit, const char *text,
                      double si) {
            QTest::newRow(name) << QString::fromUtf8(kind) << QString::fromUtf8(locale) << QString::fromUtf8(unit)
                                << QString::fromUtf8(text) << si;
        };
        row("7 mm", "dimension", "en_US", "mm", "7", 0.007);
        // A mil is 2.54e-5 m, so 7 mil gives 1.778e-4.
        row("7 mil", "dimension", "en_US", "mil", "7", 1.778e-4);
        // The unit is compared case for case: an empty unit and "MM" both convert as mil, not as
        // millimetres.
        row("7, empty unit as mil", "dimension", "en_US", "", "7", 1.778e-4);
        row("unit in other case as mil", "dimension", "en_US", "MM", "7", 1.778e-4);
        row("7,5 mm with a comma", "dimension", "de_DE", "mm", "7,5", 0.0075);
        row("negative set by the program", "dimension", "en_US", "mm", "-3", -0.003);
        row("315 MPa", "stress", "en_US", "MPa", "315", 3.15e8);
        // psi is converted at about 6894.757 Pa: 43500 psi gives about 2.9992e8 Pa.
        row("43500 psi", "stress", "en_US", "psi", "43500", 2.9992194225282365e8);
        row("43500, empty unit as psi", "stress", "en_US", "", "43500", 2.9992194225282365e8);
        row("0.5 MPa", "stress", "en_US", "MPa", "0.5", 5e5);
    }

    void conversion()
    {
        QFETCH(QString, kind);
        QFETCH(QString, locale);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QFETCH(double, si);
        QLocale::setDefault(localeNamed(locale));

        double value = 0;
        if (kind == u"dimension") {
            NumTextFieldDimension field;
            field.setUnit(unit);
            field.setText(text);
            value = field.MetricSIvalue();
        } else {
            NumTextFieldYieldStress field;
            field.setUnit(unit);
            field.setText(text);
            value = field.MetricSIvalue();
        }
        // On failure, both values are printed with 17 significant digits, enough to tell doubles
        // apart.
        if (!closeTo(value, si))
            QFAIL(qPrintable(QStringLiteral("%1 instead of %2").arg(value, 0, 'g', 17).arg(si, 0, 'g', 17)));
    }

    void youngsModulus_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        // The modulus is read as a whole number of pascals, with any fraction cut off toward zero.
        QTest::addColumn<qint64>("pascals");
        QTest::addColumn<bool>("tooBig");

        const qint64 smallest = std::numeric_limits<qint64>::min();
        QTest::newRow("210 GPa") << QStringLiteral("GPa") << QStringLiteral("210") << qint64(210000000000) << false;
        // Each unit has its own bound. 4999.9 GPa passes and 5000 GPa is refused. In ksi, 5000
        // passes and 725200 is the first refused of these rows. A refused value reads as 0.
        QTest::newRow("4999.9 GPa") << QStringLiteral("GPa") << QStringLiteral("4999.9") << qint64(4999900000000) << false;
        QTest::newRow("5000 GPa") << QStringLiteral("GPa") << QStringLiteral("5000") << qint64(0) << true;
        // 30400 ksi is about 209600621712.6 Pa, and the fraction is dropped.
        QTest::newRow("30400 ksi, fraction dropped") << QStringLiteral("ksi") << QStringLiteral("30400")
                                                     << qint64(209600621712) << false;
        QTest::newRow("725199 ksi") << QStringLiteral("ksi") << QStringLiteral("725199") << qint64(5000071094248) << false;
        QTest::newRow("725200 ksi") << QStringLiteral("ksi") << QStringLiteral("725200") << qint64(0) << true;
        QTest::newRow("5000, empty unit as ksi") << QString() << QStringLiteral("5000") << qint64(34473786465) << false;
        QTest::newRow("725200, empty unit as ksi") << QString() << QStringLiteral("725200") << qint64(0) << true;
        // -0.5 ksi is about -3447378.6 Pa, which is cut toward zero to -3447378.
        QTest::newRow("-0.5 ksi toward zero") << QStringLiteral("ksi") << QStringLiteral("-0.5") << qint64(-3447378)
                                              << false;
        // -9e18 still fits in qint64, whose smallest value is about -9.22e18.
        QTest::newRow("-9e9 GPa still in range") << QStringLiteral("GPa") << QStringLiteral("-9000000000")
                                                 << qint64(-9000000000000000000) << false;
        // -1e19 does not fit, so the read gives qint64's smallest value. This is not treated as
        // too big.
        QTest::newRow("-1e10 GPa beyond the 64-bit range") << QStringLiteral("GPa") << QStringLiteral("-10000000000")
                                                           << smallest << false;
    }

    // Every read converts anew and shows the message once more when the
    // value is too big.
    void youngsModulus()
    {
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QFETCH(qint64, pascals);
        QFETCH(bool, tooBig);
        QLocale::setDefault(localeNamed(QStringLiteral("en_US")));

        ScriptedDialogs dialogs;
        NumTextFieldYoungsMod field;
        field.setUnit(unit);
        field.setText(text);
        // The answer is queued before each read. The count of shown messages equals the number of
        // reads so far, so each read shows the message anew.
        for (int read = 1; read <= 2; ++read) {
            if (tooBig)
                dialogs.click(QStringLiteral("OK"));
            QCOMPARE(field.MetricSIvalue(), pascals);
            QCOMPARE(dialogs.shown().size(), tooBig ? read : 0);
        }
        for (const ShownDialog &shown : dialogs.shown()) {
            QCOMPARE(shown.text, kToBig);
            QCOMPARE(shown.icon, QMessageBox::Warning);
            QCOMPARE(shown.buttons, QStringList{QStringLiteral("OK")});
        }
    }

    // The message follows the default locale's language, whatever else.
    void youngsModulusMessageInTheDefaultLanguage()
    {
        QTemporaryDir translations;
        QVERIFY(translations.isValid());
        // The translation sits in a temporary folder under the key the field asks for. cleanup
        // clears the folder setting afterwards.
        QFile german(translations.filePath(QStringLiteral("de.json")));
        QVERIFY(german.open(QIODevice::WriteOnly));
        german.write(R"({"NumTextFieldYoungsMod.kToBig": "Der Elastizitätsmodul ist zu groß!"})");
        german.close();
        Localised::setTranslationsFolder(translations.path());
        QLocale::setDefault(localeNamed(QStringLiteral("de_DE")));

        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("OK"));
        NumTextFieldYoungsMod field;
        field.setUnit(QStringLiteral("GPa"));
        // "5000,5" parses only with the German comma. At 5000.5 GPa the value is too big, so the
        // message shows.
        field.setText(QStringLiteral("5000,5"));
        QCOMPARE(field.MetricSIvalue(), qint64(0));
        QCOMPARE(dialogs.shown().at(0).text, QStringLiteral("Der Elastizitätsmodul ist zu groß!"));
    }

    void notANumberRaises_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("blank") << QStringLiteral(" ");
        // Under de_DE the point is not a separator, so "1.5" is no number.
        QTest::newRow("point under a comma locale") << QStringLiteral("1.5");
        // The value overflows double, so it counts as no number.
        QTest::newRow("beyond the double range") << QStringLiteral("1e999");
    }

    void notANumberRaises()
    {
        QFETCH(QString, text);
        QLocale::setDefault(localeNamed(QStringLiteral("de_DE")));
        ScriptedDialogs dialogs; // no message: the error goes to the caller
        NumTextFieldDimension dimension;
        NumTextFieldYieldStress stress;
        NumTextFieldYoungsMod modulus;
        dimension.setText(text);
        stress.setText(text);
        modulus.setText(text);
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, dimension.MetricSIvalue());
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, stress.MetricSIvalue());
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, modulus.MetricSIvalue());
    }

    // A field emptied by the user or the Clear button is read as 0, without
    // a word: only a text that is no number is an error.
    void emptyFieldReadsZero()
    {
        QLocale::setDefault(localeNamed(QStringLiteral("de_DE")));
        ScriptedDialogs dialogs;
        NumTextFieldDimension dimension;
        NumTextFieldYieldStress stress;
        NumTextFieldYoungsMod modulus;
        modulus.setUnit(QStringLiteral("GPa"));
        // All three fields read 0 from an empty text, and no message appears.
        QCOMPARE(dimension.MetricSIvalue(), 0.0);
        QCOMPARE(stress.MetricSIvalue(), 0.0);
        QCOMPARE(modulus.MetricSIvalue(), qint64(0));
        QVERIFY(dialogs.shown().isEmpty());
    }

    void unitIsEmptyUntilSet()
    {
        NumTextFieldYoungsMod field;
        QCOMPARE(field.Unit(), QString());
        field.setUnit(QStringLiteral("GPa"));
        QCOMPARE(field.Unit(), QStringLiteral("GPa"));
    }
};

// QTEST_MAIN makes a full QApplication, which the widgets, the clipboard and the context menu
// need.
QTEST_MAIN(TestNumTextField)
#include "tst_numtextfield.moc"
