/*
 * Drives the material editor window through its widgets with Qt Test. Each slot builds or opens an
 * editor against a fresh temporary folder, which init sets up and cleanup tears down, and then
 * checks layout, texts, unit conversion, key filtering, selection, dialogs and closing by
 * keyboard. Editors come either from Access::build, which only builds them, or from openEditor and
 * opened, which open them in a unit mode; controls are found by object name through
 * Access::control. Dialogs are answered ahead of time through ScriptedDialogs, whose queued clicks
 * must be set before the button that shows them is pressed.
 */
#include "app/MySettings.h"
#include "app/RWfiles.h"
#include "model/NumTextField.h"
#include "support/FakeMachine.h"
#include "support/FieldView.h"
#include "support/ScriptedDialogs.h"
#include "windows/base/ListGridTesting.h"
#include "windows/material_editor/EditMaterialTesting.h"
#include "windows/base/ControlSetLabel.h"
#include "windows/base/ControlColours.h"
#include "windows/base/FilteredTextField.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/material_editor/EditMaterial.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Gives a control's rectangle in the coordinates of the editor's content widget, so positions
// taken before and after a resize compare regardless of the window frame or of where the window
// sits on screen.
QRect inWindow(const EditMaterial &editor, const QWidget *control)
{
    return QRect(control->mapTo(editor.content(), QPoint(0, 0)), control->size());
}

// A drag of the text that enters the widget and is let go there; true when
// the widget took the drag in.
bool drop(QWidget *target, const QString &text)
{
    // The MIME data lives on the stack for the whole function and so outlives both events, which
    // point to it.
    QMimeData data;
    data.setText(text);
    // The enter event goes first because a widget decides in its drag-enter handler whether it
    // takes the drag; the drop is sent either way, and only the enter's acceptance is returned.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    return enter.isAccepted();
}

} // namespace

class TestEditMaterial : public QObject
{
    Q_OBJECT

private:
    // Replaced in each init, so every slot starts with an empty folder and no MatList.csv unless
    // the slot writes one.
    std::unique_ptr<QTemporaryDir> folder;

    // The list file inside the temporary folder that startShared is given; the editor reads it
    // when the shared text is empty.
    QString matListPath() const { return QDir(folder->path()).filePath(QStringLiteral("MatList.csv")); }

