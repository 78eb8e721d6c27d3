/*
 * Tests MyDesktopListBox, a multi-column list shown through a header and viewport. The checks
 * cover its tab-separated headings, header colours that follow FakeMachine's dark setting, and
 * bounds checks that throw OutOfBoundsException. They also cover sorting, which asks the
 * CompareRows signal and falls back to the cell texts, plus the mapping between display rows and
 * the order rows were added, selection signals and column alignment. ShownList supplies a shown
 * three-column list for tests that need painting or header clicks. compareNumbersInColumnTwo
 * stands in for a window's answer to comparisons.
 */
#include "platform/Exceptions.h"
#include "support/FakeMachine.h"
#include "windows/base/MyDesktopListBox.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A list of three columns, shown, so that its header has its geometry.
struct ShownList
{
    ShownList()
    {
        list.setColumnCount(3);
        // The one text is split at tabs, one heading per column.
        list.setHeadings(QStringLiteral("Name\tCode\tYoung's M."));
        list.resize(400, 200);
        list.show();
    }

    // The colour of the header just left of the first section's right edge.
    QColor headerColour()
    {
        // The point is found in header coordinates and then mapped into the list's coordinates,
        // because the pixel is read from the picture of the whole list, not of the header alone.
        const QImage image = list.grab().toImage();
        const QHeaderView *header = list.header();
        const QPoint inHeader(header->sectionSize(0) - 6, header->height() / 2);
        return image.pixelColor(header->mapTo(&list, inHeader));
    }

    // Reads the texts in display order, so that after a sort it shows the order the list chose.
    QStringList column(int index) const
    {
        QStringList texts;
        for (qint64 row = 0; row < list.rowCount(); ++row)
            texts.append(list.cellText(row, index));
        return texts;
    }

    MyDesktopListBox list;
};

// Answers the list's comparison as a window does: numbers in column 2.
void compareNumbersInColumnTwo(MyDesktopListBox &list, QList<qint64> *askedColumns = nullptr)
{
    // Only column 2 is decided here; for other columns the answer stays undecided, so the list
    // falls back to its own text comparison. Numbers matter here: as texts "210" sorts before
    // "70", but here 70 < 210 gives -1.
    QObject::connect(&list, &MyDesktopListBox::CompareRows, &list,
                     [&list, askedColumns](qint64 row1, qint64 row2, qint64 column,
                                           MyDesktopListBox::Comparison *answer) {
                         // Records every column the list asks about, so a test can check that a
                         // sort only asks about the sorted column.
                         if (askedColumns)
                             askedColumns->append(column);
                         if (column != 2)
                             return;
                         const double a = list.cellText(row1, column).toDouble();
                         const double b = list.cellText(row2, column).toDouble();
                         answer->result = a < b ? -1 : (a > b ? 1 : 0);
                         answer->decided = true;
                     });
}

} // namespace

class TestMyDesktopListBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The heading text never changes the column count: with four columns and three headings the
    // fourth stays empty, and with five headings the fifth is dropped.
    void headingsFromOneText()
    {
        MyDesktopListBox list;
        list.setColumnCount(4);
        list.setHeadings(QStringLiteral("Name\tCode\tYoung's M."));
        QCOMPARE(list.headerItem()->text(0), QStringLiteral("Name"));
        QCOMPARE(list.headerItem()->text(2), QStringLiteral("Young's M."));
        QCOMPARE(list.headerItem()->text(3), QString());
        list.setHeadings(QStringLiteral("A\tB\tC\tD\tE"));
        QCOMPARE(list.columnCount(), 4);
        QCOMPARE(list.headerItem()->text(3), QStringLiteral("D"));
    }

    // Grey levels of the header background, one for each desktop setting.
    void headerColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("light") << false << QColor(204, 204, 204);
        QTest::newRow("dark") << true << QColor(85, 85, 85);
    }

    void headerColours()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, colour);
        // The fake machine is set before the list is made, so the list is painted under the chosen
        // setting from its first paint.
        FakeMachine machine;
        machine.dark = dark;
        ShownList shown;
        QCOMPARE(shown.headerColour(), colour);
    }

    // The list is grabbed again after the setting changes; the new paint picks up the dark colour
    // without any call on the list.
    void headerFollowsTheDesktopAtTheNextPaint()
    {
        FakeMachine machine;
        ShownList shown;
        QCOMPARE(shown.headerColour(), QColor(204, 204, 204));
        machine.dark = true;
        QCOMPARE(shown.headerColour(), QColor(85, 85, 85));
    }

    void cellTextIsNeverBold()
    {
        QFont bold;
        bold.setBold(true);
        ShownList plain;
        ShownList marked;
        plain.list.addRow({"Aluminum", "6082", "70"});
        marked.list.addRow({"Aluminum", "6082", "70"});
        marked.list.topLevelItem(0)->setFont(0, bold);
        // The widget font is also made bold, but the header keeps the plain list's font, so only
        // the cells could make the two pictures differ.
        marked.list.setFont(bold);
        marked.list.header()->setFont(plain.list.header()->font());
        QCOMPARE(marked.list.viewport()->grab().toImage(), plain.list.viewport()->grab().toImage());

        // A plain tree shows the bold cell bold: the comparison above sees it.
        QTreeWidget tree;
        // The plain tree is the control: the same bold font does change its picture, so the equal
        // pictures above come from the list itself.
        tree.setColumnCount(3);
        tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"Aluminum", "6082", "70"}));
        tree.resize(400, 200);
        const QImage before = tree.viewport()->grab().toImage();
        tree.topLevelItem(0)->setFont(0, bold);
        QVERIFY(tree.viewport()->grab().toImage() != before);
    }

    void rowsAndCellsAreChecked()
    {
        MyDesktopListBox list;
        list.setColumnCount(2);
        // The third value goes beyond the two columns and is dropped; the reads below show both
        // the row and the column limits.
        list.addRow({"a", "b", "hidden"});
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.cellText(0, 1), QStringLiteral("b"));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.cellText(1, 0));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.cellText(-1, 0));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.cellText(0, 2));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.setColumnAlignment(2, Qt::AlignRight));
        // Row -1 is accepted elsewhere as "no selection", so only -2 and rows past the end throw.
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.setSelectedRow(1));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.setSelectedRow(-2));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list.sort(2));
    }

    void rowsKeepTheirOrderUntilSorted()
    {
        ShownList shown;
        compareNumbersInColumnTwo(shown.list);
        // Sorting an empty list does not make later rows sorted: they still stand in the order
        // they were added.
        shown.list.sort(2);
        for (const char *name : {"c", "a", "B"})
            shown.list.addRow({QString::fromLatin1(name), "", "1"});
        QCOMPARE(shown.column(0), (QStringList{"c", "a", "B"}));
        // Column 0 is undecided by the handler, so the texts decide, with letter case set aside:
        // "a", "B", "c".
        shown.list.sort(0);
        QCOMPARE(shown.column(0), (QStringList{"a", "B", "c"}));
    }

    // Each row keeps its place in the order the rows were added through
    // sorting; a removal moves the later ones up, as in the file.
    void rowsKnowWhereTheyWereAdded()
    {
        ShownList shown;
        compareNumbersInColumnTwo(shown.list);
        const QStringList names{"d", "b", "a", "c"};
        for (qsizetype i = 0; i < names.size(); ++i)
            shown.list.addRow({names.at(i), "", QString::number(40 - 10 * i)});
        shown.list.sort(2);
        QCOMPARE(shown.column(0), (QStringList{"c", "a", "b", "d"}));
        for (qint64 row = 0; row < shown.list.rowCount(); ++row) {
            // addedPosition maps a display row to its place in the order of adding, and rowAddedAt
            // maps back. For example, row 0 ("c") was added at position 3.
            const qint64 added = shown.list.addedPosition(row);
            QCOMPARE(names.at(added), shown.list.cellText(row, 0));
            QCOMPARE(shown.list.rowAddedAt(added), row);
        }

        // Removing "b" (position 1) moves "a" and "c" up to positions 1 and 2, while "d" keeps 0.
        shown.list.removeRow(2); // "b", added second
        QCOMPARE(shown.column(0), (QStringList{"c", "a", "d"}));
        QCOMPARE(shown.list.cellText(shown.list.rowAddedAt(0), 0), QStringLiteral("d"));
        QCOMPARE(shown.list.cellText(shown.list.rowAddedAt(1), 0), QStringLiteral("a"));
        QCOMPARE(shown.list.cellText(shown.list.rowAddedAt(2), 0), QStringLiteral("c"));
        // rowAddedAt answers -1 for positions out of range. addedPosition answers -1 only for row
        // -1 and throws for rows past the end.
        QCOMPARE(shown.list.rowAddedAt(3), qint64(-1));
        QCOMPARE(shown.list.rowAddedAt(-1), qint64(-1));
        QCOMPARE(shown.list.addedPosition(-1), qint64(-1));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, shown.list.addedPosition(3));

        // Clearing the list starts the count of positions again at 0.
        shown.list.removeAllRows();
        shown.list.addRow({"e", "", "1"});
        QCOMPARE(shown.list.addedPosition(0), qint64(0));
    }

    void sortAsksTheWindowAndFallsBackToTheTexts()
    {
        ShownList shown;
        QList<qint64> asked;
        compareNumbersInColumnTwo(shown.list, &asked);
        shown.list.addRow({"Steel", "S235", "210"});
        shown.list.addRow({"aluminum", "6082", "70"});
        shown.list.addRow({"Aluminum", "7075", "71.7"});
        shown.list.addRow({"Tool Steel", "AISI 420", "200"});

        // The handler decides every comparison here, so only column 2 is asked about and the
        // numbers give 70, 71.7, 200, 210.
        shown.list.sort(2);
        QCOMPARE(shown.column(2), (QStringList{"70", "71.7", "200", "210"}));
        QVERIFY(!asked.isEmpty());
        QVERIFY(std::all_of(asked.cbegin(), asked.cend(), [](qint64 column) { return column == 2; }));

        shown.list.sort(2, Qt::DescendingOrder);
        QCOMPARE(shown.column(2), (QStringList{"210", "200", "71.7", "70"}));

        // Left undecided: letter case aside, then upper case first.
        shown.list.sort(0);
        QCOMPARE(shown.column(0), (QStringList{"Aluminum", "aluminum", "Steel", "Tool Steel"}));
    }

    // The first click on a section sorts it ascending and the second click turns the order around.
    // 1100 coming last shows the numeric comparison at work, since as text it would sort before
    // 210.
    void headerClickSortsAndTurnsTheOrder()
    {
        ShownList shown;
        compareNumbersInColumnTwo(shown.list);
        shown.list.addRow({"a", "", "210"});
        shown.list.addRow({"b", "", "70"});
        shown.list.addRow({"c", "", "1100"});
        QVERIFY(QTest::qWaitForWindowExposed(&shown.list));
        QHeaderView *header = shown.list.header();
        QSignalSpy clicked(header, &QHeaderView::sectionClicked);
        const QPoint third(header->sectionViewportPosition(2) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(shown.column(2), (QStringList{"70", "210", "1100"}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(shown.column(2), (QStringList{"1100", "210", "70"}));
    }

    // Rows put in again stand in the order they are added, so the header
    // marks no sort, and the next click sorts as the first one does.
    void refilledListShowsNoSort_data()
    {
        QTest::addColumn<int>("clicksBefore");
        QTest::newRow("ascending") << 1;
        QTest::newRow("descending") << 2;
    }

    // Runs with one click (ascending) and two clicks (descending) before refilling. In both runs
    // the refill must drop the sort state.
    void refilledListShowsNoSort()
    {
        QFETCH(int, clicksBefore);
        const auto fill = [](MyDesktopListBox &list) {
            list.removeAllRows();
            list.addRow({"a", "", "210"});
            list.addRow({"b", "", "70"});
            list.addRow({"c", "", "1100"});
        };
        // Never sorted, this list gives the header picture and the order of adding that the
        // refilled list must match.
        ShownList never;
        fill(never.list);
        ShownList shown;
        compareNumbersInColumnTwo(shown.list);
        fill(shown.list);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.list));
        QHeaderView *header = shown.list.header();
        const QPoint third(header->sectionViewportPosition(2) + 10, header->height() / 2);
        for (int click = 0; click < clicksBefore; ++click)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, third);
        // Makes sure the clicks really sorted, so the checks after the refill mean something.
        QVERIFY(shown.column(2) != never.column(2));

        fill(shown.list);
        QCOMPARE(shown.column(2), (QStringList{"210", "70", "1100"}));
        QVERIFY(!header->isSortIndicatorShown());
        const QImage picture = header->grab().toImage();
        const QString path = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("mydesktoplistbox-refilled-%1.png").arg(clicksBefore));
        // Saves a picture next to the test binary so it can be looked at; the check only needs the
        // save to succeed.
        QVERIFY2(shown.list.grab().save(path), qPrintable(path));
        QCOMPARE(picture, never.list.header()->grab().toImage());

        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(shown.column(2), (QStringList{"70", "210", "1100"}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(shown.column(2), (QStringList{"1100", "210", "70"}));
    }

    // The handler throws on its first call. The exception leaves sort after that single
    // comparison, and all three rows are still there.
    void failedComparisonPassesAfterTheSort()
    {
        MyDesktopListBox list;
        list.setColumnCount(3);
        int asked = 0;
        QObject::connect(&list, &MyDesktopListBox::CompareRows, &list,
                         [&asked](qint64, qint64, qint64, MyDesktopListBox::Comparison *) {
                             ++asked;
                             throw IOException(QStringLiteral("comparison failed"));
                         });
        for (const char *name : {"c", "b", "a"})
            list.addRow({QString::fromLatin1(name), "", ""});
        QVERIFY_THROWS_EXCEPTION(IOException, list.sort(0));
        QCOMPARE(asked, 1);
        QCOMPARE(list.rowCount(), 3);
    }

    void selection()
    {
        MyDesktopListBox list;
        list.setColumnCount(2);
        list.addRow({"a", "1"});
        list.addRow({"b", "2"});
        QSignalSpy changed(&list, &MyDesktopListBox::SelectionChanged);
        // With nothing selected the row is -1. Each change below emits SelectionChanged once.
        QCOMPARE(list.selectedRow(), -1);
        list.setSelectedRow(1);
        QCOMPARE(list.selectedRow(), 1);
        QCOMPARE(changed.size(), 1);
        list.setSelectedRow(0);
        QCOMPARE(list.selectedRow(), 0);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(list.selectedItems().size(), 1);
        list.setSelectedRow(-1);
        QCOMPARE(list.selectedRow(), -1);
        QCOMPARE(changed.size(), 3);
        // Selecting row 1 emits the fourth signal, and clearing the rows emits the fifth as the
        // selection goes back to -1.
        list.setSelectedRow(1);
        list.removeAllRows();
        QCOMPARE(list.selectedRow(), -1);
        QCOMPARE(changed.size(), 5);
    }

    void columnAlignment()
    {
        MyDesktopListBox list;
        list.setColumnCount(4);
        // Reads back only the horizontal part: AlignRight | AlignVCenter comes back as AlignRight,
        // and untouched columns stay AlignLeft.
        QCOMPARE(list.columnAlignment(3), Qt::AlignLeft);
        list.setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(list.columnAlignment(3), Qt::AlignRight);
        QCOMPARE(list.columnAlignment(2), Qt::AlignLeft);
    }
};

QTEST_MAIN(TestMyDesktopListBox)
#include "tst_mydesktoplistbox.moc"
