/*
 * Drives the main window's buttons, icons and material list through the test helpers and checks
 * what each control leaves behind. Checks cover the fields that change, the selected row, the
 * results, the Calculate button, the colours and the dialogs or windows shown. FakeMachine,
 * ScriptedDialogs and ScriptedWindows stand in for the outside world: opened links, answered
 * dialogs and shown editors. Shared state is the default locale, the unit setting singleton, the
 * translation folder, the interface language and the changes-made flag. Each test that alters one
 * of these sets it back, either itself or in cleanup.
 */
#include "app/MySettings.h"
#include "app/ReportCheck.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextField.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/theHinge.h"
#include "platform/Exceptions.h"
#include "platform/Localised.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedWindows.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/MainWindowTesting.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {

using W = ArveloMain &;

// The background the result fields keep after an invalid hinge has been calculated; clearInput
// expects it to survive clearing.
const QColor kPaleRed(255, 204, 204);

// The order here matters: calculateInvalidHinge pairs it index by index with its values, and
// loadExample's expected change lists follow it.
QList<QLineEdit *> inputFields(W w)
{
    return {w.txtD1(), w.txtD2(), w.txtH(), w.txtT(), w.txtL(), w.txtDZ(), w.txtEmod(), w.txtMaxS()};
}

// Every result field under the window, found by type, so no check depends on the results being
// listed by hand.
QList<ResultTextField *> resultFields(W w)
{
    return w.findChildren<ResultTextField *>();
}

// Each change of the eight input fields, as "name=text", in order.
class ChangeLog
{
public:
    // Only changes after construction are logged, so a test builds the log once its setup is done;
    // the connection's context is the field, so it lasts as long as the field, not the log.
    explicit ChangeLog(W w)
    {
        for (QLineEdit *field : inputFields(w)) {
            QObject::connect(field, &QLineEdit::textChanged, field, [this, field](const QString &text) {
                changes.append(field->objectName() + QLatin1Char('=') + text);
            });
        }
    }
    QStringList changes;
};

// Columns are name, symbol, modulus and stress. Row 0's 70 and 200 are what the example must copy;
// row 1's different values would show if the wrong row were used.
void addMaterials(W w)
{
    w.lstMat()->addRow({QStringLiteral("Alpha"), QStringLiteral("A"), QStringLiteral("70"), QStringLiteral("200")});
    w.lstMat()->addRow({QStringLiteral("Beta"), QStringLiteral("B"), QStringLiteral("110"), QStringLiteral("500")});
}

// An invalid hinge calculated: pale red results, the warning shown.
void calculateInvalidHinge(W w)
{
    // The metric example's values except H, which is 7 instead of 0.5; this makes the hinge
    // invalid, so results turn pale red and the warning shows.
    const QStringList values{"7", "7", "7", "20", "30", "0.25", "210", "315"};
    const QList<QLineEdit *> fields = inputFields(w);
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(values[i]);
    w.cmdCalculate()->click();
}

// Counts the closing events, so a test can tell that Exit ran the close path exactly once.
class ClosingWindow : public ArveloMain
{
public:
    int closings = 0;
    void Event_Closing() override { ++closings; }
};

} // namespace

class TestArveloMainControls : public QObject
{
    Q_OBJECT

private:
    // The default locale as found at start-up, restored after every test.
    QLocale m_locale;

private Q_SLOTS:
    void initTestCase() { m_locale = QLocale(); }
    // An English default locale gives decimal points, which most expected strings assume; rows
    // needing a comma set their own.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup()
    {
        QLocale::setDefault(m_locale);
        // The flag is shared by all windows, so a test that edits fields must not leave it set for
        // the next one.
        ArveloMainTestAccess::changesAreMade() = false;
    }

