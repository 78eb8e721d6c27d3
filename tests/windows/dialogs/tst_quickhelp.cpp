#include "app/ReportCheck.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/dialogs/QuickHelp.h"
#include "windows/dialogs/DialogTesting.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

QTextEdit *areaOf(QWidget *window)
{
    return window->findChild<QTextEdit *>(QStringLiteral("txaQuickHelp"));
}

QPushButton *okOf(QWidget *window)
{
    return window->findChild<QPushButton *>(QStringLiteral("cmdOK"));
}

// Closes the open quick help, so that the next test starts without one.
void closeQuickHelp(QuickHelp *help)
{
    QPointer<QuickHelp> gone(help);
    help->close();
    runDeferredDeletes();
    QVERIFY(gone.isNull());
}

} // namespace

class TestQuickHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { MyBaseWindow::Language = QStringLiteral("en"); }

    // A test that failed half-way leaves no quick help behind.
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QuickHelp *>(window))
                window->close();
        }
        runDeferredDeletes();
    }

    // The whole text, its leading blanks and empty lines intact, in the
    // document font at 12 points, in a window centred on the main window.
    void opensWithTheHelpText()
    {
        StandInMainWindow main;
        QuickHelp *help = QuickHelp::instance();
        QTextEdit *area = areaOf(help);
        QVERIFY(area);

        QCOMPARE(area->document()->blockCount(), 44);
        const QStringList lines = area->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 44);
        QCOMPARE(lines.first(), QStringLiteral("   Short procedure:"));
        QCOMPARE(lines.last(), QStringLiteral("   how it works."));
        QCOMPARE(lines.at(7), QString());
        QCOMPARE(lines.at(3), QStringLiteral("    (Young's modulus and max. stress)."));
        QCOMPARE(help->windowTitle(), QStringLiteral("Quick Help"));
        QCOMPARE(area->font().pointSize(), 12);
        QCOMPARE(area->document()->defaultFont().pointSize(), 12);

        QCOMPARE(help->Width(), 440);
        QCOMPARE(help->Height(), 560);
        QCOMPARE(help->Left(), main.Left() - (440 - 656) / 2);
        QCOMPARE(help->Top(), main.Top() + 375 / 2 - 560 / 2);
        QVERIFY(!help->parentWidget());
        QCOMPARE(help->windowModality(), Qt::NonModal);
        closeQuickHelp(help);
    }

    // Asked again while open, the same window, its text, title and place
    // untouched, in the language it opened in; a new one after closing
    // takes the language of that moment.
    void oneInstanceKeepingItsLanguage()
    {
        Translations nl({{QStringLiteral("nl"),
                          R"({"QuickHelp.kQuickHelpTxt": "Korte procedure:\rEinde.", "MyBaseWindow.kQuickHelp": "Snelle hulp"})"}});
        StandInMainWindow main;
        QuickHelp *help = QuickHelp::instance();
        help->show();
        areaOf(help)->append(QStringLiteral("typed"));
        help->move(5, 6);

        MyBaseWindow::Language = QStringLiteral("nl");
        QCOMPARE(QuickHelp::instance(), help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Quick Help"));
        QVERIFY(areaOf(help)->toPlainText().endsWith(QStringLiteral("\ntyped")));
        QCOMPARE(help->pos(), QPoint(5, 6));

        QPointer<QuickHelp> first(help);
        QTest::mouseClick(okOf(help), Qt::LeftButton);
        runDeferredDeletes();
        QVERIFY(first.isNull());

        QuickHelp *next = QuickHelp::instance();
        QCOMPARE(next->windowTitle(), QStringLiteral("Snelle hulp"));
        QCOMPARE(areaOf(next)->toPlainText(), QStringLiteral("Korte procedure:\nEinde."));
        closeQuickHelp(next);
    }

    // Escape closes the window, wherever the focus is.
    void escapeCloses()
    {
        StandInMainWindow main;
        QPointer<QuickHelp> help(QuickHelp::instance());
        help->show();
        QVERIFY(QTest::qWaitForWindowActive(help.data()));
        areaOf(help)->setFocus();
        QTest::keyClick(areaOf(help), Qt::Key_Escape);
        runDeferredDeletes();
        QVERIFY(help.isNull());
    }

    // The quick help, unlike the document window, keeps its selection in
    // sight while the focus is elsewhere.
    void selectionShownWithoutTheFocus()
    {
        StandInMainWindow main;
        QuickHelp *help = QuickHelp::instance();
        const SelectionPictures seen = selectionPictures(areaOf(help), okOf(help), 20);
        QVERIFY(!seen.unselected.isNull());
        QVERIFY2(seen.away != seen.unselected, "the selection is not drawn while the focus is elsewhere");
        QVERIFY2(seen.inArea != seen.unselected, "the selection is not drawn in the focused area");
        QVERIFY(seen.kept);
        closeQuickHelp(help);
    }

    // In dark mode the text is light on the dark area, through the palette.
    void darkMode()
    {
        FakeMachine machine;
        machine.dark = true;
        StandInMainWindow main;
        QuickHelp *help = QuickHelp::instance();
        QCOMPARE(areaOf(help)->palette().color(QPalette::Base), QColor(5, 5, 5));
        QCOMPARE(areaOf(help)->palette().color(QPalette::Text), QColor(240, 240, 240));
        QCOMPARE(help->backgroundColor(), QColor(32, 95, 200));
        QVERIFY(grabToPng(help, QStringLiteral("quickhelp-dark.png")));
        QCOMPARE(help->grab().toImage().pixelColor(3, 3), QColor(32, 95, 200));
        closeQuickHelp(help);
    }

    void lightMode()
    {
        FakeMachine machine;
        StandInMainWindow main;
        QuickHelp *help = QuickHelp::instance();
        QCOMPARE(areaOf(help)->palette().color(QPalette::Base), QColor(240, 240, 240));
        QCOMPARE(areaOf(help)->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(help->backgroundColor(), QColor(160, 190, 240));
        QVERIFY(grabToPng(help, QStringLiteral("quickhelp.png")));
        closeQuickHelp(help);
    }

    // Resizable between 440 x 250 and 600 x 1600: the text grows with the
    // window, OK widens and stays at the bottom.
    void resizing()
    {
        StandInMainWindow main;
        QuickHelp *help = QuickHelp::instance();
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->minimumSize(), QSize(440, 250));
        QCOMPARE(help->maximumSize(), QSize(600, 1600));

        help->resize(600, 800);
        QTRY_COMPARE(help->Height(), 800);
        QCOMPARE(areaOf(help)->geometry(), QRect(10, 10, 580, 744));
        QCOMPARE(okOf(help)->geometry(), QRect(170, 764, 260, 26));
        closeQuickHelp(help);
    }

    // Without a main window to centre on, the failure is reported and the
    // window opens as far as it got.
    void openingFailureIsReported()
    {
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        QuickHelp *help = QuickHelp::instance();
        QVERIFY(help);
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("QuickHelp.Opening"), 0));
        closeQuickHelp(help);
    }
};

QTEST_MAIN(TestQuickHelp)
#include "tst_quickhelp.moc"
