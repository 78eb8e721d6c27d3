/*
 * Tests MyBaseWindow, the base of the program's windows, through TestWindow, a subclass built the
 * way the real windows are: it owns its RWfiles service and a MyDesktopListBox, and sends the
 * list's CompareRows requests to SortListBox. Loading runs GetMaterials into the shared static
 * MatData, then FillMatlist into the list, which cleans up, completes and writes back MatList.csv
 * in a temporary folder that init points RWfiles at. MatData, Language and the default locale are
 * shared by all windows, so init and cleanup reset them around every test. FakeMachine,
 * ScriptedDialogs and ScriptedWindows let tests set dark mode, queue answers to error reports and
 * watch modal windows. Further tests cover geometry, centring, colours, fonts, help paths and
 * localised texts.
 */
#include "app/MySettings.h"
#include "app/ReportCheck.h"
#include "platform/Exceptions.h"
#include "platform/Localised.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedWindows.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"
#include "windows/base/DocumentFont.h"
#include "windows/base/MyBaseWindow.h"
#include "windows/base/MyDesktopListBox.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cstdlib>

namespace {

// A header and two six-field material lines; each material is already complete, so on its own it
// needs no writing back.
const QString kHeader = QStringLiteral("Name,Code,GPa,MPa,ksi,psi");
const QString kAluminum = QStringLiteral("Aluminum,6082-T6 HV=99,70,260,10150,37700");
const QString kSteel = QStringLiteral("Steel S235,S235,210,235,30460,34100");

// A window as the program's windows are made: a subclass that makes its own
// services and its materials list.
class TestWindow : public MyBaseWindow
{
public:
    // columns sets the list's column count, so four-column windows can be tested too. The lambda
    // answers each CompareRows with SortListBox: decided tells the list whether SortListBox
    // ordered the two rows, and result holds the order when it did.
    explicit TestWindow(int columns = 6)
    {
        RWfiles = std::make_unique<::RWfiles>();
        list = new MyDesktopListBox(content());
        list->setColumnCount(columns);
        connect(list, &MyDesktopListBox::CompareRows, this,
                [this](qint64 row1, qint64 row2, qint64 column, MyDesktopListBox::Comparison *answer) {
                    answer->decided = SortListBox(list, row1, row2, column, answer->result);
                });
    }

    // Fills the list as the windows do.
    void load()
    {
        // MatData is shared by every window; fileIsReadOnceAndShared shows that later loads reuse
        // it once it is filled, instead of reading the file again.
        MatData = GetMaterials();
        FillMatlist(list);
    }

    QStringList row(qint64 index) const
    {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells.append(list->cellText(index, column));
        return cells;
    }

    QStringList names() const
    {
        QStringList all;
        for (qint64 i = 0; i < list->rowCount(); ++i)
            all.append(list->cellText(i, 0));
        return all;
    }

    using MyBaseWindow::AppHelpFolder;
    using MyBaseWindow::CenterWindowToParent;
    using MyBaseWindow::ChangesAreMade;
    using MyBaseWindow::FillMatlist;
    using MyBaseWindow::GetMaterials;
    using MyBaseWindow::isMetric;
    using MyBaseWindow::MatData;
    using MyBaseWindow::Material;
    using MyBaseWindow::RightAlignMatListbox;
    using MyBaseWindow::SetDarkMode;
    using MyBaseWindow::SetFontNameAndSize;
    using MyBaseWindow::SetFontSize;
    using MyBaseWindow::SortListBox;

    // Made with content() as its parent, so it lies inside the content area that contentColour and
    // the geometry tests measure.
    MyDesktopListBox *list;
};

// Joins lines with CR LF and no trailing line end, the form a cleaned file takes, and encodes the
// result as UTF-8 bytes.
QByteArray lines(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

// The pixel in the middle of the content area.
QColor contentColour(MyBaseWindow &window)
{
    // grab renders the window into an image, so the colour can be read back pixel by pixel.
    const QImage image = window.grab().toImage();
    const QPoint centre = window.content()->geometry().center();
    return image.pixelColor(centre);
}

} // namespace

// Each test gets a fresh temporary folder in folder; filePath is the MatList.csv inside it that
// the windows read and write.
class TestMyBaseWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString filePath() const { return folder->filePath(QStringLiteral("MatList.csv")); }

