/*
 * Checks NumberKeyFilter's static functions. keyText turns a Qt key code and the typed text into
 * the text that is judged. isInvalidKey says whether that key is swallowed, given the field's
 * current text and the locale's decimal separator. allowedKeys gives the accepted characters.
 * isShortcut separates modifier combinations that only trigger commands from those that type a
 * character. Each row of the key table is run under three separators, so one row fixes how a
 * point, a comma and a separator that is neither are treated.
 */
#include "model/NumberKeyFilter.h"

#include <QtTest>

namespace {

const QString kArabicSeparator = QStringLiteral("\u066b");

// "{sep}" in a key or text stands for the separator of the row's locale.
QString withSeparator(QString text, const QString &separator)
{
    // replace works on the copy taken by value and replaces every occurrence.
    return text.replace(QStringLiteral("{sep}"), separator);
}

} // namespace

class TestNumberKeyFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is checked under a locale with ".", one with "," and one
    // with the Arabic separator, which is neither.
    void keyTable_data()
    {
        // The last three columns give the expected verdict under the point, comma and Arabic
        // separators, in that order.
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("currentText");
        QTest::addColumn<bool>("swallowedPoint");
        QTest::addColumn<bool>("swallowedComma");
        QTest::addColumn<bool>("swallowedOther");

        auto row = [](const char *name, int qtKey, const QString &typed, const char *current, bool point,
                      bool comma, bool other) {
            QTest::newRow(name) << qtKey << typed << QString::fromUtf8(current) << point << comma << other;
        };
        // Rows with an unknown key code are judged by their typed text alone.
        const int noKey = Qt::Key_unknown;
        const QString none;

        row("digit 0", Qt::Key_0, QStringLiteral("0"), "", false, false, false);
        row("digit 9 after separator", Qt::Key_9, QStringLiteral("9"), "1{sep}5", false, false, false);
        // The first separator passes in every locale.
        row("first own separator", noKey, QStringLiteral("{sep}"), "12", false, false, false);
        // A second separator is swallowed under the point and the comma, but not under the Arabic
        // separator, which is admitted without a count.
        row("second own separator", noKey, QStringLiteral("{sep}"), "1{sep}5", true, true, false);
        // A leading separator is allowed even though no digit precedes it.
        row("separator into empty text", noKey, QStringLiteral("{sep}"), "", false, false, false);
        // Under the comma locale, or the Arabic one, the point is a foreign separator and is
        // swallowed.
        row("point", Qt::Key_Period, QStringLiteral("."), "12", false, true, true);
        row("comma", Qt::Key_Comma, QStringLiteral(","), "12", true, false, true);
        // A comma that is already in the text, as after a paste, makes a second comma count as a
        // second separator in the comma locale.
        row("comma after a pasted comma", Qt::Key_Comma, QStringLiteral(","), "1,5", true, true, true);

        // Every key from here down to the two-character row is swallowed in every locale: signs,
        // exponent letters, blanks, letters, navigation keys, Return, Escape, modifiers alone and
        // text of more than one character.
        row("space", Qt::Key_Space, QStringLiteral(" "), "12", true, true, true);
        row("minus", Qt::Key_Minus, QStringLiteral("-"), "12", true, true, true);
        row("plus", Qt::Key_Plus, QStringLiteral("+"), "12", true, true, true);
        row("e", Qt::Key_E, QStringLiteral("e"), "12", true, true, true);
        row("E", Qt::Key_E, QStringLiteral("E"), "12", true, true, true);
        row("letter", Qt::Key_X, QStringLiteral("x"), "", true, true, true);
        // Only ASCII digits count as digits, even under the Arabic separator.
        row("Arabic-Indic digit", noKey, QStringLiteral("\u0665"), "", true, true, true);
        row("Up", Qt::Key_Up, none, "12", true, true, true);
        row("Down", Qt::Key_Down, none, "12", true, true, true);
        row("Page Up", Qt::Key_PageUp, none, "12", true, true, true);
        row("Return", Qt::Key_Return, QStringLiteral("\r"), "12", true, true, true);
        row("Enter", Qt::Key_Enter, QStringLiteral("\r"), "12", true, true, true);
        row("Escape", Qt::Key_Escape, QStringLiteral("\x1b"), "12", true, true, true);
        row("Shift alone", Qt::Key_Shift, none, "12", true, true, true);
        row("two characters at once", noKey, QStringLiteral("12"), "", true, true, true);

        // Editing keys pass in every locale, even when the text already holds a separator.
        row("Tab", Qt::Key_Tab, QStringLiteral("\t"), "1{sep}5", false, false, false);
        row("Shift+Tab", Qt::Key_Backtab, none, "1{sep}5", false, false, false);
        row("Backspace", Qt::Key_Backspace, QStringLiteral("\b"), "1{sep}5", false, false, false);
        row("Delete", Qt::Key_Delete, QStringLiteral("\x7f"), "1{sep}5", false, false, false);
        // Delete is recognised by its key code when it types no text.
        row("Delete typing nothing", Qt::Key_Delete, none, "1{sep}5", false, false, false);
        row("Home", Qt::Key_Home, none, "1{sep}5", false, false, false);
        row("End", Qt::Key_End, none, "1{sep}5", false, false, false);
        row("Left", Qt::Key_Left, none, "1{sep}5", false, false, false);
        row("Right", Qt::Key_Right, none, "1{sep}5", false, false, false);
    }

    void keyTable()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, typed);
        QFETCH(QString, currentText);
        QFETCH(bool, swallowedPoint);
        QFETCH(bool, swallowedComma);
        QFETCH(bool, swallowedOther);

        const QList<std::pair<QString, bool>> locales = {
            {QStringLiteral("."), swallowedPoint},
            {QStringLiteral(","), swallowedComma},
            {kArabicSeparator, swallowedOther},
        };
        for (const auto &[separator, swallowed] : locales) {
            // The separator is substituted into the typed text before keyText sees it, so a row's
            // key text follows the locale.
            const QString key = NumberKeyFilter::keyText(qtKey, withSeparator(typed, separator));
            const QString text = withSeparator(currentText, separator);
            if (NumberKeyFilter::isInvalidKey(key, text, separator) != swallowed)
                QFAIL(qPrintable(QStringLiteral("separator \"%1\": expected %2").arg(separator, swallowed ? "swallowed" : "passed")));
        }
    }

    // Keys that type nothing get a control character from keyText: Home becomes 1 and Right
    // becomes 29. A key that types text keeps that text.
    void editingKeysAreKnownByTheirCodes()
    {
        QCOMPARE(NumberKeyFilter::keyText(Qt::Key_Home, QString()), QString(QChar(1)));
        QCOMPARE(NumberKeyFilter::keyText(Qt::Key_Right, QString()), QString(QChar(29)));
        QCOMPARE(NumberKeyFilter::keyText(Qt::Key_Space, QStringLiteral(" ")), QStringLiteral(" "));
        QVERIFY(NumberKeyFilter::allowedKeys(QStringLiteral(",")).startsWith(QStringLiteral("0123456789,")));
    }

    void shortcuts_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("shortcut");

        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // Ctrl or Meta together with a control code or a plain letter is a shortcut, and so is
        // Ctrl with a key that types nothing.
        QTest::newRow("Ctrl+V as a control code") << ctrl << QStringLiteral("\x16") << true;
        QTest::newRow("Ctrl+A as a letter") << ctrl << QStringLiteral("a") << true;
        QTest::newRow("Ctrl+Shift+Z") << (ctrl | Qt::ShiftModifier) << QStringLiteral("Z") << true;
        QTest::newRow("Ctrl+Left types nothing") << ctrl << QString() << true;
        QTest::newRow("Meta with a control code") << Qt::KeyboardModifiers(Qt::MetaModifier) << QStringLiteral("\x03") << true;
        // Combinations that still type a character are not shortcuts: a plain key, Shift alone,
        // Meta with a letter, AltGr reported as Ctrl+Alt with a euro sign, Ctrl on the keypad, and
        // a zero-width joiner under Ctrl+Shift.
        QTest::newRow("plain minus") << Qt::KeyboardModifiers() << QStringLiteral("-") << false;
        QTest::newRow("Shift alone") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringLiteral("E") << false;
        QTest::newRow("Meta+e types e") << Qt::KeyboardModifiers(Qt::MetaModifier) << QStringLiteral("e") << false;
        QTest::newRow("AltGr as Ctrl+Alt") << (ctrl | Qt::AltModifier) << QStringLiteral("\u20ac") << false;
        QTest::newRow("Ctrl with keypad comma") << (ctrl | Qt::KeypadModifier) << QStringLiteral(",") << false;
        QTest::newRow("Ctrl+Shift zero-width joiner") << (ctrl | Qt::ShiftModifier) << QStringLiteral("\u200d") << false;
    }

    // What passes here reaches the text field unfiltered, so it must be
    // nothing the field would type.
    void shortcuts()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, typed);
        QFETCH(bool, shortcut);
        QCOMPARE(NumberKeyFilter::isShortcut(modifiers, typed), shortcut);
    }
};

// No application window is needed, because only static functions are called.
QTEST_GUILESS_MAIN(TestNumberKeyFilter)
#include "tst_numberkeyfilter.moc"
