#include "support/FieldView.h"
#include "windows/base/FilteredTextField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QtTest>

namespace {

const QString kLongName = QStringLiteral("Precipitation hardened stainless steel H1150");

} // namespace

class TestFilteredTextField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A text the program puts in shows from its first character, each time
    // it is put in.
    void programTextShowsFromItsStart()
    {
        FilteredTextField field;
        field.resize(185, 22);
        for (int put = 0; put < 2; ++put) {
            field.setText(kLongName);
            QVERIFY(FieldView::showsItsStart(field, QStringLiteral("filteredtextfield-%1.png").arg(put)));
            QVERIFY(FieldView::overflows(field));
        }
    }

    // What the user does after the program put a text in acts from its
    // end, as after typing it, unless the user has placed the cursor first.
    void keysActFromTheEndOfAProgramText_data()
    {
        QTest::addColumn<bool>("clickAtStart");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        QTest::newRow("letter typed") << false << QKeySequence(Qt::Key_X) << kLongName + QLatin1Char('x')
                                      << int(kLongName.size() + 1);
        QTest::newRow("backspace") << false << QKeySequence(Qt::Key_Backspace) << kLongName.chopped(1)
                                   << int(kLongName.size() - 1);
        QTest::newRow("pasted") << false << QKeySequence(QKeySequence::Paste)
                                << kLongName + QStringLiteral(" 17-4PH") << int(kLongName.size() + 7);
        QTest::newRow("Home, then typed") << false << QKeySequence(Qt::Key_Home, Qt::Key_X)
                                          << QLatin1Char('x') + kLongName << 1;
        QTest::newRow("clicked at its start, then typed")
            << true << QKeySequence(Qt::Key_X) << QLatin1Char('x') + kLongName << 1;
    }

    void keysActFromTheEndOfAProgramText()
    {
        QFETCH(bool, clickAtStart);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        FilteredTextField field;
        field.resize(185, 22);
        QApplication::clipboard()->setText(QStringLiteral(" 17-4PH"));
        field.setText(kLongName);
        if (clickAtStart) {
            // Painted, as the user sees it before clicking: the view scrolls
            // as it is drawn.
            field.grab();
            QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(1, field.height() / 2));
        }
        QTest::keySequence(&field, keys);
        QCOMPARE(field.text(), after);
        QCOMPARE(field.cursorPosition(), cursor);
    }
};

QTEST_MAIN(TestFilteredTextField)
#include "tst_filteredtextfield.moc"
