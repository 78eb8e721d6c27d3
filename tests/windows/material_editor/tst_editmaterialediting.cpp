/*
 * Exercises the material editor's editing buttons (Add, Change, Remove, Clear List, Default List,
 * Apply and Cancel) through the messages shown, the rows in the list, the fields and the
 * MatList.csv written into a temporary folder. Each slot opens an editor with openEditor or with
 * Access::build and Access::open, queues answers with ScriptedDialogs before pressing, and reads
 * results back through list and field helpers. Apply is the step these tests expect to write the
 * file; they cover its output under several locales, rows kept byte for byte, refusals from a
 * read-only folder, a directory, an oversized file or a link, and the main window's reload
 * afterwards.
 */
#include "app/PortableWrites.h"
#include "app/ReportCheck.h"
#include "support/FakeMachine.h"
#include "support/PortableData.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedWindows.h"
#include "windows/main/MainWindowTesting.h"
#include "windows/material_editor/EditMaterialTesting.h"

#include "model/NumTextFieldYoungsMod.h"
#include "windows/base/MyDesktopListBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString kOK = QStringLiteral("OK");
const QString kDontShowAgain = QStringLiteral("Don't show again");
// One valid row's six cells in field order: name, code, then Young's modulus and max stress in SI,
// then the same two in imperial units.
const QStringList kBrass{"Brass", "CuZn37", "110", "250", "15954", "36259"};
// Exact texts of the question Apply asks and of its success note; the tests compare them whole.
const QString kApplyQuestion = QStringLiteral("Apply all changes?");
const QString kApplied = QStringLiteral("The changes were made.");
// Lines that their cells would not give back byte for byte: more decimals
// than the cells' seven, exponents, and a name in quotes.
const QString kTiny = QStringLiteral("Tiny,T,0.00000001,0.123456789,1e-9,5e-8");
// In every written order below this line comes first, ahead of Aluminium, and Tiny comes last.
const QString kHardened = QStringLiteral("\"Steel, hardened\",S1,210,235,30460,34100");

// Looks up a push button by its object name through the editor's test access.
QPushButton *button(const EditMaterial &editor, const char *name)
{
    return Access::control<QPushButton>(editor, QString::fromLatin1(name));
}

} // namespace