    // The example of the settings' unit system fills D1, D2, H, T, L and dZ
    // in that order; with rows in the list, row 0's material fills the
    // modulus and stress, also when row 0 was already selected; with none,
    // the example's own values.
    void loadExample_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("withList");
        // -1 means no row selected before the example is loaded.
        QTest::addColumn<qint64>("selectedBefore");
        QTest::addColumn<QStringList>("changes");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QStringList metric{"txtD1=7", "txtD2=7", "txtH=0.5", "txtT=20", "txtL=30", "txtDZ=0.25"};
        const QStringList imperial{"txtD1=275", "txtD2=275", "txtH=20", "txtT=900", "txtL=1200", "txtDZ=10"};
        const QStringList row0{"txtEmod=70", "txtMaxS=200"};
        QTest::newRow("metric, list") << true << english << true << qint64(-1) << metric + row0;
        // Row 0 already selected means selecting it changes nothing, yet its modulus and stress
        // must still be filled.
        QTest::newRow("metric, row 0 selected before") << true << english << true << qint64(0) << metric + row0;
        QTest::newRow("metric, row 1 selected before") << true << english << true << qint64(1) << metric + row0;
        QTest::newRow("metric, empty list")
            << true << english << false << qint64(-1) << metric + QStringList{"txtEmod=210", "txtMaxS=315"};
        QTest::newRow("imperial, list") << false << english << true << qint64(-1) << imperial + row0;
        QTest::newRow("imperial, empty list")
            << false << english << false << qint64(-1) << imperial + QStringList{"txtEmod=30400", "txtMaxS=43500"};
        // With a German locale the example's fractions come out with commas, for example 0.5 as
        // "0,5".
        QTest::newRow("metric, decimal comma")
            << true << QLocale(QLocale::German, QLocale::Germany) << false << qint64(-1)
            << QStringList{"txtD1=7",      "txtD2=7",      "txtH=0,5", "txtT=20", "txtL=30", "txtDZ=0,25",
                           "txtEmod=210", "txtMaxS=315"};
    }

    void loadExample()
    {
        QFETCH(bool, metric);
        QFETCH(QLocale, locale);
        QFETCH(bool, withList);
        QFETCH(qint64, selectedBefore);
        QFETCH(QStringList, changes);
        QLocale::setDefault(locale);
        ArveloMain window;
        ArveloMainTestAccess::open(window, metric);
        if (withList)
            addMaterials(window);
        // Applied even without rows, where -1 keeps the list unselected.
        window.lstMat()->setSelectedRow(selectedBefore);
        // Distinct values, so that a field left out or filled twice shows.
        const QList<QLineEdit *> fields = inputFields(window);
        // The fields get 901 to 908, which match no example value, so each fill shows as exactly
        // one change.
        for (int i = 0; i < fields.size(); ++i)
            fields[i]->setText(QString::number(901 + i));
        // Calculating first turns the button off, so the later check can show that loading the
        // example turned it back on.
        window.cmdCalculate()->click();
        QVERIFY(!window.cmdCalculate()->isEnabled());
        ChangeLog log(window);

        window.cmdLoadExample()->click();

        QCOMPARE(log.changes, changes);
        QCOMPARE(window.lstMat()->selectedRow(), withList ? 0 : -1);
        // Inputs changed, nothing calculated.
        for (ResultTextField *field : resultFields(window))
            QCOMPARE(field->text(), QStringLiteral("-"));
        QVERIFY(window.cmdCalculate()->isEnabled());
    }

    // The example follows the unit setting at the moment it is asked for.
    void exampleFollowsTheSettingEachTime()
    {
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        window.cmdLoadExample()->click();
        QCOMPARE(window.txtL()->text(), QStringLiteral("30"));
        // Metric lives in the settings singleton, read afresh at each click; it is set back to
        // true afterwards for later tests.
        MySettings::getInstance().Metric = false;
        window.cmdLoadExample()->click();
        QCOMPARE(window.txtL()->text(), QStringLiteral("1200"));
        MySettings::getInstance().Metric = true;
    }

    // Clear Input: eight empty fields, no row, results "-", Calculate off
    // even though the emptying turned it on; the colours stay.
    void clearInput()
    {
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        addMaterials(window);
        // The invalid calculation gives pale red results and the shown warning; selecting row 1
        // and editing D1 then turn Calculate on.
        calculateInvalidHinge(window);
        window.lstMat()->setSelectedRow(1);
        window.txtD1()->setText(QStringLiteral("8"));
        QVERIFY(window.cmdCalculate()->isEnabled());
        // Cleared here so the test can show that Clear Input allows calculations again.
        window.bDoCalculations = false;

        window.cmdClearAllInput()->click();

        for (QLineEdit *field : inputFields(window))
            QCOMPARE(field->text(), QString());
        QCOMPARE(window.lstMat()->selectedRow(), qint64(-1));
        QCOMPARE(window.lstMat()->rowCount(), qint64(2));
        for (ResultTextField *field : resultFields(window))
            QCOMPARE(field->text(), QStringLiteral("-"));
        QVERIFY(!window.cmdCalculate()->isEnabled());
        QVERIFY(window.lblNonValidFlexure()->isHidden());
        QVERIFY(window.bDoCalculations);
        QCOMPARE(ControlColours::background(window.ResultCx()), kPaleRed);
    }

    // The material button: calculations blocked while the editor is open,
    // the editor centred on the window, allowed again afterwards; a new
    // editor at every opening.
    void materialButton()
    {
        FakeMachine machine;
        ScriptedWindows windows;
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        addMaterials(window);
        window.lstMat()->setSelectedRow(1);
        window.setLeft(300);
        window.setTop(200);
        QPointer<QWidget> first;
        bool blocked = false;
        QRect editorAt;
        // The answer runs while the editor is shown, so it sees the blocking flag and the position
        // from inside the editor's lifetime.
        windows.answer([&](QWidget &editor) {
            first = &editor;
            blocked = !window.bDoCalculations;
            editorAt = editor.frameGeometry();
            editor.close();
        });
        window.cmdMaterial()->click();

        QCOMPARE(windows.shown().size(), 1);
        QCOMPARE(windows.shown().at(0).className, QStringLiteral("EditMaterial"));
        QCOMPARE(windows.shown().at(0).title, QStringLiteral("Edit Material List"));
        QVERIFY(blocked);
        // Centred on the whole window, its menu bar included.
        const QRect main = window.frameGeometry();
        // 217 is also the left expected in the "room around" row of the on-screen test, where the
        // main window is at the same place.
        QCOMPARE(editorAt.left(), 300 - 83);
        QCOMPARE(editorAt.left() - main.left(), main.right() - editorAt.right());
        // The vertical gaps may differ by one because centring an odd height difference must
        // round.
        QVERIFY(std::abs((editorAt.top() - main.top()) - (main.bottom() - editorAt.bottom())) <= 1);
        QVERIFY(window.bDoCalculations);
        QCOMPARE(window.lstMat()->selectedRow(), qint64(1));

        bool anotherEditor = false;
        windows.answer([&](QWidget &editor) {
            // If the first editor was deleted, the QPointer reads null, so an editor at a reused
            // address still counts as another.
            anotherEditor = &editor != first.data();
            editor.close();
        });
        window.cmdMaterial()->click();
        QVERIFY(anotherEditor);
    }

    // Centred on the main window, the wider editor is moved just enough to
    // lie wholly on the screen.
    void materialButtonKeepsTheEditorOnScreen_data()
    {
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<int>("editorLeft");
        QTest::addColumn<bool>("onTheBottom"); // else centred vertically
        // QRect::bottom() is the last row, top plus height minus one; the "low" row expects that
        // row to be 1079.
        QTest::newRow("room around") << QPoint(300, 200) << 217 << false;
        QTest::newRow("left edge") << QPoint(0, 200) << 0 << false;
        // Placed against the right, the editor is pulled left until it fits instead of being
        // centred.
        QTest::newRow("right edge") << QPoint(1920 - 600, 200) << 1920 - 766 << false;
        QTest::newRow("low") << QPoint(300, 900) << 217 << true;
    }

    void materialButtonKeepsTheEditorOnScreen()
    {
        QFETCH(QPoint, mainAt);
        QFETCH(int, editorLeft);
        QFETCH(bool, onTheBottom);
        FakeMachine machine;
        ScriptedWindows windows;
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        window.setLeft(mainAt.x());
        window.setTop(mainAt.y());
        const QRect main = window.frameGeometry();
        QRect shown;
        // The editor is not closed here; only its geometry at the moment of showing is recorded.
        windows.answer([&](QWidget &editor) { shown = editor.frameGeometry(); });
        window.cmdMaterial()->click();
        QCOMPARE(shown.left(), editorLeft);
        if (onTheBottom)
            QCOMPARE(shown.bottom(), 1079);
        else
            QVERIFY(std::abs((shown.top() - main.top()) - (main.bottom() - shown.bottom())) <= 1);
    }

    // A failure while the editor is shown is reported at position 0, and
    // calculations stay blocked until the next change.
    void materialButtonFailure()
    {
        FakeMachine machine;
        ScriptedDialogs dialogs;
        ScriptedWindows windows;
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        // Throwing from inside the shown editor makes the failure happen while calculations are
        // blocked.
        windows.answer([](QWidget &) { throw IOException(QStringLiteral("editor")); });
        // The report dialog's answer is scripted before the click, since the dialog would
        // otherwise wait for a user.
        dialogs.click(kReportCancel);
        window.cmdMaterial()->click();
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("ArveloMain.cmdMaterial.Pressed"), 0));
        QVERIFY(!window.bDoCalculations);
        // Any input change turns calculations back on after the failure left them off.
        window.txtD1()->setText(QStringLiteral("1"));
        QVERIFY(window.bDoCalculations);
    }

    // The web icon opens the website of the interface language.
    void webIcon_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        // No English file is written, so "en" gets the built-in address; only the Dutch file
        // overrides it.
        QTest::newRow("en") << "en" << "https://www.example.org/arvelo/";
        QTest::newRow("nl") << "nl" << "https://www.example.org/nl/arvelo/";
    }

    void webIcon()
    {
        QFETCH(QString, language);
        QFETCH(QString, address);
        QTemporaryDir translations;
        QVERIFY(translations.isValid());
        QFile dutch(translations.filePath(QStringLiteral("nl.json")));
        QVERIFY(dutch.open(QIODevice::WriteOnly));
        // Overrides the translated web address for Dutch only.
        dutch.write("{\"ArveloMain.kWebAddress\": \"https://www.example.org/nl/arvelo/\"}");
        dutch.close();
        const QString folderBefore = Localised::translationsFolder();
        Localised::setTranslationsFolder(translations.path());
        // The cache is cleared so the new folder is read rather than earlier translations.
        Localised::clearCache();
        const QString languageBefore = ArveloMain::Language;
        ArveloMain::Language = language;

        FakeMachine machine;
        ArveloMain window;
        QTest::mouseClick(window.cnvWeb(), Qt::LeftButton, {}, QPoint(4, 4));

        // Language and folder are restored before the comparison, so a failing compare still
        // leaves them as they were.
        ArveloMain::Language = languageBefore;
        Localised::setTranslationsFolder(folderBefore);
        Localised::clearCache();
        QCOMPARE(machine.openedUrls, QList<QUrl>{QUrl(address)});
    }

    // The mail icon opens a mail with the greeting and the closing only.
    void mailIcon()
    {
        FakeMachine machine;
        ArveloMain window;
        QTest::mouseClick(window.cnvMail(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(machine.openedUrls.size(), 1);
        // Fully encoded, spaces read %20 and each line break %0D%0A. The expected body is the
        // greeting, three blank lines, then the closing.
        const QString link = machine.openedUrls.at(0).toString(QUrl::FullyEncoded);
        QVERIFY2(link.startsWith(QStringLiteral("mailto:arvelo@example.org?")), qPrintable(link));
        QVERIFY2(link.endsWith(QStringLiteral("&body=Hi%20Robin,%0D%0A%0D%0A%0D%0A%0D%0AKind%20Regards,%0D%0A")),
                 qPrintable(link));
    }

    // When nothing on the machine opens the web address or the mail, the
    // user is told so, with the address to use by hand.
    void iconsThatNothingOpensTellTheUser_data()
    {
        QTest::addColumn<bool>("web");
        QTest::addColumn<QString>("address");
        QTest::newRow("web") << true << QStringLiteral("https://www.example.org/arvelo/");
        QTest::newRow("mail") << false << QStringLiteral("arvelo@example.org");
    }

    void iconsThatNothingOpensTellTheUser()
    {
        QFETCH(bool, web);
        QFETCH(QString, address);
        FakeMachine machine;
        // Opening reports failure, yet the attempt is still recorded, which the count of one
        // checks.
        machine.openUrlResult = false;
        ScriptedDialogs dialogs;
        // The message box's OK is scripted before the click so that showing it does not block.
        dialogs.click(QStringLiteral("OK"));
        ArveloMain window;
        QTest::mouseClick(web ? window.cnvWeb() : window.cnvMail(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(machine.openedUrls.size(), 1);
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.shown().at(0).text.contains(address), qPrintable(dialogs.shown().at(0).text));
        QCOMPARE(dialogs.shown().at(0).buttons, QStringList{QStringLiteral("OK")});
    }

    // A screen reader meets the main window as a window with its title.
    void mainWindowIsAWindowToScreenReaders()
    {
        ArveloMain window;
        window.setWindowTitle(QStringLiteral("Arvelo - 2.2.0 "));
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(seen);
        QCOMPARE(seen->role(), QAccessible::Window);
        // The trailing space in the title is kept in the accessible name.
        QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("Arvelo - 2.2.0 "));
    }

    // Over either icon the pointer is a pointing hand; leaving it, the
    // arrow. The window's own cursor stays.
    void iconCursors()
    {
        ArveloMain window;
        for (Canvas *icon : {window.cnvWeb(), window.cnvMail()}) {
            enter(icon);
            QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);
            // The hand belongs to the icon alone; the window's cursor is not touched.
            QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
            leave(icon);
            QCOMPARE(icon->cursor().shape(), Qt::ArrowCursor);
        }
    }

    // The modulus and stress columns in numeric order, the names in text
    // order.
    void rowComparison()
    {
        ArveloMain window;
        MyDesktopListBox *list = window.lstMat();
        list->addRow({QStringLiteral("Steel"), QStringLiteral("S"), QStringLiteral("200"), QStringLiteral("1360")});
        list->addRow({QStringLiteral("Aluminium"), QStringLiteral("A"), QStringLiteral("70"), QStringLiteral("200")});
        list->addRow({QStringLiteral("Brass"), QStringLiteral("B"), QStringLiteral("1000"), QStringLiteral("90")});
        const auto column = [list](qint64 c) {
            QStringList cells;
            for (qint64 row = 0; row < list->rowCount(); ++row)
                cells.append(list->cellText(row, c));
            return cells;
        };
        // Sorting column 2 as text would give 1000, 200, 70; numeric order gives 70, 200, 1000.
        list->sort(2);
        QCOMPARE(column(2), (QStringList{"70", "200", "1000"}));
        list->sort(3);
        // As text, 1360 would come before 200 and 90; numeric order puts 90 first.
        QCOMPARE(column(3), (QStringList{"90", "200", "1360"}));
        list->sort(0);
        QCOMPARE(column(0), (QStringList{"Aluminium", "Brass", "Steel"}));
    }

    // Exit closes the window it belongs to, as its close box does.
    void exitClosesTheWindow()
    {
        ClosingWindow window;
        // The window is shown and exposed first, so the visibility check after Exit means
        // something.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.cmdExit()->click();
        QVERIFY(!window.isVisible());
        // Exactly one closing event: Exit follows the close path once, like the close box.
        QCOMPARE(window.closings, 1);
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainControls)
#include "tst_arvelomaincontrols.moc"