    // Writes the bytes exactly as given, so a test controls the line ends and the encoding.
    void writeMatList(const QByteArray &bytes)
    {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing file reads as empty bytes; tests that must tell a missing file from an empty one
    // use QFile::exists.
    QByteArray readMatList() const
    {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Runs before every test. Clearing the static MatData makes the next load read the file again,
    // clearing Language gives the English list, and a US default locale shows numbers with a
    // decimal point unless a test sets another.
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        RWfiles::sFilePath = folder->path();
        TestWindow::MatData.clear();
        MyBaseWindow::Language.clear();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Puts the shared statics back after every test and restores the C locale as the default.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        RWfiles::sFilePath.clear();
        MySettings::AppPath.clear();
    }

    // Before any load the statics start cleared: no changes recorded, isMetric false and no
    // material chosen.
    void sharedStateStartsEmpty()
    {
        QVERIFY(!TestWindow::ChangesAreMade);
        TestWindow window;
        QVERIFY(!window.isMetric);
        QVERIFY(window.Material.isEmpty());
    }

    // Without MatList.csv the window shows the sixteen built-in materials in English, six columns
    // with US-style values. The folder stays empty even after a second load, so the built-in list
    // is never written out.
    void noFileGivesTheBuiltInListAndWritesNothing()
    {
        TestWindow window;
        window.load();
        QCOMPARE(window.list->rowCount(), 16);
        QCOMPARE(window.row(0), (QStringList{"Aluminum", "5052-H32 HV=68", "70.3", "193", "10200", "28000"}));
        QCOMPARE(window.row(15), (QStringList{"Tool Steel", "AISI 440C HV=620", "200", "1900", "29000", "275570"}));
        QCOMPARE(window.names().mid(6, 6), (QStringList{"Silicon Carbide", "Silicon Nitride", "Stainless steel",
                                                        "Stainless steel", "Stainless steel", "Steel S235"}));
        QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
        window.load();
        QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
    }

    // Language "nl" changes only the names: row 11 keeps the English list's code and values under
    // the Dutch name.
    void dutchNamesWithoutFile()
    {
        MyBaseWindow::Language = QStringLiteral("nl");
        TestWindow window;
        window.load();
        QCOMPARE(window.list->rowCount(), 16);
        QCOMPARE(window.row(11), (QStringList{"Staal S235", "S235", "210", "235", "30460", "34100"}));
        QCOMPARE(window.names().first(), QStringLiteral("Aluminium"));
        QCOMPARE(window.names().at(8), QStringLiteral("RVS"));
        QCOMPARE(window.names().last(), QStringLiteral("Gereedschapsstaal"));
        QVERIFY(!QFile::exists(filePath()));
    }

    // The second window still shows the material the first one read, although the file is gone by
    // then, because the loaded text lives in the static MatData and is not read per window.
    void fileIsReadOnceAndShared()
    {
        writeMatList(lines({kHeader, kAluminum}));
        TestWindow first;
        first.load();
        QFile::remove(filePath());
        TestWindow second;
        second.load();
        QCOMPARE(second.names(), QStringList{"Aluminum"});
    }

    // Each row gives the file as found, the names the list shows after loading, and the bytes
    // written back. The window starts with an "earlier" row, so when that row is missing from
    // names, the fill has cleared old rows.
    void cleanUpAndWriteBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names"); // the list after the fill
        QTest::addColumn<QByteArray>("written"); // empty: the file stays as it was
        const QByteArray clean = lines({kHeader, kAluminum, kSteel});
        const QStringList both{"Aluminum", "Steel S235"};
        QTest::newRow("clean") << clean << both << QByteArray();
        QTest::newRow("trailing line end") << clean + "\r\n" << both << clean;
        QTest::newRow("doubled line end") << lines({kHeader, kAluminum, "", kSteel}) << both << clean;
        QTest::newRow("run of line ends") << lines({kHeader, "", "", kAluminum, kSteel}) << both << clean;
        // After cleanup one CR LF still leads the file, so the empty first line is taken as the
        // header and the real header line becomes a material named Name.
        QTest::newRow("begins with two line ends")
            << "\r\n\r\n" + clean << QStringList{"Name", "Aluminum", "Steel S235"} << "\r\n" + clean;
        // Only line ends leave no text: the list keeps its earlier row and the file is not
        // touched, although cleanUp alone turns this text into an empty string.
        QTest::newRow("only line ends") << QByteArray("\r\n\r\n\r\n") << QStringList{"earlier"} << QByteArray();
        QTest::newRow("LF only") << QByteArray(clean).replace("\r\n", "\n") + "\n" << both << clean;
        QTest::newRow("CR only") << QByteArray(clean).replace("\r\n", "\r") << both << clean;
        // A header alone clears the list and needs no writing back; the same header followed by a
        // line end is written back without it.
        QTest::newRow("header only") << kHeader.toUtf8() << QStringList() << QByteArray();
        QTest::newRow("header and line end") << kHeader.toUtf8() + "\r\n" << QStringList() << kHeader.toUtf8();
    }