class TestEditMaterialEditing : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;

    QString matListPath() const { return QDir(folder->path()).filePath(QStringLiteral("MatList.csv")); }

    // Reads the whole list file, or gives the marker (none) when it cannot be opened, so a failed
    // comparison shows a missing file rather than an empty one.
    QByteArray matList() const
    {
        QFile file(matListPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

private Q_SLOTS:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        startShared(folder->path());
    }

    void cleanup()
    {
        // Gives the owner read, write and execute on the folder again, which applyFails may have
        // made read-only, so QTemporaryDir can delete it.
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Clears the portable folder that the link cases set, so later tests write without it.
        PortableWrites::setFolder(QString());
        endShared();
    }

    // Add, Change and Remove with what the user sees: the message, the list
    // in name order after a change, the fields and Apply.
    void addChangeRemove_data()
    {
        QTest::addColumn<QString>("select");       // the row selected first, by name
        QTest::addColumn<QStringList>("typed");    // then typed into the fields
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("message");      // how the message begins
        QTest::addColumn<QStringList>("expected"); // the names in the list
        QTest::addColumn<bool>("changed");         // Apply on, fields emptied

        const QStringList unchanged{"Steel", "Aluminium"};
        QStringList stress90{"Aluminium", "AlMg3", "70.3", "90", "10196", "13053"};
        // Worked case: Brass is new, so Add takes it, the list is sorted into Aluminium, Brass,
        // Steel, Apply turns on and the fields empty.
        QTest::newRow("add new") << "" << kBrass << "cmdAdd" << "Material is added"
                                 << QStringList{"Aluminium", "Brass", "Steel"} << true;
        // A row identical to the Steel row is refused as already present.
        QTest::newRow("add an existing line")
            << "" << QStringList{"Steel", "S235", "210", "235", "30458", "34084"} << "cmdAdd"
            << "The material is not added" << unchanged << false;
        // An empty or a negative value makes Add refuse with Nothing added.
        QTest::newRow("add with a value empty") << "" << QStringList{"Brass", "CuZn37", "110", "", "15954", "36259"}
                                                << "cmdAdd" << "Nothing added" << unchanged << false;
        QTest::newRow("add with a negative value")
            << "" << QStringList{"Brass", "CuZn37", "-110", "250", "15954", "36259"} << "cmdAdd" << "Nothing added"
            << unchanged << false;
        // stress90 raises Aluminium's max stress from 80 to 90 MPa, with its psi partner 13053 (90
        // × 145.04 rounded); the list then reads Aluminium, Steel in name order.
        QTest::newRow("change the selected row") << "Aluminium" << stress90 << "cmdChange" << "Modified!"
                                                 << QStringList{"Aluminium", "Steel"} << true;
        QTest::newRow("change without editing") << "Steel" << QStringList{} << "cmdChange"
                                                << "This material is already present" << unchanged << false;
        // With a row selected but the code emptied, Change still gives the refusal and changes
        // nothing.
        QTest::newRow("change with a field empty") << "Steel" << QStringList{"Steel", "", "210", "235", "1", "2"}
                                                   << "cmdChange" << "This material is already present"
                                                   << unchanged << false;
        // Without a selected row, Change answers with the same refusal as for an unedited row.
        QTest::newRow("change with no row selected") << "" << kBrass << "cmdChange"
                                                     << "This material is already present" << unchanged << false;
        QTest::newRow("remove the selected row") << "Steel" << QStringList{} << "cmdRemove" << "Removed!"
                                                 << QStringList{"Aluminium"} << true;
        // Remove without a selection asks for one and changes nothing.
        QTest::newRow("remove with no row selected") << "" << kBrass << "cmdRemove" << "Selection of a material"
                                                     << unchanged << false;
    }

    void addChangeRemove()
    {
        QFETCH(QString, select);
        QFETCH(QStringList, typed);
        QFETCH(QString, pressed);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        QFETCH(bool, changed);
        const std::unique_ptr<EditMaterial> editor = openEditor(true);
        MyDesktopListBox *list = listOf(*editor);
        if (!select.isEmpty())
            list->setSelectedRow(rowOf(list, select));
        if (!typed.isEmpty())
            type(*editor, typed);
        // The fields are recorded before the press, because a refused edit must leave them exactly
        // as they were.
        const QStringList before = sixFields(*editor);

        ScriptedDialogs dialogs;
        // One OK for the single message each press shows.
        dialogs.click(kOK);
        button(*editor, pressed.toLatin1().constData())->click();

        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY2(dialogs.shown().at(0).text.startsWith(message), qPrintable(dialogs.shown().at(0).text));
        QCOMPARE(names(list), expected);
        QCOMPARE(button(*editor, "cmdApply")->isEnabled(), changed);
        QCOMPARE(sixFields(*editor), changed ? QStringList(6, QString()) : before);
        // A changed row holds the typed cells as typed, here the stress90 values.
        if (pressed == QStringLiteral("cmdChange") && changed)
            QCOMPARE(list->rowCells(rowOf(list, QStringLiteral("Aluminium"))), typed);
        if (pressed == QStringLiteral("cmdAdd") && changed)
            QCOMPARE(list->rowCells(rowOf(list, QStringLiteral("Brass"))), kBrass);
    }

    // After Change and Remove no row is selected and none is aimed at, so
    // the next press cannot act on a neighbour the list happened to select;
    // Add leaves the chosen row selected. Each row: select Aluminium, type
    // and press, then type and press again.
    void selectionAfterEdits_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("firstTyped");
        QTest::addColumn<QString>("firstMessage");
        QTest::addColumn<QStringList>("firstRows");
        QTest::addColumn<QString>("firstSelected"); // empty: none
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("secondTyped");
        QTest::addColumn<QString>("secondMessage");
        QTest::addColumn<QStringList>("secondRows");
        QTest::addColumn<QString>("secondSelected");

        const QString aluminium = QStringLiteral("Aluminium,AlMg3,70.3,80,10196,11603");
        const QString aluminium90 = QStringLiteral("Aluminium,AlMg3,70.3,90,10196,13053");
        const QString brass = QStringLiteral("Brass,CuZn37,110,250,15954,36259");
        const QString copper = QStringLiteral("Copper,Cu-ETP,117,70,16969,10153");
        const QString steel = QStringLiteral("Steel,S235,210,235,30458,34084");
        const QStringList none;
        const QStringList cellsAluminium = aluminium.split(QLatin1Char(','));
        const QStringList cellsAluminium90 = aluminium90.split(QLatin1Char(','));
        // Brass with max stress 260 and its psi partner 37710 (260 × 145.04 rounded), used for a
        // Change on the row that moves up after a Remove.
        const QStringList cellsBrass250 = QStringList{"Brass", "CuZn37", "110", "260", "15954", "37710"};
        const QStringList cellsCopper = copper.split(QLatin1Char(','));
        const QString removed = QStringLiteral("Removed!");
        // Messages carry a carriage return as their line break, and startsWith compares the whole
        // prefix, that character included.
        const QString nothingSelected = QStringLiteral("Selection of a material in the list is\rrequired");
        const QString modified = QStringLiteral("Modified!");
        const QString refused = QStringLiteral("This material is already present in the list or\ris not modified");
        const QString added = QStringLiteral("Material is added to the list.");
        const QString exists = QStringLiteral("The material is not added, it is already present");

        // Remove clears the selection, so the second Remove finds none and asks for one instead of
        // removing Brass.
        QTest::newRow("remove, remove") << "cmdRemove" << none << removed << QStringList{brass, steel} << ""
                                        << "cmdRemove" << none << nothingSelected << QStringList{brass, steel}
                                        << "";
        QTest::newRow("change, change to the old values")
            << "cmdChange" << cellsAluminium90 << modified << QStringList{aluminium90, brass, steel} << ""
            << "cmdChange" << cellsAluminium << refused << QStringList{aluminium90, brass, steel} << "";
        QTest::newRow("change, remove") << "cmdChange" << cellsAluminium90 << modified
                                        << QStringList{aluminium90, brass, steel} << "" << "cmdRemove" << none
                                        << nothingSelected << QStringList{aluminium90, brass, steel} << "";
        // After the Remove the Brass values are typed, yet Change is refused because no row is
        // selected, so Brass stays as it was.
        QTest::newRow("remove, change the neighbour")
            << "cmdRemove" << none << removed << QStringList{brass, steel} << "" << "cmdChange" << cellsBrass250
            << refused << QStringList{brass, steel} << "";
        // Add keeps Aluminium selected and remembered; adding the same Copper again is refused.
        QTest::newRow("add, add the same") << "cmdAdd" << cellsCopper << added
                                           << QStringList{aluminium, brass, copper, steel} << "Aluminium"
                                           << "cmdAdd" << cellsCopper << exists
                                           << QStringList{aluminium, brass, copper, steel} << "Aluminium";
        // Because Add kept Aluminium as the remembered row, the next Change replaces Aluminium
        // rather than the newly added Copper, and then clears the selection.
        QTest::newRow("add, change the selected")
            << "cmdAdd" << cellsCopper << added << QStringList{aluminium, brass, copper, steel} << "Aluminium"
            << "cmdChange" << cellsAluminium90 << modified << QStringList{aluminium90, brass, copper, steel} << "";
    }

    void selectionAfterEdits()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, firstTyped);
        QFETCH(QString, firstMessage);
        QFETCH(QStringList, firstRows);
        QFETCH(QString, firstSelected);
        QFETCH(QString, second);
        QFETCH(QStringList, secondTyped);
        QFETCH(QString, secondMessage);
        QFETCH(QStringList, secondRows);
        QFETCH(QString, secondSelected);
        const std::unique_ptr<EditMaterial> editor =
            openEditor(true, {QStringLiteral("Aluminium,AlMg3,70.3,80,10196,11603"),
                              QStringLiteral("Brass,CuZn37,110,250,15954,36259"),
                              QStringLiteral("Steel,S235,210,235,30458,34084")});
        MyDesktopListBox *list = listOf(*editor);
        list->setSelectedRow(rowOf(list, QStringLiteral("Aluminium")));
        ScriptedDialogs dialogs;

        // Each call queues one OK, presses, and checks one new message, every row as comma-joined
        // cells, and both the list's and the editor's selection.
        const auto press = [&](const QString &pressed, const QStringList &typed, const QString &message,
                               const QStringList &rows, const QString &selected) {
            if (!typed.isEmpty())
                type(*editor, typed);
            dialogs.click(kOK);
            const qsizetype shownBefore = dialogs.shown().size();
            button(*editor, pressed.toLatin1().constData())->click();
            QCOMPARE(dialogs.shown().size(), shownBefore + 1);
            QVERIFY2(dialogs.shown().last().text.startsWith(message), qPrintable(dialogs.shown().last().text));
            QStringList lines;
            for (qint64 row = 0; row < list->rowCount(); ++row)
                lines.append(list->rowCells(row).join(QLatin1Char(',')));
            QCOMPARE(lines, rows);
            const qint64 row = list->selectedRow();
            QCOMPARE(row >= 0 ? list->cellText(row, 0) : QString(), selected);
            // The editor's remembered row is -1 when nothing is selected and otherwise equals the
            // list's selected row.
            QCOMPARE(Access::selectedRow(*editor), selected.isEmpty() ? -1 : row);
        };
        press(first, firstTyped, firstMessage, firstRows, firstSelected);
        // Stops after a failed first press, since the second press's checks assume the state the
        // first one left.
        if (QTest::currentTestFailed())
            return;
        press(second, secondTyped, secondMessage, secondRows, secondSelected);
    }

    // In imperial mode too a selected row stays as it is: Change without an
    // edit changes nothing (no metric value comes back rounded), and an
    // edited imperial value still drives its metric partner.
    void imperialSelectionKeepsTheRow()
    {
        const std::unique_ptr<EditMaterial> editor = openEditor(false);
        MyDesktopListBox *list = listOf(*editor);
        list->setSelectedRow(rowOf(list, QStringLiteral("Aluminium")));
        ScriptedDialogs dialogs;
        dialogs.click(kOK);
        button(*editor, "cmdChange")->click();
        QVERIFY(dialogs.shown().at(0).text.startsWith(QStringLiteral("This material is already present")));
        // Young's modulus in GPa still reads 70.3 after the refused Change, so selecting in
        // imperial mode did not recompute it from 10196 ksi.
        QCOMPARE(list->rowCells(rowOf(list, QStringLiteral("Aluminium"))).at(2), QStringLiteral("70.3"));
        // 10200 ksi is about 70.33 GPa and shows as the whole number 70, the same rounding as in
        // the imperial conversion rows.
        editor->txtEmodImp()->setText(QStringLiteral("10200"));
        QCOMPARE(editor->txtEmod()->text(), QStringLiteral("70"));
    }

    // Change replaces the row the user selected, wherever sorting has moved
    // it since.
    void changeFollowsTheSelectedRow()
    {
        const std::unique_ptr<EditMaterial> editor = openEditor(true);
        MyDesktopListBox *list = listOf(*editor);
        list->setSelectedRow(rowOf(list, QStringLiteral("Steel")));
        // Steel starts as row 0; adding Brass sorts the list and moves Steel to row 2.
        QCOMPARE(rowOf(list, QStringLiteral("Steel")), 0);
        ScriptedDialogs dialogs;
        dialogs.click(kOK).click(kOK);
        type(*editor, kBrass);
        button(*editor, "cmdAdd")->click();
        QCOMPARE(names(list), (QStringList{"Aluminium", "Brass", "Steel"}));

        // Max stress 240 MPa with its psi partner 34809, that is 240 × 145.04 rounded.
        const QStringList steel{"Steel", "S235", "210", "240", "30458", "34809"};
        type(*editor, steel);
        button(*editor, "cmdChange")->click();
        QVERIFY(dialogs.shown().at(1).text.startsWith(QStringLiteral("Modified!")));
        QCOMPARE(names(list), (QStringList{"Aluminium", "Brass", "Steel"}));
        QCOMPARE(list->rowCells(2), steel);
        // Aluminium, now row 0, keeps its 80 MPa, so Change wrote into the moved Steel row and not
        // into the row Steel used to occupy.
        QCOMPARE(list->rowCells(0).at(3), QStringLiteral("80"));
    }

    // Apply writes the list in name order, the header in the interface
    // language, points for decimal commas; the editor closes and the main
    // window will reload.
    void apply_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<QByteArray>("expected");
        // Lines are separated by CR LF and the last line has none; a cleared list writes only the
        // header and its CR LF.
        const QByteArray header = kHeader.toUtf8() + "\r\n";
        QTest::newRow("name order") << "en_US" << false
                                    << header + "Aluminium,AlMg3,70.3,80,10196,11603\r\nSteel,S235,210,235,30458,34084";
        // Under de_DE the cell shows 70,3, yet the file gets 70.3.
        QTest::newRow("German decimal comma") << "de_DE" << false
                                              << header
                                                     + "Aluminium,AlMg3,70.3,80,10196,11603\r\n"
                                                       "Steel,S235,210,235,30458,34084";
        QTest::newRow("cleared") << "en_US" << true << header;
    }

    void apply()
    {
        QFETCH(QString, locale);
        QFETCH(bool, clearFirst);
        QFETCH(QByteArray, expected);
        QLocale::setDefault(QLocale(locale));
        const std::unique_ptr<EditMaterial> editor = openEditor(true);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->show();
        if (locale == QStringLiteral("de_DE"))
            QCOMPARE(listOf(*editor)->cellText(rowOf(listOf(*editor), QStringLiteral("Aluminium")), 2),
                     QStringLiteral("70,3"));
        ScriptedDialogs dialogs;
        if (clearFirst) {
            dialogs.click(kOK);
            button(*editor, "cmdClearList")->click();
        }
        // Two OKs: one answers Apply's question, the other the success note.
        dialogs.click(kOK).click(kOK);
        // Apply is switched on by hand, so the unchanged list is written too.
        button(*editor, "cmdApply")->setEnabled(true);
        button(*editor, "cmdApply")->click();

        QCOMPARE(matList(), expected);
        // changesAreMade is set only after a write goes through; applyDeclined and applyFails
        // expect it to stay false.
        QVERIFY(Access::changesAreMade());
        QCOMPARE(dialogs.shown().last().text, kApplied);
        QCOMPARE(dialogs.shown().last().buttons, (QStringList{kOK, kDontShowAgain}));
        QVERIFY(!editor->isVisible());
    }

    // Whatever the locale writes between a number's whole part and its
    // decimals, the file gets a point: in the rows read from it and in the
    // one typed in, and so the next start reads the same values under any
    // other locale.
    void applyWritesPointsInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("point") << "en_US";
        QTest::newRow("comma") << "de_DE";
        QTest::newRow("Arabic decimal separator, Egypt") << "ar_EG";
        QTest::newRow("Arabic decimal separator, Iran") << "fa_IR";
    }

    void applyWritesPointsInEveryLocale()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // The locale's own decimal separator, so the typed values and the expected cell use what
        // that locale shows.
        const QString point = QLocale().decimalPoint();
        const std::unique_ptr<EditMaterial> editor = openEditor(true);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(listOf(*editor)->cellText(rowOf(listOf(*editor), QStringLiteral("Aluminium")), 2),
                 QStringLiteral("70") + point + QStringLiteral("3"));
        ScriptedDialogs dialogs;
        // Three OKs: the Add note, Apply's question and the success note.
        dialogs.click(kOK).click(kOK).click(kOK);
        // Worked example under de_DE: 110,5 and 250,25 are typed and written to the file as 110.5
        // and 250.25.
        type(*editor, {"Brass", "CuZn37", "110" + point + "5", "250" + point + "25", "16027", "36295"});
        button(*editor, "cmdAdd")->click();
        button(*editor, "cmdApply")->click();

        QCOMPARE(matList(), kHeader.toUtf8()
                                + "\r\nAluminium,AlMg3,70.3,80,10196,11603"
                                  "\r\nBrass,CuZn37,110.5,250.25,16027,36295"
                                  "\r\nSteel,S235,210,235,30458,34084");
    }

    // A row nobody added or changed goes back into the file as the line it
    // was read from, byte for byte, wherever sorting moved it: neither the
    // cells' seven decimals nor the unshown fields of a longer line are lost.
    // A row added or changed is written from its cells. The lines stay so
    // when the written file is opened again and applied after another Add.
    void untouchedRowsKeepTheirLines_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("edit");         // add, change or remove
        QTest::addColumn<QStringList>("first");    // the lines after the header, first Apply
        QTest::addColumn<QStringList>("second");   // after another Add and Apply

        const QString steel = kTwoMaterials.at(0);
        const QString aluminium = kTwoMaterials.at(1);
        const QString brass = QStringLiteral("Brass,CuZn37,110,250,15954,36259");
        const QString copper = QStringLiteral("Copper,Cu-ETP,117,69,16969,10008");
        QTest::newRow("add")
            << "en_US" << "add" << QStringList{kHardened, aluminium, brass, steel, kTiny}
            << QStringList{kHardened, aluminium, brass, copper, steel, kTiny};
        QTest::newRow("add, German decimal comma")
            << "de_DE" << "add" << QStringList{kHardened, aluminium, brass, steel, kTiny}
            << QStringList{kHardened, aluminium, brass, copper, steel, kTiny};
        // Changing only Tiny's code writes the row from its cells at seven decimals: 0.00000001
        // becomes 0, 0.123456789 becomes 0.1234568, 1e-9 becomes 0 and 5e-8 becomes 0.0000001.
        const QString changedTiny = QStringLiteral("Tiny,T2,0,0.1234568,0,0.0000001");
        QTest::newRow("change")
            << "en_US" << "change" << QStringList{kHardened, aluminium, steel, changedTiny}
            << QStringList{kHardened, aluminium, copper, steel, changedTiny};
        QTest::newRow("remove")
            << "en_US" << "remove" << QStringList{kHardened, steel, kTiny}
            << QStringList{kHardened, copper, steel, kTiny};
    }

    void untouchedRowsKeepTheirLines()
    {
        QFETCH(QString, locale);
        QFETCH(QString, edit);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QLocale::setDefault(QLocale(locale));
        // Four lines: the default two plus the two whose cells would not give them back unchanged.
        const QStringList lines = kTwoMaterials + QStringList{kTiny, kHardened};
        ScriptedDialogs dialogs;
        {
            const std::unique_ptr<EditMaterial> editor = openEditor(true, lines);
            editor->setAttribute(Qt::WA_DeleteOnClose, false);
            MyDesktopListBox *list = listOf(*editor);
            // Queued for the edit's message, Apply's question and the success note.
            dialogs.click(kOK).click(kOK).click(kOK);
            if (edit == QStringLiteral("add")) {
                type(*editor, kBrass);
                button(*editor, "cmdAdd")->click();
            } else if (edit == QStringLiteral("change")) {
                list->setSelectedRow(rowOf(list, QStringLiteral("Tiny")));
                // Only the code differs from the row, so Change takes it as modified.
                field(*editor, QStringLiteral("txtCode"))->setText(QStringLiteral("T2"));
                button(*editor, "cmdChange")->click();
            } else {
                list->setSelectedRow(rowOf(list, QStringLiteral("Aluminium")));
                button(*editor, "cmdRemove")->click();
            }
            button(*editor, "cmdApply")->click();
            QCOMPARE(dialogs.shown().last().text, kApplied);
            QCOMPARE(matList(), materials(first).toUtf8());
        }

        // Opened again as after the main window's reload: from the file.
        Access::matData().clear();
        // Built and opened from the file just written, because the shared text was cleared above.
        const std::unique_ptr<EditMaterial> editor = Access::build();
        Access::open(*editor);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        dialogs.click(kOK).click(kOK).click(kOK);
        type(*editor, {"Copper", "Cu-ETP", "117", "69", "16969", "10008"});
        button(*editor, "cmdAdd")->click();
        button(*editor, "cmdApply")->click();
        QCOMPARE(dialogs.shown().last().text, kApplied);
        // Rows read back from the written file keep their lines again, the changed Tiny row now in
        // its seven-decimal form.
        QCOMPARE(matList(), materials(second).toUtf8());
    }

    // Answered with the second button, Apply writes nothing and leaves the
    // editor as it was.
    void applyDeclined()
    {
        const std::unique_ptr<EditMaterial> editor = openEditor(true);
        editor->show();
        ScriptedDialogs dialogs;
        // Cancel answers Apply's question; no file appears and Apply stays on for another try.
        dialogs.click(QStringLiteral("Cancel"));
        button(*editor, "cmdApply")->setEnabled(true);
        button(*editor, "cmdApply")->click();
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).text, kApplyQuestion);
        QCOMPARE(dialogs.shown().at(0).buttons, (QStringList{kOK, QStringLiteral("Cancel")}));
        QVERIFY(!QFile::exists(matListPath()));
        QVERIFY(editor->isVisible());
        QVERIFY(button(*editor, "cmdApply")->isEnabled());
        QVERIFY(!Access::changesAreMade());
    }

    // An Apply that writes nothing says so, at every press, and once: the
    // editor stays open with its list and Apply, no success is claimed, the
    // main window reloads nothing and what lies in the file's place is left
    // as it was. A link out of the portable folder is told again however
    // often the refusal was told before, also by the opening's own write of
    // the tidied list.
    void applyFails_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("a folder in the file's place") << "folder";
        QTest::newRow("a file refused when it was read") << "refused";
        QTest::newRow("a link out of the portable folder") << "link";
        QTest::newRow("a link out, refused before at the opening") << "link, tidied";
    }

    void applyFails()
    {
        QFETCH(QString, cause);
        if (cause == QStringLiteral("read-only") && geteuid() == 0)
            QSKIP("Permissions do not stop root; the other rows cover the failure.");
        const bool linked = cause.startsWith(QStringLiteral("link"));
        QTemporaryDir outside;
        const QString outsideList = QDir(outside.path()).filePath(QStringLiteral("list.csv"));
        // One byte more than 4 MiB, a size that the read just below refuses with a report.
        const QByteArray oversized(4 * 1024 * 1024 + 1, 'x');
        {
            QFile file(linked ? outsideList : matListPath());
            // The link cases write the list outside the folder; the refused case puts the
            // oversized file in the list's place; the other causes start with no file.
            if (linked || cause == QStringLiteral("refused")) {
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(linked ? materials(kTwoMaterials).toUtf8() : oversized);
            }
        }
        if (linked) {
            PortableWrites::setFolder(folder->path());
            // MatList.csv becomes a symbolic link to the outside file, with portable writes tied
            // to the folder set just above.
            QVERIFY(PortableData::link(matListPath(), outsideList));
        }
        FakeMachine machine;
        ScriptedDialogs dialogs;
        if (cause == QStringLiteral("refused")) {
            dialogs.click(kReportCancel);
            // The oversized file is read once first, with its report cancelled, so that Apply
            // meets a file that was refused when it was read.
            RWfiles().ReadFile(QStringLiteral("MatList.csv"));
            QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("RWfiles.ReadFile"), 20));
        }
        // A line without its imperial values is completed, and the list
        // written, as the editor opens.
        QStringList lines = kTwoMaterials;
        if (cause == QStringLiteral("link, tidied")) {
            // Without its imperial values the line is completed as the editor opens and the list
            // written; that write meets the link's refusal, which the OK queued next answers.
            lines.last() = QStringLiteral("Aluminium,AlMg3,70.3,80");
            dialogs.click(kOK);
        }
        const std::unique_ptr<EditMaterial> editor = openEditor(true, lines);
        editor->show();
        // The folder in the file's place and the read-only folder are set up after opening, so it
        // is Apply's writes that meet them.
        if (cause == QStringLiteral("folder"))
            QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("MatList.csv")));
        else if (cause == QStringLiteral("read-only"))
            QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
        // The refusal text for this path, compared whole with what each press shows.
        const QString refusal = PortableData::refusalOf(matListPath());
        if (cause == QStringLiteral("link, tidied")) {
            // The opening has already shown the refusal once.
            QCOMPARE(dialogs.shown().size(), 1);
            QCOMPARE(dialogs.shown().at(0).text, refusal);
        }

        for (int press = 1; press <= 2; ++press) {
            const qsizetype before = dialogs.shown().size();
            // For each press: OK to Apply's question, then OK to the link refusal or Cancel to the
            // error report.
            dialogs.click(kOK).click(linked ? kOK : kReportCancel);
            button(*editor, "cmdApply")->setEnabled(true);
            button(*editor, "cmdApply")->click();
            // Two dialogs per press: the question and one failure message, with no success note.
            QCOMPARE(dialogs.shown().size() - before, 2);
            QCOMPARE(dialogs.shown().at(before).text, kApplyQuestion);
            const ShownDialog &told = dialogs.shown().at(before + 1);
            if (linked)
                QCOMPARE(told.text, refusal);
            else
                QVERIFY2(isReportOf(told, QStringLiteral("RWfiles.SaveFile"), 10), qPrintable(told.text));
            QVERIFY(editor->isVisible());
            QVERIFY(button(*editor, "cmdApply")->isEnabled());
            QCOMPARE(listOf(*editor)->rowCount(), 2);
            QVERIFY(!Access::changesAreMade());
        }
        // No queued answer is left over, so every expected dialog was shown.
        QCOMPARE(dialogs.pending(), 0);
        if (linked) {
            // The link itself remains, and the outside file still holds the two materials.
            QVERIFY(QFileInfo(matListPath()).isSymLink());
            QFile file(outsideList);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), materials(kTwoMaterials).toUtf8());
        } else if (cause == QStringLiteral("refused")) {
            QCOMPARE(matList(), oversized);
        } else if (cause == QStringLiteral("folder")) {
            QVERIFY(QFileInfo(matListPath()).isDir());
        }
    }

    // Default List shows the built-in list of the interface language in the
    // editor only.
    void defaultList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("nl") << "nl" << "Aluminium";
        QTest::newRow("en") << "en" << "Aluminum";
    }

    void defaultList()
    {
        QFETCH(QString, language);
        QFETCH(QString, firstName);
        // Language is a static member, so it applies to every editor opened after it is set.
        EditMaterial::Language = language;
        const std::unique_ptr<EditMaterial> editor = openEditor(true);
        const QString shared = Access::matData();
        ScriptedDialogs dialogs;
        dialogs.click(kOK);
        button(*editor, "cmdDefaultList")->click();
        QCOMPARE(dialogs.shown().at(0).text, QStringLiteral("Replace the current list\rwith the default one?"));
        MyDesktopListBox *list = listOf(*editor);
        // The built-in list has 16 materials; its first row is Aluminium in Dutch and Aluminum in
        // English, with 10200 in column 4, its imperial Young's modulus.
        QCOMPARE(list->rowCount(), 16);
        QCOMPARE(list->cellText(0, 0), firstName);
        QCOMPARE(list->cellText(0, 4), QStringLiteral("10200"));
        QVERIFY(button(*editor, "cmdApply")->isEnabled());
        // The shared text is untouched and no file is written: Default List changes only the
        // editor's list until Apply.
        QCOMPARE(Access::matData(), shared);
        QVERIFY(!QFile::exists(matListPath()));
    }

    // Default List then Cancel: the next opening shows the user's list.
    void defaultListThenCancel()
    {
        {
            const std::unique_ptr<EditMaterial> editor = openEditor(true);
            editor->show();
            ScriptedDialogs dialogs;
            dialogs.click(kOK);
            button(*editor, "cmdDefaultList")->click();
            button(*editor, "cmdCancel")->click();
        }
        // Cancel after Default List leaves no file and the shared text as it was, so the next
        // opening shows Steel and Aluminium.
        QVERIFY(!QFile::exists(matListPath()));
        const std::unique_ptr<EditMaterial> editor = Access::build();
        Access::open(*editor);
        QCOMPARE(names(listOf(*editor)), (QStringList{"Steel", "Aluminium"}));
    }

    // Once chosen, "Don't show again" silences the editor's notes and
    // warnings until it next opens; questions and the Remove warning stay.
    void dontShowAgain()
    {
        ScriptedDialogs dialogs;
        {
            const std::unique_ptr<EditMaterial> editor = openEditor(true);
            // Only one answer is queued: choosing Don't show again on the first Add note means the
            // second Add shows nothing.
            dialogs.click(kDontShowAgain);
            type(*editor, kBrass);
            button(*editor, "cmdAdd")->click();
            type(*editor, kBrass);
            button(*editor, "cmdAdd")->click();
            QCOMPARE(dialogs.shown().size(), 1);
            QCOMPARE(names(listOf(*editor)), (QStringList{"Aluminium", "Brass", "Steel"}));
            // OK for the Remove warning and Cancel for the Clear List question; both still show
            // after the choice.
            dialogs.click(kOK).click(QStringLiteral("Cancel"));
            button(*editor, "cmdRemove")->click();
            button(*editor, "cmdClearList")->click();
            QCOMPARE(dialogs.shown().size(), 3);
            QVERIFY(dialogs.shown().at(1).text.startsWith(QStringLiteral("Selection of a material")));
            QCOMPARE(dialogs.shown().at(2).text, QStringLiteral("Empty the whole list?"));
        }
        // A new opening resets the choice, so the Add note shows again as the fourth dialog.
        const std::unique_ptr<EditMaterial> editor = openEditor(true);
        dialogs.click(kOK);
        type(*editor, kBrass);
        button(*editor, "cmdAdd")->click();
        QCOMPARE(dialogs.shown().size(), 4);
    }

    // After Apply the main window shows the written list and selects the
    // material the user had chosen, wherever it went, with its values;
    // after Cancel nothing changes.
    void mainWindowAfterTheEditor_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("selected"); // empty: none
        QTest::addColumn<QString>("emod");
        QTest::newRow("added before it, applied") << "add" << QStringList{"Aluminium", "Brass", "Steel"} << "Steel"
                                                  << "210";
        QTest::newRow("removed, applied") << "remove" << QStringList{"Aluminium"} << "" << "999";
        QTest::newRow("added, cancelled") << "cancel" << QStringList{"Steel", "Aluminium"} << "Steel" << "999";
    }

    void mainWindowAfterTheEditor()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        QFETCH(QString, selected);
        QFETCH(QString, emod);
        {
            QFile file(matListPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(materials(kTwoMaterials).toUtf8());
        }
        FakeMachine machine;
        ScriptedDialogs dialogs;
        ScriptedWindows windows;
        // A real main window is opened and loads the file written above through its own RWfiles.
        ArveloMain window;
        ArveloMainTestAccess::open(window, true);
        window.RWfiles = std::make_unique<RWfiles>();
        ArveloMainTestAccess::loadMaterials(window);
        window.lstMat()->setSelectedRow(0);
        QCOMPARE(window.lstMat()->cellText(0, 0), QStringLiteral("Steel"));
        // 999 marks the field, so only a fresh selection after a reload replaces it.
        window.txtEmod()->setText(QStringLiteral("999"));

        // ScriptedWindows passes the editor the main window opens to this callback, which edits it
        // and then cancels or applies.
        windows.answer([&](QWidget &shown) {
            auto &editor = dynamic_cast<EditMaterial &>(shown);
            if (edit == QStringLiteral("remove")) {
                MyDesktopListBox *list = listOf(editor);
                list->setSelectedRow(rowOf(list, QStringLiteral("Steel")));
                dialogs.click(kOK);
                button(editor, "cmdRemove")->click();
            } else {
                type(editor, kBrass);
                dialogs.click(kOK);
                button(editor, "cmdAdd")->click();
            }
            if (edit == QStringLiteral("cancel")) {
                button(editor, "cmdCancel")->click();
                return;
            }
            // OK to Apply's question and to the success note.
            dialogs.click(kOK).click(kOK);
            button(editor, "cmdApply")->click();
        });
        // Clicking the main window's material button opens the editor, which the answer above
        // drives.
        window.cmdMaterial()->click();

        QCOMPARE(windows.shown().size(), 1);
        QCOMPARE(names(window.lstMat()), expected);
        const qint64 row = window.lstMat()->selectedRow();
        // After Remove, Steel is gone, nothing is selected and the field keeps 999; after Add,
        // Steel stays selected, now in row 2, with its 210.
        QCOMPARE(row >= 0 ? window.lstMat()->cellText(row, 0) : QString(), selected);
        QCOMPARE(window.txtEmod()->text(), emod);
        // bDoCalculations is expected to be set in every row, the cancelled one included.
        QVERIFY(window.bDoCalculations);
    }
};

// Creates the application object that widget tests need and runs each private slot of the class in
// turn.
QTEST_MAIN(TestEditMaterialEditing)
#include "tst_editmaterialediting.moc"