    // QVERIFY returns from this helper on a failed open, so nothing is written and the slot is
    // already marked failed.
    void writeMatList(const QString &text) const
    {
        QFile file(matListPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // Opens an editor in metric or imperial mode with the default shared list, which the slots
    // below expect to hold Steel and Aluminium.
    static std::unique_ptr<EditMaterial> opened(bool metric) { return openEditor(metric); }

private Q_SLOTS:
    // Runs before each test function; endShared in cleanup undoes the startShared made here after
    // each one.
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        startShared(folder->path());
    }

    void cleanup() { endShared(); }

    // Built, not yet opened: an empty list, six empty fields, Apply off.
    void construction()
    {
        // Access::build creates the window without opening it, so no list is loaded yet and the
        // six fields are still empty.
        const std::unique_ptr<EditMaterial> editor = Access::build();
        QCOMPARE(editor->windowTitle(), QStringLiteral("Edit Material List"));
        // 766 by 376 is the starting size that the anchors test grows from.
        QCOMPARE(editor->Width(), 766);
        QCOMPARE(editor->Height(), 376);
        QCOMPARE(editor->backgroundColor(), QColor(160, 190, 240));
        const Qt::WindowFlags flags = editor->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!editor->isVisible());
        // 28 controls in all, counting each member of a control-set label separately; anchors
        // checks every one of them.
        QCOMPARE(Access::controlCount(*editor), 28);

        auto *list = listOf(*editor);
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->columnCount(), 6);
        QCOMPARE(list->columnWidth(2), 98);
        QCOMPARE(list->selectedRow(), -1);
        for (const QString &text : sixFields(*editor))
            QCOMPARE(text, QString());
        // Apply starts off, and the editing tests see it turn on after an accepted edit; Remove is
        // enabled from the start and answers a press without a selection with a message.
        QVERIFY(!Access::control(*editor, QStringLiteral("cmdApply"))->isEnabled());
        QVERIFY(Access::control(*editor, QStringLiteral("cmdRemove"))->isEnabled());
        QCOMPARE(Access::control<QPushButton>(*editor, QStringLiteral("cmdAdd"))->text(), QStringLiteral("Add"));
        QCOMPARE(Access::control(*editor, QStringLiteral("cmdAdd"))->toolTip(),
                 QStringLiteral("Add the new material to the list."));
        // The Tip button has no tooltip; its text comes in a message box when pressed, as tip
        // checks.
        QCOMPARE(Access::control(*editor, QStringLiteral("cmdTip"))->toolTip(), QString());
        const QList<std::pair<const char *, const char *>> units{
            {"lblGpa", "GPa"}, {"lblMpa", "MPa"}, {"lblKsi", "ksi"}, {"lblPsi", "psi"}};
        for (const auto &[label, unit] : units)
            QCOMPARE(Access::control<QLabel>(*editor, QString::fromLatin1(label))->text(), QString::fromLatin1(unit));
        // The second lblEmod is found by index 1 in its control set; anchors appends that index to
        // the name, giving lblEmod1.
        QCOMPARE(Access::control<ControlSetLabel>(*editor, QStringLiteral("lblEmod"), 1)->index(), 1);
        // Fourteen characters are refused in the name and code fields; forbiddenKeysTyped types
        // each of them.
        QCOMPARE(editor->ForbiddenKeys().size(), 14);
    }

    // Opened: texts in the interface language, the list from the shared
    // text with its value columns right-aligned.
    void openedTexts()
    {
        const std::unique_ptr<EditMaterial> editor = opened(true);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Edit Material List"));
        QCOMPARE(Access::control<QGroupBox>(*editor, QStringLiteral("grpSIunits"))->title(), QStringLiteral("SI Units"));
        QCOMPARE(Access::control<QGroupBox>(*editor, QStringLiteral("grpImp"))->title(),
                 QStringLiteral("Imperial Units"));
        QCOMPARE(Access::control<QPushButton>(*editor, QStringLiteral("cmdCancel"))->text(), QStringLiteral("Cancel"));
        QCOMPARE(Access::control(*editor, QStringLiteral("cmdClearList"))->toolTip(),
                 QStringLiteral("Clear the whole list."));
        // Both Max. Stress labels, index 0 and index 1, carry the same text.
        QCOMPARE(Access::control<QLabel>(*editor, QStringLiteral("lblMaxS"), 0)->text(), QStringLiteral("Max. Stress"));
        QCOMPARE(Access::control<QLabel>(*editor, QStringLiteral("lblMaxS"), 1)->text(), QStringLiteral("Max. Stress"));
        auto *list = listOf(*editor);
        const QStringList headings{"Name", "Code", "Young's M.", "Yield S.", "Young's M.", "Yield S."};
        for (int column = 0; column < 6; ++column)
            QCOMPARE(list->headerItem()->text(column), headings.at(column));
        QCOMPARE(list->rowCount(), 2);
        // Value columns align right and text columns left: column 4 holds the imperial Young's
        // modulus, column 1 the code.
        QCOMPARE(list->columnAlignment(4), Qt::AlignRight);
        QCOMPARE(list->columnAlignment(1), Qt::AlignLeft);
        // Dark mode or not, the fields stay black on white.
        QCOMPARE(ControlColours::background(editor->txtEmod()), QColor(255, 255, 255));
    }

    void openingReadsTheFileOnlyWhenTheSharedTextIsEmpty()
    {
        writeMatList(materials(kTwoMaterials));
        // The unit mode is read from the settings singleton when the editor opens, so it is set
        // before Access::open.
        MySettings::getInstance().Metric = true;
        {
            const std::unique_ptr<EditMaterial> editor = Access::build();
            Access::open(*editor);
            auto *list = listOf(*editor);
            QCOMPARE(list->rowCount(), 2);
            QVERIFY(rowOf(list, QStringLiteral("Aluminium")) >= 0);
        }
        // With the shared text now holding one Brass line, the next opening shows only Brass,
        // although the file still lists two materials: a non-empty shared text is used instead of
        // the file.
        Access::matData() = materials({QStringLiteral("Brass,CuZn37,110,250,15954,36259")});
        const std::unique_ptr<EditMaterial> editor = Access::build();
        Access::open(*editor);
        auto *list = listOf(*editor);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->cellText(0, 0), QStringLiteral("Brass"));
        // Opening does not rewrite the file: it still holds exactly the two materials written at
        // the start.
        QFile file(matListPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), materials(kTwoMaterials));
    }

    void unitModeFromTheSettings()
    {
        // Each editor is a temporary destroyed at the end of its statement, so the two openings
        // never overlap.
        QVERIFY(Access::isMetric(*opened(true)));
        QVERIFY(!Access::isMetric(*opened(false)));
    }

    // Widening moves or stretches what is kept to the right; the height
    // stays whatever is asked, so nothing moves down; the window is never
    // narrower than 740.
    void anchors_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("100 wider") << 100 << 0;
        QTest::newRow("50 taller") << 0 << 50;
        // Every row expects Height 376 below, so the dy part of a resize request leaves the
        // editor's Height unchanged.
        QTest::newRow("both") << 234 << 120;
    }

    void anchors()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        const std::unique_ptr<EditMaterial> editor = opened(true);
        // Shown and exposed first, so the recorded positions come from a real layout.
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        QHash<QWidget *, QRect> before;
        for (qint64 i = 0; i < Access::controlCount(*editor); ++i) {
            QWidget *widget = Access::controlAt(*editor, i);
            before.insert(widget, inWindow(*editor, widget));
        }
        // Worked example for the row both: Width becomes 766 + 234 = 1000; a control in grows
        // keeps its left edge and gains 234 in width, one in right keeps its width and moves 234
        // to the right, and any other stays where it was.
        editor->resize(editor->size() + QSize(dx, dy));
        // QTRY_COMPARE waits, because the window system may carry out the resize only after the
        // event loop runs.
        QTRY_COMPARE(editor->Width(), 766 + dx);
        QCOMPARE(editor->Height(), 376);

        // Names are object names with a control-set label's index appended, so the index-1 labels
        // move with the imperial group while the index-0 ones stay.
        const QSet<QString> grows{"grpMaterial", "lstMat", "cmdAdd", "cmdChange", "cmdRemove", "cmdClearList",
                                  "cmdDefaultList"};
        const QSet<QString> right{"cmdCancel", "cmdApply", "lblCode", "txtCode", "grpImp", "lblPsi", "txtMaxSImp",
                                  "lblKsi", "txtEmodImp", "lblMaxS1", "lblEmod1"};
        // All 28 controls must be distinct widgets, or the hash would hold fewer entries.
        QCOMPARE(before.size(), 28);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QString name = it.key()->objectName();
            if (auto *member = qobject_cast<ControlSetLabel *>(it.key()))
                name += QString::number(member->index());
            QRect expected = it.value();
            if (grows.contains(name))
                expected.setWidth(expected.width() + dx);
            if (right.contains(name))
                expected.translate(dx, 0);
            QCOMPARE(inWindow(*editor, it.key()), expected);
        }

        // A request far below the minimum is clamped: the width settles at 740 and the height
        // still at 376.
        editor->resize(100, 100);
        QTRY_COMPARE(editor->Width(), 740);
        QCOMPARE(editor->Height(), 376);
    }

    void tabOrder()
    {
        const std::unique_ptr<EditMaterial> editor = opened(true);
        QStringList order;
        // Walks the focus chain once round from the list, keeping only named, tab-focusable
        // widgets inside the content area; the cap of 40 entries ends the loop if the chain never
        // comes back to the list.
        QWidget *first = Access::control(*editor, QStringLiteral("lstMat"));
        QWidget *widget = first;
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && editor->content()->isAncestorOf(widget)
                && !widget->objectName().isEmpty())
                order.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != first && order.size() < 40);
        const QStringList expected{"lstMat",     "cmdCancel",  "txtName", "txtCode",   "txtEmod",
                                   "txtMaxS",    "txtMaxSImp", "txtEmodImp", "cmdAdd", "cmdChange",
                                   "cmdRemove",  "cmdApply",   "cmdDefaultList", "cmdTip", "cmdClearList"};
        QCOMPARE(order, expected);
    }

    // Typed into one field, the value shows in its partner in the other
    // unit system, one direction per unit mode.
    void conversion_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("typedInto");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("expected");
        // Worked numbers: 1 GPa is about 145.04 ksi and shows 145, 12 GPa about 1740.45 and shows
        // 1740, and 0.5 MPa about 72.52 psi and shows 73, so partners hold whole numbers.
        QTest::newRow("metric: 1 GPa") << true << "txtEmod" << "1" << "txtEmodImp" << "145";
        QTest::newRow("metric: 12 GPa") << true << "txtEmod" << "12" << "txtEmodImp" << "1740";
        QTest::newRow("metric: 0.5 MPa") << true << "txtMaxS" << "0.5" << "txtMaxSImp" << "73";
        // In metric mode only the SI fields drive their partners; typing into an imperial field
        // leaves the SI partner at the marker text old.
        QTest::newRow("metric: ksi leaves GPa") << true << "txtEmodImp" << "145" << "txtEmod" << "old";
        QTest::newRow("metric: psi leaves MPa") << true << "txtMaxSImp" << "73" << "txtMaxS" << "old";
        QTest::newRow("imperial: 145 ksi") << false << "txtEmodImp" << "145" << "txtEmod" << "1";
        // Imperial values round to whole SI units: 72 psi is about 0.496 MPa and shows 0, while 73
        // psi is about 0.503 MPa and shows 1.
        QTest::newRow("imperial: 72 psi") << false << "txtMaxSImp" << "72" << "txtMaxS" << "0";
        QTest::newRow("imperial: 73 psi") << false << "txtMaxSImp" << "73" << "txtMaxS" << "1";
        QTest::newRow("imperial: GPa leaves ksi") << false << "txtEmod" << "1" << "txtEmodImp" << "old";
        // A lone decimal point is no number, so nothing is written to the partner.
        QTest::newRow("metric: lone point leaves") << true << "txtEmod" << "." << "txtEmodImp" << "old";
    }

    void conversion()
    {
        QFETCH(bool, metric);
        QFETCH(QString, typedInto);
        QFETCH(QString, typed);
        QFETCH(QString, partner);
        QFETCH(QString, expected);
        const std::unique_ptr<EditMaterial> editor = opened(metric);
        // The partner is preset to old, so each row's expected value shows whether a conversion
        // was written or not.
        field(*editor, partner)->setText(QStringLiteral("old"));
        QTest::keyClicks(field(*editor, typedInto), typed);
        // The field typed into keeps exactly what was typed, so no conversion is written back into
        // its source.
        QCOMPARE(field(*editor, typedInto)->text(), typed);
        QCOMPARE(field(*editor, partner)->text(), expected);
    }

    // A text the editor puts into a field, a number converted from its
    // partner or a row's cells copied on choosing it, shows from its first
    // character, each time; the first typed key acts at its end.
    void textsPutInShowFromTheirStart_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("typedInto");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("putInto");
        QTest::newRow("GPa converted to ksi") << true << "txtEmod" << QString() << QStringList{"txtEmodImp"};
        QTest::newRow("psi converted to MPa") << false << "txtMaxSImp" << QString() << QStringList{"txtMaxS"};
        QTest::newRow("row chosen") << true << QString() << "Invar"
                                    << QStringList{"txtEmod", "txtMaxS", "txtEmodImp", "txtMaxSImp"};
        QTest::newRow("long name and code chosen")
            << false << QString() << "Precipitation hardened stainless steel H1150"
            << QStringList{"txtName", "txtCode"};
    }

    void textsPutInShowFromTheirStart()
    {
        QFETCH(bool, metric);
        QFETCH(QString, typedInto);
        QFETCH(QString, chosen);
        QFETCH(QStringList, putInto);
        // Both lines overflow their fields: the Invar values carry many digits, and the long name
        // and code run past the field width, as the overflow checks below require.
        const std::unique_ptr<EditMaterial> editor = openEditor(
            metric, {QStringLiteral("Invar,FeNi36,141.3456789,275.1234567,20501.23456,39902.34567"),
                     QStringLiteral("Precipitation hardened stainless steel H1150,X5CrNiCuNb16-4 1.4542 AISI 630 "
                                    "17-4PH,196,725,28427,105152")});
        auto *list = listOf(*editor);
        const auto putIn = [&] {
            if (typedInto.isEmpty()) {
                // The selection is cleared first, so choosing the same row a second time is still
                // a change and fills the fields again.
                list->setSelectedRow(-1);
                list->setSelectedRow(rowOf(list, chosen));
            } else {
                field(*editor, typedInto)->clear();
                // Fourteen digits give a converted partner value too long for its field.
                QTest::keyClicks(field(*editor, typedInto), QStringLiteral("98765432109876"));
            }
        };

        // Done twice, because a field that the first put-in left scrolled must still show its
        // start after the second.
        for (int time = 0; time < 2; ++time) {
            putIn();
            for (const QString &name : putInto) {
                QVERIFY2(FieldView::showsItsStart(*field(*editor, name), QStringLiteral("put-in-%1.png").arg(name)),
                         qPrintable(name));
                // The overflow check gives the start check its point: a text that fits would show
                // its start anyway.
                QVERIFY2(FieldView::overflows(*field(*editor, name)), qPrintable(name));
            }
        }

        QLineEdit *last = field(*editor, putInto.constLast());
        putIn();
        const QString before = last->text();
        // Backspace removes the final character, so the cursor sits at the text's end even though
        // the view shows its start.
        QTest::keyClick(last, Qt::Key_Backspace);
        QCOMPARE(last->text(), before.chopped(1));
        // Put in again, so the 7 is typed after the fresh text rather than after the text that
        // Backspace shortened.
        putIn();
        QTest::keyClick(last, Qt::Key_7);
        QCOMPARE(last->text(), before + QLatin1Char('7'));
    }

    // Emptying a field writes no 0 into its partner.
    void emptyTextLeavesThePartner()
    {
        const std::unique_ptr<EditMaterial> editor = opened(true);
        QTest::keyClicks(editor->txtEmod(), QStringLiteral("2"));
        // 2 GPa converts to 290 ksi, twice the 145 from the conversion test.
        QCOMPARE(editor->txtEmodImp()->text(), QStringLiteral("290"));
        QTest::keyClick(editor->txtEmod(), Qt::Key_Backspace);
        QCOMPARE(editor->txtEmod()->text(), QString());
        QCOMPARE(editor->txtEmodImp()->text(), QStringLiteral("290"));
    }

    void forbiddenKeysTyped()
    {
        const std::unique_ptr<EditMaterial> editor = opened(true);
        for (const char *name : {"txtName", "txtCode"}) {
            QLineEdit *target = field(*editor, QString::fromLatin1(name));
            // Each forbidden character is sent as its own key click, and neither field takes any
            // of them.
            for (const QChar key : editor->ForbiddenKeys())
                QTest::keyClicks(target, QString(key));
            QCOMPARE(target->text(), QString());
            // Letters, digits, space, point, hyphen, underscore and round brackets are all taken.
            QTest::keyClicks(target, QStringLiteral("St 37-2.a_(x)"));
            QCOMPARE(target->text(), QStringLiteral("St 37-2.a_(x)"));
        }
        // Text set by the program goes in as it is.
        field(*editor, QStringLiteral("txtName"))->setText(QStringLiteral("a,b"));
        QCOMPARE(field(*editor, QStringLiteral("txtName"))->text(), QStringLiteral("a,b"));
    }

    // A paste or a drop holding a forbidden character, a TAB, CR or LF is
    // refused whole; any other goes in.
    void forbiddenKeysPastedAndDropped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << "Steel 1.4301" << false;
        QTest::newRow("comma") << "Steel, stainless" << true;
        QTest::newRow("double quote") << "3\" bar" << true;
        QTest::newRow("ampersand") << "R&D" << true;
        QTest::newRow("tab") << "a\tb" << true;
        QTest::newRow("line feed") << "a\nb" << true;
        QTest::newRow("carriage return") << "a\rb" << true;
    }

    void forbiddenKeysPastedAndDropped()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        const std::unique_ptr<EditMaterial> editor = opened(true);
        // Both fields start as x: a refused text leaves x, an accepted paste goes after it where
        // the cursor stands, and an accepted drop lands before it.
        const QString expected = refused ? QStringLiteral("x") : QStringLiteral("x") + text;

        QLineEdit *name = field(*editor, QStringLiteral("txtName"));
        name->setText(QStringLiteral("x"));
        // The system clipboard is filled and Ctrl+V sent, the same paste path a user takes.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), expected);

        QLineEdit *code = field(*editor, QStringLiteral("txtCode"));
        code->setText(QStringLiteral("x"));
        // The drag-enter's acceptance matches the outcome, so a forbidden text is turned away when
        // it enters, not only at the drop.
        QCOMPARE(drop(code, text), !refused);
        // Let go at the left end: before the x.
        QCOMPARE(code->text(), refused ? QStringLiteral("x") : text + QStringLiteral("x"));
    }

    // A selected row's six cells go into the six fields as they stand, in
    // either unit mode, and the row is remembered.
    void selection_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QStringList>("expected");
        // Worked example: the row pairs 80 MPa with 11603 psi, which is 80 × 145.04 rounded;
        // selecting copies that cell and does not recompute it from the SI field.
        QTest::newRow("metric") << true
                                << QStringList{"Aluminium", "AlMg3", "70.3", "80", "10196", "11603"};
        QTest::newRow("imperial") << false
                                  << QStringList{"Aluminium", "AlMg3", "70.3", "80", "10196", "11603"};
    }

    void selection()
    {
        QFETCH(bool, metric);
        QFETCH(QStringList, expected);
        const std::unique_ptr<EditMaterial> editor = opened(metric);
        auto *list = listOf(*editor);
        const qint64 row = rowOf(list, QStringLiteral("Aluminium"));
        QVERIFY(row >= 0);
        list->setSelectedRow(row);
        QCOMPARE(sixFields(*editor), expected);
        // Access::selectedRow is the row the editor remembers, the one Change later replaces.
        QCOMPARE(Access::selectedRow(*editor), row);

        // No row selected: nothing changes.
        field(*editor, QStringLiteral("txtName"))->setText(QStringLiteral("typed"));
        // The remembered row still points at Aluminium afterwards, so a later Change would act on
        // it.
        list->setSelectedRow(-1);
        QCOMPARE(field(*editor, QStringLiteral("txtName"))->text(), QStringLiteral("typed"));
        QCOMPARE(Access::selectedRow(*editor), row);
    }

    void tip_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("begins");
        QTest::newRow("metric") << true << "Enter metric (SI) values.";
        QTest::newRow("imperial") << false << "Enter Imperial values.";
    }

    void tip()
    {
        QFETCH(bool, metric);
        QFETCH(QString, begins);
        const std::unique_ptr<EditMaterial> editor = opened(metric);
        ScriptedDialogs dialogs;
        // Two OK clicks are queued because Tip is pressed twice; the second dialog is checked, so
        // a repeated press still shows the full tip.
        dialogs.click(QStringLiteral("OK")).click(QStringLiteral("OK"));
        for (int time = 0; time < 2; ++time)
            Access::control<QPushButton>(*editor, QStringLiteral("cmdTip"))->click();
        QCOMPARE(dialogs.shown().size(), 2);
        QVERIFY2(dialogs.shown().at(1).text.startsWith(begins), qPrintable(dialogs.shown().at(1).text));
        QCOMPARE(dialogs.shown().at(1).buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(dialogs.shown().at(1).icon, QMessageBox::Information);
    }

    // Escape, and Enter that no control takes (a value field takes every
    // key), close the editor as Cancel does, writing nothing.
    void enterAndEscapeCancel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Escape in the list") << int(Qt::Key_Escape) << "lstMat";
        QTest::newRow("Enter in the name") << int(Qt::Key_Return) << "txtName";
        QTest::newRow("Escape in a value") << int(Qt::Key_Escape) << "txtEmod";
        QTest::newRow("Enter on Cancel") << int(Qt::Key_Enter) << "cmdCancel";
    }

    void enterAndEscapeCancel()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        const std::unique_ptr<EditMaterial> editor = opened(true);
        // WA_DeleteOnClose is turned off because the unique_ptr owns the editor; a close that
        // deleted it would leave the pointer dangling.
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        QTest::keyClick(Access::control(*editor, focus), Qt::Key(key));
        QVERIFY(!editor->isVisible());
        // No MatList.csv appears, so closing by key writes nothing.
        QVERIFY(!QFile::exists(matListPath()));
    }

    // Enter on a focused button presses that button, not Cancel: the editor
    // stays open with what the button did; Enter where the focused control
    // does not take it (the name field) still cancels, and a value field
    // still swallows it. Pressed twice, with the messages each press shows.
    void enterOnTheFocusedControl_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("typeBrass");
        QTest::addColumn<QStringList>("messages"); // how each message begins, both presses
        QTest::addColumn<QStringList>("listed");   // the names in the list after both presses
        QTest::addColumn<bool>("open");

        const QStringList two{"Steel", "Aluminium"};
        const QStringList withBrass{"Aluminium", "Brass", "Steel"};
        // Worked case: Brass is typed, the first Return adds it with Material is added, the second
        // finds the emptied fields and shows Nothing added, and the list ends with three names.
        QTest::newRow("Return on Add") << "cmdAdd" << int(Qt::Key_Return) << true
                                       << QStringList{"Material is added", "Nothing added"} << withBrass << true;
        QTest::newRow("keypad Enter on Add") << "cmdAdd" << int(Qt::Key_Enter) << true
                                             << QStringList{"Material is added", "Nothing added"} << withBrass
                                             << true;
        QTest::newRow("Return on Tip") << "cmdTip" << int(Qt::Key_Return) << false
                                       << QStringList{"Enter metric (SI) values.", "Enter metric (SI) values."}
                                       << two << true;
        QTest::newRow("Return on Remove") << "cmdRemove" << int(Qt::Key_Return) << false
                                          << QStringList{"Selection of a material", "Selection of a material"}
                                          << two << true;
        // No messages and open false: the first key closes the editor, so the loop below stops
        // before a second press.
        QTest::newRow("Return on Cancel") << "cmdCancel" << int(Qt::Key_Return) << true << QStringList{} << two
                                          << false;
        QTest::newRow("Return in the name") << "txtName" << int(Qt::Key_Return) << true << QStringList{} << two
                                            << false;
        // A value field swallows Return: no message, no closing, and Brass is typed but never
        // added.
        QTest::newRow("Return in a value") << "txtEmod" << int(Qt::Key_Return) << true << QStringList{} << two
                                           << true;
    }

    void enterOnTheFocusedControl()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, typeBrass);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, listed);
        QFETCH(bool, open);
        const std::unique_ptr<EditMaterial> editor = opened(true);
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->show();
        editor->activateWindow();
        // The window must be active, not only exposed, so that setFocus moves keyboard focus and
        // focusWidget can be compared.
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        if (typeBrass)
            type(*editor, {"Brass", "CuZn37", "110", "250", "15954", "36259"});
        QWidget *target = Access::control(*editor, focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);

        ScriptedDialogs dialogs;
        // One OK is queued for each expected message.
        for (qsizetype i = 0; i < messages.size(); ++i)
            dialogs.click(QStringLiteral("OK"));
        // Each key goes to whatever holds focus at that press, and the loop stops once the editor
        // has closed.
        for (int time = 0; time < 2 && editor->isVisible(); ++time)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        QStringList shown;
        for (const ShownDialog &dialog : dialogs.shown())
            shown.append(dialog.text);
        QCOMPARE(shown.size(), messages.size());
        for (qsizetype i = 0; i < messages.size(); ++i)
            QVERIFY2(shown.at(i).startsWith(messages.at(i)), qPrintable(shown.at(i)));
        QCOMPARE(editor->isVisible(), open);
        QCOMPARE(names(listOf(*editor)), listed);
        // Add alone leaves the list file unwritten.
        QVERIFY(!QFile::exists(matListPath()));
    }

    // The editor's list shows lines between its columns and under its rows,
    // in the colour of a table's grid; without them the cells' background.
    void listGridLines()
    {
        const std::unique_ptr<EditMaterial> editor = opened(true);
        auto *list = listOf(*editor);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        QVERIFY(list->gridLines());
        // Saved beside the test binary; the save itself has to succeed.
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("editmaterial-list.png"));
        QVERIFY(list->grab().save(path));

        // The expected colour is a table's grid colour, so the check follows the style and palette
        // in use.
        const QColor grid = ListGridTesting::tableGridColour(*list);
        const ListGridTesting::GridPixels shown = ListGridTesting::gridPixels(*list);
        QVERIFY(shown.inViewport);
        QCOMPARE(shown.columnLine, grid);
        QCOMPARE(shown.rowLine, grid);
        // Pixels beside and above the lines differ from the grid colour; otherwise an area of one
        // colour would pass the line checks.
        QVERIFY(shown.besideColumnLine != grid);
        QVERIFY(shown.aboveRowLine != grid);

        // With the lines off, the line pixels take the colour found beside them before, the cells'
        // background.
        list->setGridLines(false);
        const ListGridTesting::GridPixels none = ListGridTesting::gridPixels(*list);
        QVERIFY(none.inViewport);
        QCOMPARE(none.columnLine, shown.besideColumnLine);
        QCOMPARE(none.rowLine, shown.aboveRowLine);
    }

    // The picture a reviewer looks at: the editor with a row selected.
    void grabToPng()
    {
        const std::unique_ptr<EditMaterial> editor = opened(true);
        auto *list = listOf(*editor);
        list->setSelectedRow(rowOf(list, QStringLiteral("Steel")));
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("editmaterial.png"));
        QVERIFY(editor->grab().save(path));
    }
};

// Creates the application object that widget tests need and runs each private slot of the class in
// turn.
QTEST_MAIN(TestEditMaterial)
#include "tst_editmaterial.moc"