    void cleanUpAndWriteBack()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, written);
        writeMatList(file);
        TestWindow window;
        window.list->addRow({"earlier", "", "", "", "", ""});
        window.load();
        QCOMPARE(window.names(), names);
        // An empty written means the file must still hold exactly the bytes written before
        // loading.
        QCOMPARE(readMatList(), written.isEmpty() ? file : written);
    }

    // A list saved in Windows-1252 is completed and written back as UTF-8
    // with every letter it had.
    void windows1252FileRewrittenWithoutLoss()
    {
        // The header has seven fields and the one material four, so 193 and 215 become 27992 and
        // 31183, and the same write drops the trailing line end.
        writeMatList("Name,Code,E,S,Ei,Si,x\r\nEdelstahl geh\xE4rtet,1.4301,193,215\r\n");
        TestWindow window;
        window.load();
        QCOMPARE(window.row(0), (QStringList{"Edelstahl gehärtet", "1.4301", "193", "215", "27992", "31183"}));
        QCOMPARE(readMatList(),
                 QByteArray("Name,Code,E,S,Ei,Si,x\r\nEdelstahl geh\xC3\xA4rtet,1.4301,193,215,27992,31183"));
    }

    // Each row gives the material lines after kHeader, the first row the list should show, the
    // lines expected after the header once written, and the exception type named in the report. A
    // line that cannot be completed keeps its fields, padded with empty cells, and is written back
    // as it stood. The file is rewritten only when another line in it was completed.
    void completion_data()
    {
        QTest::addColumn<QStringList>("materials");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("written"); // the lines after the header; empty: not written
        QTest::addColumn<QString>("reported"); // the exception's type; empty: no report
        QTest::newRow("four fields")
            << QStringList{"Aluminum,6082-T6 HV=99,70,260"}
            << QStringList{"Aluminum", "6082-T6 HV=99", "70", "260", "10152", "37709"}
            << QStringList{"Aluminum,6082-T6 HV=99,70,260,10152,37709"} << QString();
        QTest::newRow("four fields, fraction converted")
            << QStringList{"Aluminum,5052-H32 HV=68,70.3,193"}
            << QStringList{"Aluminum", "5052-H32 HV=68", "70.3", "193", "10196", "27992"}
            << QStringList{"Aluminum,5052-H32 HV=68,70.3,193,10196,27992"} << QString();
        QTest::newRow("five fields")
            << QStringList{"Aluminum,6082-T6 HV=99,70,260,10150"}
            << QStringList{"Aluminum", "6082-T6 HV=99", "70", "260", "10150", "37709"}
            << QStringList{"Aluminum,6082-T6 HV=99,70,260,10150,37709"} << QString();
        QTest::newRow("three fields alone")
            << QStringList{"Aluminum,6082-T6 HV=99,70", kSteel}
            << QStringList{"Aluminum", "6082-T6 HV=99", "70", "", "", ""} << QStringList() << "OutOfBoundsException";
        QTest::newRow("two fields, later lines completed")
            << QStringList{"Aluminum,6082-T6 HV=99", "Brass,CuZn37,110,300", "Copper,x"}
            << QStringList{"Aluminum", "6082-T6 HV=99", "", "", "", ""}
            << QStringList{"Aluminum,6082-T6 HV=99", "Brass,CuZn37,110,300,15954,43511", "Copper,x"}
            << "OutOfBoundsException";
        // Values that are no finite numbers are never completed with
        // invented ones: the line stays as the file has it.
        QTest::newRow("modulus no number")
            << QStringList{"Brass,CuZn37,abc,300", kSteel} << QStringList{"Brass", "CuZn37", "abc", "300", "", ""}
            << QStringList() << "InvalidArgumentException";
        QTest::newRow("stress empty")
            << QStringList{"Brass,CuZn37,110,", kSteel} << QStringList{"Brass", "CuZn37", "110", "", "", ""}
            << QStringList() << "InvalidArgumentException";
        QTest::newRow("not a number")
            << QStringList{"Brass,CuZn37,NaN,300", kSteel} << QStringList{"Brass", "CuZn37", "NaN", "300", "", ""}
            << QStringList() << "InvalidArgumentException";
        // 1e999 has no finite value, so this line is refused, yet the aluminium line after it is
        // still completed and the file written.
        QTest::newRow("beyond any number, later line completed")
            << QStringList{"Brass,CuZn37,110,1e999", "Aluminum,6082-T6 HV=99,70,260"}
            << QStringList{"Brass", "CuZn37", "110", "1e999", "", ""}
            << QStringList{"Brass,CuZn37,110,1e999", "Aluminum,6082-T6 HV=99,70,260,10152,37709"}
            << "InvalidArgumentException";
        QTest::newRow("five fields, its ksi no number")
            << QStringList{"Brass,CuZn37,110,300,many", kSteel}
            << QStringList{"Brass", "CuZn37", "110", "300", "many", ""} << QStringList() << "InvalidArgumentException";
    }

    void completion()
    {
        QFETCH(QStringList, materials);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, written);
        QFETCH(QString, reported);
        const QByteArray file = lines(QStringList{kHeader} + materials);
        writeMatList(file);
        FakeMachine machine;
        ScriptedDialogs dialogs;
        // The Cancel answer is queued before the window loads, because the report appears during
        // loading.
        if (!reported.isEmpty())
            dialogs.click(kReportCancel);

        TestWindow window;
        window.load();

        // Every line keeps its row, so a remembered row number stays right.
        QCOMPARE(window.list->rowCount(), materials.size());
        QCOMPARE(window.row(0), firstRow);
        QCOMPARE(readMatList(), written.isEmpty() ? file : lines(QStringList{kHeader} + written));
        QCOMPARE(dialogs.shown().size(), reported.isEmpty() ? 0 : 1);
        if (!reported.isEmpty()) {
            const ShownDialog &report = dialogs.shown().at(0);
            // The report must name AddImperialProperties as the place of the exception, and its
            // text must begin with the exception's type.
            QVERIFY2(isReportOf(report, QStringLiteral("MyBaseWindow.AddImperialProperties"), 20),
                     qPrintable(report.text));
            QVERIFY2(report.text.startsWith(QStringLiteral("An exception of type %1 in:\n").arg(reported)),
                     qPrintable(report.text));
        }
    }

    // A bad line is news once per loaded list: not again at every fill (a
    // unit switch, another window), but again once the file is read anew.
    void badLineReportedOncePerLoadedText()
    {
        // One three-field line among complete ones must give exactly one report, so only one
        // Cancel answer is queued.
        writeMatList(lines({kHeader, "Aluminum,6082-T6 HV=99,70", kSteel}));
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        TestWindow window;
        window.load();
        QCOMPARE(dialogs.shown().size(), 1);

        // Refilling the same window, and loading a new window from the shared MatData, shows the
        // bad line again but adds no report.
        window.FillMatlist(window.list);
        TestWindow editor(6);
        editor.load();
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(editor.row(0), (QStringList{"Aluminum", "6082-T6 HV=99", "70", "", "", ""}));

        dialogs.click(kReportCancel);
        // Clearing MatData makes the next load read the file again, which counts as a new text and
        // reports again. The file keeps its bytes because no line was completed.
        TestWindow::MatData.clear();
        window.load();
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(readMatList(), lines({kHeader, "Aluminum,6082-T6 HV=99,70", kSteel}));
    }

    // A complete line shows a value that is no number as the file has it,
    // never as a 0 it does not hold.
    void valueThatIsNoNumberShownAsItStands()
    {
        // This line has six fields, so it counts as complete and no conversion is tried; each
        // value, the empty sixth field included, is shown as it stands.
        writeMatList(lines({kHeader, "Brass,CuZn37,NaN,inf,abc,", kSteel}));
        TestWindow window;
        window.load();
        QCOMPARE(window.row(0), (QStringList{"Brass", "CuZn37", "NaN", "inf", "abc", ""}));
        QCOMPARE(window.row(1), (QStringList{"Steel S235", "S235", "210", "235", "30460", "34100"}));
    }

    void completedWindowWritesAtEveryFill()
    {
        writeMatList(lines({kHeader, "Aluminum,6082-T6 HV=99,70,260"}));
        TestWindow window;
        window.load();
        const QByteArray completed = readMatList();
        // The file is removed after the first load, so when it reappears after the refill, the
        // completing window has written again, with the same bytes.
        QFile::remove(filePath());
        window.FillMatlist(window.list);
        QCOMPARE(readMatList(), completed);
        // Another window that needed no change writes nothing.
        QFile::remove(filePath());
        TestWindow other;
        other.load();
        QVERIFY(!QFile::exists(filePath()));
    }

    // Four-column windows show the metric or the imperial pair according to isMetric, which is set
    // before loading. The locale decides only the decimal mark, so 10200 and 28000 look the same
    // in either locale.
    void fourColumns_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("firstRow");
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("metric") << true << QLocale(QLocale::English, QLocale::UnitedStates)
                                << QStringList{"Aluminum", "5052-H32 HV=68", "70.3", "193"};
        QTest::newRow("metric, comma") << true << german << QStringList{"Aluminum", "5052-H32 HV=68", "70,3", "193"};
        QTest::newRow("imperial") << false << german << QStringList{"Aluminum", "5052-H32 HV=68", "10200", "28000"};
    }

    void fourColumns()
    {
        QFETCH(bool, metric);
        QFETCH(QLocale, locale);
        QFETCH(QStringList, firstRow);
        // The list follows the default locale, so it is set before the window loads.
        QLocale::setDefault(locale);
        TestWindow window(4);
        window.isMetric = metric;
        window.load();
        QCOMPARE(window.list->rowCount(), 16);
        QCOMPARE(window.row(0), firstRow);
    }

    // USnum2LocaleNumString formats in the default locale with at most seven decimals: 0.000000051
    // rounds up at the seventh place to 0.0000001, shown under the German locale as 0,0000001.
    void usNumberInTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QLocale point(QLocale::English, QLocale::UnitedStates);
        const QLocale comma(QLocale::German, QLocale::Germany);
        QTest::newRow("193") << point << "193" << "193";
        QTest::newRow("68.9, point") << point << "68.9" << "68.9";
        QTest::newRow("68.9, comma") << comma << "68.9" << "68,9";
        QTest::newRow("10200, point") << point << "10200" << "10200";
        QTest::newRow("10200, comma") << comma << "10200" << "10200";
        QTest::newRow("seven decimals") << comma << "0.000000051" << "0,0000001";
    }

    void usNumberInTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        QCOMPARE(MyBaseWindow::USnum2LocaleNumString(text), shown);
    }

    // SortListBox returns whether it decided the order of rows 0 and 1 for a column, and writes
    // −1, 0 or 1 into result only when it did. Name and code columns and columns past 5 are left
    // to the list, so result keeps its starting 99. Value columns compare as numbers in the
    // default locale, so stress 250 comes before 1100 and psi 34100 before 36300.
    void rowComparison_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<qint64>("column");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<qint64>("result");
        const QLocale point(QLocale::English, QLocale::UnitedStates);
        const QLocale comma(QLocale::German, QLocale::Germany);
        const QStringList steel{"Steel", "S235", "210", "1100", "30460", "34100"};
        const QStringList alu{"Aluminum", "6082", "70.3", "250", "10200", "36300"};
        QTest::newRow("name: left to the list") << point << steel << alu << qint64(0) << false << qint64(99);
        QTest::newRow("code: left to the list") << point << steel << alu << qint64(1) << false << qint64(99);
        QTest::newRow("stress 250 before 1100") << point << alu << steel << qint64(3) << true << qint64(-1);
        QTest::newRow("psi") << point << steel << alu << qint64(5) << true << qint64(-1);
        QTest::newRow("beyond the columns") << point << steel << alu << qint64(6) << false << qint64(99);
        QTest::newRow("point: 70.3 after 70") << point << QStringList{"a", "b", "70.3", "", "", ""}
                                              << QStringList{"a", "b", "70", "", "", ""} << qint64(2) << true << qint64(1);
        QTest::newRow("comma: 70,3 after 70") << comma << QStringList{"a", "b", "70,3", "", "", ""}
                                              << QStringList{"a", "b", "70", "", "", ""} << qint64(2) << true << qint64(1);
        QTest::newRow("equal") << comma << QStringList{"a", "b", "70", "", "", ""}
                               << QStringList{"x", "y", "70", "", "", ""} << qint64(2) << true << qint64(0);
    }

    void rowComparison()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(qint64, column);
        QFETCH(bool, answer);
        QFETCH(qint64, result);
        QLocale::setDefault(locale);
        TestWindow window;
        window.list->addRow(first);
        window.list->addRow(second);
        // 99 marks an untouched result, because SortListBox writes it only when it decides.
        qint64 order = 99;
        QCOMPARE(window.SortListBox(window.list, 0, 1, column, order), answer);
        QCOMPARE(order, result);
    }

    // Row 1 does not exist, so the comparison raises a report, answers that it did not decide, and
    // leaves order at 99.
    void rowComparisonOfAMissingRowIsReported()
    {
        TestWindow window;
        window.list->addRow({"a", "b", "1", "2", "3", "4"});
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        qint64 order = 99;
        QVERIFY(!window.SortListBox(window.list, 0, 1, 4, order));
        QCOMPARE(order, qint64(99));
        QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("MyBaseWindow.SortListBox"), 4));
    }

    // Under the German locale, SortListBox with only the list sorts by name. Sorting the list on
    // column 2 then goes through CompareRows, giving 68,9 < 70 < 70,3 < 210 as numbers, where a
    // text sort would have put 210 first.
    void sortsByNameAndByValue()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TestWindow window;
        window.list->addRow({"steel", "", "210", "", "", ""});
        window.list->addRow({"Aluminum", "", "70,3", "", "", ""});
        window.list->addRow({"Brass", "", "70", "", "", ""});
        window.list->addRow({"Aluminum", "", "68,9", "", "", ""});
        window.SortListBox(window.list);
        QCOMPARE(window.names(), (QStringList{"Aluminum", "Aluminum", "Brass", "steel"}));
        window.list->sort(2);
        QCOMPARE(window.list->cellText(0, 2), QStringLiteral("68,9"));
        QCOMPARE(window.names(), (QStringList{"Aluminum", "Brass", "Aluminum", "steel"}));
    }

    // RightAlignMatListbox right-aligns the listed columns and leaves the others left-aligned. In
    // the second call, column 4 does not exist in a four-column list: column 0 before it is
    // aligned, the report is shown, and column 1 after it stays left, so the work stops at the bad
    // index.
    void rightAlignment()
    {
        TestWindow window(4);
        window.RightAlignMatListbox(window.list, {2, 3});
        QCOMPARE(window.list->columnAlignment(2), Qt::AlignRight);
        QCOMPARE(window.list->columnAlignment(3), Qt::AlignRight);
        QCOMPARE(window.list->columnAlignment(1), Qt::AlignLeft);

        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.click(kReportCancel);
        window.RightAlignMatListbox(window.list, {0, 4, 1});
        QCOMPARE(window.list->columnAlignment(0), Qt::AlignRight);
        QCOMPARE(window.list->columnAlignment(1), Qt::AlignLeft);
        QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("MyBaseWindow.RightAlignMatListbox"), 0));
    }

    // Width and Height give the content size, not the window's, while Left and Top place the
    // frame's top-left corner. The content starts exactly one menu-bar height down, so the bar
    // sits above it. 2 to the 40th as a left edge is past the int range of widget positions and
    // throws.
    void geometryIsTheFrameAndTheContent()
    {
        TestWindow window;
        window.setContentSize(600, 657);
        window.setMenuBar(new QMenuBar);
        window.menuBar()->addMenu(QStringLiteral("File"));
        window.setLeft(120);
        window.setTop(80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Width(), 600);
        QCOMPARE(window.Height(), 657);
        QVERIFY(window.height() > 657); // the bar lies above the content
        QCOMPARE(window.content()->mapTo(&window, QPoint(0, 0)).y(), window.menuBar()->height());
        QCOMPARE(window.Left(), 120);
        QCOMPARE(window.Top(), 80);
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(120, 80));
        QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, window.setLeft(qint64(1) << 40));
    }

    // The expected positions fit left + (parent width − child width) / 2 and top + parent height /
    // 2 − child height / 2, each division dropping its fraction: 100 − 83 = 17, 100 + 79 = 179, 50
    // + 328 − 188 = 190, and 0 + 328 − 187 = 141, where halving the 281 difference would give 140.
    // No row is kept on the screen, so −200 stands.
    void centring_data()
    {
        QTest::addColumn<QRect>("parent"); // left, top and content size
        QTest::addColumn<QSize>("child");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("wider child") << QRect(100, 50, 600, 657) << QSize(766, 376) << QPoint(17, 190);
        QTest::newRow("odd negative difference") << QRect(100, 50, 600, 657) << QSize(441, 376) << QPoint(179, 190);
        QTest::newRow("heights halved apart") << QRect(0, 0, 600, 656) << QSize(600, 375) << QPoint(0, 141);
        QTest::newRow("not kept on the screen") << QRect(0, 0, 100, 100) << QSize(500, 500) << QPoint(-200, -200);
    }

    void centring()
    {
        QFETCH(QRect, parent);
        QFETCH(QSize, child);
        QFETCH(QPoint, position);
        TestWindow main;
        main.setContentSize(parent.width(), parent.height());
        main.move(parent.topLeft());
        TestWindow editor;
        editor.setContentSize(child.width(), child.height());
        TestWindow::CenterWindowToParent(&main, &editor);
        QCOMPARE(QPoint(int(editor.Left()), int(editor.Top())), position);
    }

    // The main window carries a menu bar above its content: it is centred
    // as the user sees it, whole window on whole window, in the one system
    // of the frames' corners and sizes.
    void centringOnAWindowWithAMenuBar()
    {
        TestWindow main;
        main.setContentSize(600, 600);
        auto *bar = new QMenuBar(&main);
        bar->addMenu(QStringLiteral("File"));
        main.setMenuBar(bar);
        main.move(100, 50);
        // Shown, as the main window is when it centres another: its menu
        // bar then counts.
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        TestWindow editor;
        editor.setContentSize(400, 300);
        TestWindow::CenterWindowToParent(&main, &editor);
        const QRect parent = main.frameGeometry();
        const QRect child = editor.frameGeometry();
        QVERIFY2(bar->isVisible() && bar->height() > 0 && parent.height() >= 600 + bar->height(),
                 qPrintable(QStringLiteral("bar %1, window %2").arg(bar->height()).arg(parent.height())));
        // Horizontal gaps must match exactly; vertical ones may differ by one pixel, which leaves
        // room for a half dropped when an odd height is halved.
        QCOMPARE(child.left() - parent.left(), parent.right() - child.right());
        QVERIFY2(std::abs((child.top() - parent.top()) - (parent.bottom() - child.bottom())) <= 1,
                 qPrintable(QStringLiteral("child top %1 bottom %2, parent top %3 bottom %4")
                                .arg(child.top())
                                .arg(child.bottom())
                                .arg(parent.top())
                                .arg(parent.bottom())));
    }

    // A screen reader meets every window of ours as a window with its title.
    void windowsPresentThemselvesAsWindows()
    {
        TestWindow window;
        window.setWindowTitle(QStringLiteral("Material"));
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(seen);
        QCOMPARE(seen->role(), QAccessible::Window);
        QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("Material"));
        // Its controls stay what they are.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window.list);
        QVERIFY(list);
        QVERIFY(list->role() != QAccessible::Window);
    }

    // Either window missing throws NilObjectException, and the window that is there keeps its
    // position.
    void centringWithoutAWindowMovesNothing()
    {
        TestWindow window;
        window.move(30, 40);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, TestWindow::CenterWindowToParent(nullptr, &window));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, TestWindow::CenterWindowToParent(&window, nullptr));
        QCOMPARE(window.pos(), QPoint(30, 40));
    }

    void darkMode_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("background");
        QTest::newRow("light") << false << QColor(160, 190, 240);
        QTest::newRow("dark") << true << QColor(32, 95, 200);
    }

    void darkMode()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, background);
        FakeMachine machine;
        machine.dark = dark;
        TestWindow window;
        window.setContentSize(200, 100);
        // The list is moved to the top-left 10 by 10 pixels, so the centre pixel of the 200 by 100
        // content, at (100, 50), shows the background rather than the list.
        window.list->setGeometry(0, 0, 10, 10);
        TestWindow::SetDarkMode(&window);
        QCOMPARE(window.backgroundColor(), background);
        QCOMPARE(contentColour(window), background);
    }

    // With a light desktop SetDarkMode returns without touching the window, so null passes; only
    // in dark mode is the window used, and null is refused.
    void darkModeTestsTheWindowOnlyWhenDark()
    {
        FakeMachine machine;
        TestWindow::SetDarkMode(nullptr);
        machine.dark = true;
        QVERIFY_THROWS_EXCEPTION(NilObjectException, TestWindow::SetDarkMode(nullptr));
    }

    // choose takes a test of whether a family is installed and returns the first of Calibri, Arial
    // and Tahoma that passes, else System. The lambda matches names exactly, so a lower-case
    // calibri does not count.
    void documentFontChain_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("all") << QStringList{"Calibri", "Arial", "Tahoma"} << "Calibri";
        QTest::newRow("no Calibri") << QStringList{"Arial", "Tahoma"} << "Arial";
        QTest::newRow("Tahoma only") << QStringList{"Tahoma", "DejaVu Sans"} << "Tahoma";
        QTest::newRow("none") << QStringList{"DejaVu Sans", "calibri"} << "System";
    }

    void documentFontChain()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QCOMPARE(DocumentFont::choose([&](const QString &name) { return installed.contains(name); }), chosen);
    }

    // SetFontNameAndSize sets 12 points on both the widget and its document's default font, and
    // the family it sets is a real one, never the literal System fallback name.
    void documentFont()
    {
        QTextEdit area;
        TestWindow::SetFontNameAndSize(&area);
        QCOMPARE(area.font().pointSize(), 12);
        QCOMPARE(area.document()->defaultFont().pointSize(), 12);
        QVERIFY(!area.font().family().isEmpty());
        QVERIFY(area.font().family() != QStringLiteral("System"));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, TestWindow::SetFontNameAndSize(nullptr));
    }

    // SetFontSize(17) reaches the labels, fields and list among the content's children, but not
    // text areas or controls with the keepFontSize property. Size 0 returns the controls to the
    // application font's size.
    void fontSizeOfTheControls()
    {
        TestWindow window;
        auto *label = new QLabel(window.content());
        auto *field = new QLineEdit(window.content());
        auto *area = new QTextEdit(window.content());
        auto *kept = new QLabel(window.content());
        kept->setProperty("keepFontSize", true);
        const qreal before = area->font().pointSizeF();
        window.SetFontSize(17);
        QCOMPARE(label->font().pointSizeF(), 17.0);
        QCOMPARE(field->font().pointSizeF(), 17.0);
        QCOMPARE(window.list->font().pointSizeF(), 17.0);
        QCOMPARE(area->font().pointSizeF(), before);
        QCOMPARE(kept->font().pointSizeF(), before);
        window.SetFontSize(0);
        QCOMPARE(label->font().pointSizeF(), QApplication::font().pointSizeF());
    }

    // The coloured button (Calculate) keeps the size it was given.
    void colouredButtonKeepsItsFontSize()
    {
        TestWindow window;
        auto *button = new ColouredPushButton(window.content());
        auto *plain = new QPushButton(window.content());
        const qreal before = button->font().pointSizeF();
        window.SetFontSize(23);
        QCOMPARE(plain->font().pointSizeF(), 23.0);
        QCOMPARE(button->font().pointSizeF(), before);
    }

    // Setting both colours at once ends where setting them one after the
    // other does, for every kind of control and whichever of the two is given.
    void coloursAtOnceEndAsOneByOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("text");
        for (const char *kind : {"label", "field", "area", "coloured button", "button"}) {
            QTest::addRow("%s, both", kind) << QString::fromLatin1(kind) << true << true;
            QTest::addRow("%s, background", kind) << QString::fromLatin1(kind) << true << false;
            QTest::addRow("%s, text", kind) << QString::fromLatin1(kind) << false << true;
        }
    }

    // Two controls of the same kind are coloured the two ways. They must match in the reported
    // colours, auto-fill, every palette role in all three colour groups, and the rendered pixels.
    void coloursAtOnceEndAsOneByOne()
    {
        QFETCH(QString, kind);
        QFETCH(bool, background);
        QFETCH(bool, text);
        TestWindow window;
        const auto make = [&]() -> QWidget * {
            if (kind == QLatin1String("label"))
                return new QLabel(window.content());
            if (kind == QLatin1String("field"))
                return new QLineEdit(window.content());
            if (kind == QLatin1String("area"))
                return new QTextEdit(window.content());
            if (kind == QLatin1String("coloured button"))
                return new ColouredPushButton(window.content());
            return new QPushButton(window.content());
        };
        const QColor paper(255, 255, 225);
        const QColor ink(1, 1, 1);
        QWidget *oneByOne = make();
        if (background)
            ControlColours::setBackground(oneByOne, paper);
        if (text)
            ControlColours::setText(oneByOne, ink);
        QWidget *atOnce = make();
        // A colour left out is passed as nullopt, so that part must end as if its one-by-one
        // setter were never called.
        ControlColours::setColours(atOnce, background ? std::optional<QColor>(paper) : std::nullopt,
                                   text ? std::optional<QColor>(ink) : std::nullopt);

        QCOMPARE(ControlColours::background(atOnce), ControlColours::background(oneByOne));
        QCOMPARE(ControlColours::text(atOnce), ControlColours::text(oneByOne));
        QCOMPARE(atOnce->autoFillBackground(), oneByOne->autoFillBackground());
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colourRole = QPalette::ColorRole(role);
                QCOMPARE(atOnce->palette().color(group, colourRole), oneByOne->palette().color(group, colourRole));
            }
        }
        if (background)
            QCOMPARE(ControlColours::background(atOnce), paper);
        // A label shows a background only once it fills its area.
        if (background && kind == QLatin1String("label"))
            QVERIFY(atOnce->autoFillBackground());
        if (text)
            QCOMPARE(ControlColours::text(atOnce), ink);
        QCOMPARE(atOnce->grab().toImage(), oneByOne->grab().toImage());
    }

    // AppHelpFolder appends Help/ to MySettings::AppPath with exactly one slash between them,
    // keeps blanks, and gives /Help/ when the path is empty.
    void helpFolder_data()
    {
        QTest::addColumn<QString>("appPath");
        QTest::addColumn<QString>("helpFolder");
        QTest::newRow("plain") << "/opt/arvelo" << "/opt/arvelo/Help/";
        QTest::newRow("ends with a slash") << "/opt/arvelo/" << "/opt/arvelo/Help/";
        QTest::newRow("blanks") << "/home/u/My Programs" << "/home/u/My Programs/Help/";
        QTest::newRow("empty") << "" << "/Help/";
    }

    void helpFolder()
    {
        QFETCH(QString, appPath);
        QFETCH(QString, helpFolder);
        MySettings::AppPath = appPath;
        QCOMPARE(TestWindow::AppHelpFolder(), helpFolder);
    }

    void modalShowGoesThroughTheSeam()
    {
        TestWindow window;
        window.setWindowTitle(QStringLiteral("Materials"));
        ScriptedWindows windows;
        bool listSeen = false;
        // The answer runs with the shown widget, finds the list in it and closes it, which ends
        // ShowModal; afterwards the window is hidden and its title has been recorded.
        windows.answer([&](QWidget &shown) {
            listSeen = shown.findChild<MyDesktopListBox *>() != nullptr;
            shown.close();
        });
        window.ShowModal();
        QVERIFY(listSeen);
        QCOMPARE(windows.shown().size(), 1);
        QCOMPARE(windows.shown().at(0).title, QStringLiteral("Materials"));
        QVERIFY(!window.isVisible());
    }

    // Translations are read from nl.json in the folder set here, keyed by class and text name. A
    // key missing for nl falls back to the English text, and kFrench gives Français under nl. The
    // folder and cache are reset at the end, so later tests see no Dutch texts.
    void localisedTexts()
    {
        QTemporaryDir translations;
        QFile file(translations.filePath(QStringLiteral("nl.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"MyBaseWindow.kGrpMat": "Materiaaleigenschappen"})");
        file.close();
        Localised::setTranslationsFolder(translations.path());
        QCOMPARE(MyBaseWindow::kGrpMat(QStringLiteral("nl")), QStringLiteral("Materiaaleigenschappen"));
        QCOMPARE(MyBaseWindow::kGrpMat(QStringLiteral("en")), QStringLiteral("Material properties"));
        QCOMPARE(MyBaseWindow::kYoungsMod(QStringLiteral("nl")), QStringLiteral("Young's Modulus"));
        QCOMPARE(MyBaseWindow::kFrench(QStringLiteral("nl")), QStringLiteral("Français"));
        QCOMPARE(MyBaseWindow::kFileQuit(QStringLiteral("nl")), QStringLiteral("&Exit"));
        QCOMPARE(MyBaseWindow::kGrpDims(QStringLiteral("en")), QStringLiteral("Input"));
        Localised::setTranslationsFolder(QString());
        Localised::clearCache();
    }
};

// QTEST_MAIN makes a full application, which the widgets, grabs and accessibility queries in these
// tests need.
QTEST_MAIN(TestMyBaseWindow)
#include "tst_mybasewindow.moc"
