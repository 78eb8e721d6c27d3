/*
 * Checks the static description of the main window that MainWindowControls publishes, without
 * building any widget: the window's own design, the 70 control rows in creation order, the named
 * control sets, the parent group boxes and their geometry, focus order, field kinds, event
 * handlers, fonts, texts, the materials list and the conversion of label text. The anonymous
 * helpers turn table entries into QStrings for comparisons and failure messages, and row() stops
 * the run when a lookup fails. Most slots walk mwc::all() and check a rule on every row, then pin
 * a few concrete rows by name.
 */
#include "windows/main/MainWindowControls.h"

#include "platform/Exceptions.h"
#include "windows/base/MyBaseWindow.h"
#include "windows/main/ArveloMain.h"

#include <QHash>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <array>
#include <map>

namespace mwc = MainWindowControls;
using mwc::Control;
using mwc::Kind;

namespace {

QString name(const Control &control)
{
    // Set members are shown with their index, as in lblNm_rad(0) in the labels test, while single
    // controls such as lblN are shown by name alone; failure messages use the same form.
    return mwc::displayName(control);
}

QString toQString(std::string_view text)
{
    // The view carries no terminating null, so its length is passed explicitly instead of relying
    // on one.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An index of -1 looks up a control that is not in a set, as the positions rows for txtEmod and
// cmdExit pass it.
const Control &row(std::string_view name, int index = -1)
{
    const Control *control = mwc::find(name, index);
    // A reference cannot signal absence, so a missing row aborts the whole test binary rather than
    // failing one slot.
    if (!control)
        qFatal("no row %s(%d)", std::string(name).c_str(), index);
    return *control;
}

QString eventName(mwc::Event event)
{
    // Maps each handler event to the suffix of its operation name; None gives an empty suffix.
    switch (event) {
    case mwc::Event::None: return {};
    case mwc::Event::TextChanged: return QStringLiteral("TextChanged");
    case mwc::Event::KeyUp: return QStringLiteral("KeyUp");
    case mwc::Event::KeyDown: return QStringLiteral("KeyDown");
    case mwc::Event::Pressed: return QStringLiteral("Pressed");
    case mwc::Event::SelectionChanged: return QStringLiteral("SelectionChanged");
    case mwc::Event::RowComparison: return QStringLiteral("RowComparison");
    case mwc::Event::MouseDown: return QStringLiteral("MouseDown");
    case mwc::Event::MouseEnter: return QStringLiteral("MouseEnter");
    case mwc::Event::MouseExit: return QStringLiteral("MouseExit");
    case mwc::Event::ContentReceived: return QStringLiteral("ContentReceived");
    }
    // Reached only for a value outside the listed enumerators, which also gives an empty suffix.
    return {};
}

} // namespace

class TestMainWindowControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowDesign()
    {
        QCOMPARE(mwc::window.width, 600);
        QCOMPARE(mwc::window.height, 657);
        QCOMPARE(toQString(mwc::window.title), QStringLiteral("Arvelo"));
        QVERIFY(mwc::window.background == (mwc::Rgb{160, 190, 240}));
        QVERIFY(!mwc::window.maximiseButton);
        QVERIFY(mwc::window.minimiseButton && mwc::window.closeButton);
    }

    void seventyRowsInThreeStages()
    {
        const auto all = mwc::all();
        // Row numbers are 1-based and must equal position plus one, so row 1 sits at index 0.
        QCOMPARE(all.size(), std::size_t{70});
        std::map<int, int> perStage;
        int previousStage = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            QCOMPARE(all[i].number, static_cast<int>(i) + 1);
            // Stages may only stay level or rise, so all stage-0 rows come before stage-1 rows,
            // and stage-1 rows before stage-2 rows.
            QVERIFY2(all[i].stage >= previousStage, qPrintable(name(all[i])));
            previousStage = all[i].stage;
            ++perStage[all[i].stage];
        }
        QCOMPARE(perStage, (std::map<int, int>{{0, 30}, {1, 30}, {2, 10}}));
        // Indexes 29, 59 and 69 are the last rows of the 30, 30 and 10 row stages, so these names
        // fix each stage boundary.
        QCOMPARE(toQString(all[29].name), QStringLiteral("ResultCxx"));
        QCOMPARE(toQString(all[59].name), QStringLiteral("txtD1"));
        QCOMPARE(toQString(all[69].name), QStringLiteral("myURLConnection"));
    }

    void namesUniqueAndSetsComplete()
    {
        QSet<QString> seen;
        QHash<QString, QList<int>> sets;
        for (const Control &control : mwc::all()) {
            // Display names include the set index, so set members sharing one name still count as
            // distinct here.
            QVERIFY2(!seen.contains(name(control)), qPrintable(name(control)));
            seen.insert(name(control));
            // A row belongs to a set exactly when its kind is ControlSetLabel; no other kind may
            // carry a set index.
            QCOMPARE(control.inSet(), control.kind == Kind::ControlSetLabel);
            if (control.inSet())
                sets[toQString(control.name)].append(control.setIndex);
        }
        // Members are created out of index order (see the next slot), so the indexes are sorted to
        // compare membership alone.
        for (auto &indexes : sets)
            std::sort(indexes.begin(), indexes.end());
        const QHash<QString, QList<int>> expected{
            {QStringLiteral("lblMpa"), {0, 1}},
            {QStringLiteral("lblNm_rad"), {0, 1, 2}},
            {QStringLiteral("lblN_m"), {0, 1, 2, 3}},
            {QStringLiteral("lblMM"), {0, 1, 2, 3, 4, 5}},
        };
        QCOMPARE(sets, expected);
        // A set's name belongs to its members only.
        for (const QString &set : expected.keys())
            QVERIFY(!mwc::find(set.toStdString()));
    }

    void setMembersCreatedInTheirOwnOrder()
    {
        // Collects the set indexes of one name in the order all() lists them, which is creation
        // order.
        const auto creationOrder = [](std::string_view set) {
            QList<int> order;
            for (const Control &control : mwc::all()) {
                if (control.name == set)
                    order.append(control.setIndex);
            }
            return order;
        };
        // For example, lblN_m members are created as index 2, then 1, then 0, and 3 comes last.
        QCOMPARE(creationOrder("lblN_m"), (QList<int>{2, 1, 0, 3}));
        QCOMPARE(creationOrder("lblMM"), (QList<int>{1, 0, 2, 4, 3, 5}));
    }

    void parentsAreEarlierGroupBoxes()
    {
        for (const Control &control : mwc::all()) {
            // An empty parent means the control sits directly on the window.
            if (control.parent.empty())
                continue;
            const Control *parent = mwc::find(control.parent);
            QVERIFY2(parent, qPrintable(name(control)));
            QCOMPARE(parent->kind, Kind::GroupBox);
            // A smaller row number means the group box is created before anything placed inside
            // it.
            QVERIFY2(parent->number < control.number, qPrintable(name(control)));
        }
    }

    void everyControlInsideItsParent()
    {
        // The window's client area starts at the origin, so top-level controls are checked against
        // 0,0 to width by height.
        const QRect content(0, 0, mwc::window.width, mwc::window.height);
        for (const Control &control : mwc::all()) {
            // Unplaced rows have no rectangle to check; the next slot shows this is only the
            // connection.
            if (!control.placement)
                continue;
            const QRect rect = mwc::windowRect(control);
            QVERIFY2(rect.width() > 0 && rect.height() > 0, qPrintable(name(control)));
            // A nested control is checked against its group box's window rectangle, so every level
            // of nesting must fit inside the one above it.
            const QRect outer = control.parent.empty() ? content : mwc::windowRect(*mwc::find(control.parent));
            QVERIFY2(outer.contains(rect), qPrintable(name(control)));
        }
    }

    // Only the connection stands outside the window.
    void connectionHasNoPlace()
    {
        const Control &connection = row("myURLConnection");
        QCOMPARE(connection.kind, Kind::UpdateCheckConnection);
        QVERIFY(!connection.placement);
        QVERIFY(connection.parent.empty());
        // Asking an unplaced row for its rectangle throws InvalidArgumentException.
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentException, mwc::rectInParent(connection));
        for (const Control &control : mwc::all())
            QCOMPARE(bool(control.placement), control.kind != Kind::UpdateCheckConnection);
    }

    void positions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("inWindow");
        QTest::addColumn<QPoint>("inParent");
        // Window position minus parent-relative position gives the parent's window origin: txtEmod
        // gives 129-119, 188-178, that is 10,10.
        QTest::newRow("txtEmod") << "txtEmod" << -1 << QRect(129, 188, 70, 22) << QPoint(119, 178);
        QTest::newRow("grpStiffness in grpResults") << "grpStiffness" << -1 << QRect(20, 458, 560, 117)
                                                    << QPoint(10, 23);
        // ResultCx gives 50-30, 480-22, that is 20,458, the window origin of grpStiffness in the
        // row above, so nesting two deep adds up.
        QTest::newRow("ResultCx, nested") << "ResultCx" << -1 << QRect(50, 480, 85, 22) << QPoint(30, 22);
        QTest::newRow("lblMM(0) beside D1") << "lblMM" << 0 << QRect(408, 290, 30, 20) << QPoint(103, 25);
        QTest::newRow("lblMM(3) beside t") << "lblMM" << 3 << QRect(536, 290, 30, 20) << QPoint(231, 25);
        QTest::newRow("lblN_m(0) top row") << "lblN_m" << 0 << QRect(140, 481, 40, 20) << QPoint(120, 23);
        // A top-level control's parent-relative position equals its window position.
        QTest::newRow("cmdExit on the window") << "cmdExit" << -1 << QRect(502, 624, 90, 26) << QPoint(502, 624);
    }

    void positions()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QRect, inWindow);
        QFETCH(QPoint, inParent);
        const Control &c = row(control.toStdString(), index);
        QCOMPARE(mwc::windowRect(c), inWindow);
        // Both rectangles have the same size; only the origin changes with the frame of reference.
        QCOMPARE(mwc::rectInParent(c), QRect(inParent, inWindow.size()));
    }

    // Putting each control at its parent-relative place, group box inside
    // group box, lands it at its window coordinates again.
    void parentChainAddsUpToWindowCoordinates()
    {
        for (const Control &control : mwc::all()) {
            if (!control.placement)
                continue;
            // Adds each ancestor's parent-relative origin until find() on an empty parent name
            // returns null at the window.
            QPoint position = mwc::rectInParent(control).topLeft();
            for (const Control *parent = mwc::find(control.parent); parent; parent = mwc::find(parent->parent))
                position += mwc::rectInParent(*parent).topLeft();
            QCOMPARE(position, mwc::windowRect(control).topLeft());
        }
    }

    // Among what takes part in the focus order of one parent (group boxes
    // and focusable stops), tab indexes are unique but for one known tie.
    void tabIndexesUniqueBarOneTie()
    {
        QHash<QString, QHash<int, QStringList>> byParent;
        for (const Control &control : mwc::all()) {
            if (!control.placement)
                continue;
            // Group boxes take part in the focus order whatever their own flags, and other
            // controls only if they are both tab stops and able to take focus.
            if (control.kind == Kind::GroupBox || (control.tabStop && control.takesFocus))
                byParent[toQString(control.parent)][control.tabIndex].append(name(control));
        }
        QStringList ties;
        for (const auto &indexes : byParent) {
            for (const QStringList &names : indexes) {
                if (names.size() > 1)
                    ties.append(names.join(QLatin1Char('+')));
            }
        }
        // Exactly one tie is allowed; any new duplicate index within a parent changes this list.
        QCOMPARE(ties, QStringList{QStringLiteral("grpDimensions+cmdExit")});
    }

    void focusChain()
    {
        QStringList chain;
        for (const Control *control : mwc::focusChain())
            chain.append(name(*control));
        const QStringList expected{
            QStringLiteral("txtEmod"), QStringLiteral("txtMaxS"), QStringLiteral("lstMat"),
            QStringLiteral("cmdMaterial"), QStringLiteral("lblN"), QStringLiteral("lblKemo"),
            QStringLiteral("cmdCalculate"), QStringLiteral("txtD1"), QStringLiteral("txtD2"),
            QStringLiteral("txtH"), QStringLiteral("txtT"), QStringLiteral("txtL"),
            QStringLiteral("txtDZ"), QStringLiteral("cmdExit")};
        // The chain holds 14 controls and includes the labels lblN and lblKemo, which are tab
        // stops; cmdExit closes it.
        QCOMPARE(chain, expected);
    }

    void fieldsByKind()
    {
        int inputs = 0;
        int results = 0;
        for (const Control &control : mwc::all()) {
            // Input fields must be tab stops with a 255,255,255 background and 0,0,0 text.
            if (mwc::isInputField(control.kind)) {
                ++inputs;
                QVERIFY2(control.tabStop, qPrintable(name(control)));
                QVERIFY(control.background == mwc::Rgb(255, 255, 255));
                QVERIFY(control.textColour == mwc::Rgb(0, 0, 0));
            }
            // Result fields are never tab stops, use a 255,255,225 background and 1,1,1 text, and
            // are flagged as SI.
            if (mwc::isResultField(control.kind)) {
                ++results;
                QVERIFY2(!control.tabStop, qPrintable(name(control)));
                QVERIFY(control.background == mwc::Rgb(255, 255, 225));
                QVERIFY(control.textColour == mwc::Rgb(1, 1, 1));
                QVERIFY(control.unitSystemSI);
            }
            // Both groups start empty, right-aligned, bordered, editable and without a unit.
            if (mwc::isInputField(control.kind) || mwc::isResultField(control.kind)) {
                QCOMPARE(control.alignment, mwc::Alignment::Right);
                QVERIFY(control.text.source == mwc::TextSource::Literal && control.text.value.empty());
                QVERIFY(control.unit.empty());
                QVERIFY(control.border && !control.readOnly);
            }
        }
        // Eight input fields and ten result fields; a new field kind changes these counts.
        QCOMPARE(inputs, 8);
        QCOMPARE(results, 10);
        QCOMPARE(row("txtEmod").kind, Kind::NumTextFieldYoungsMod);
        QCOMPARE(row("txtMaxS").kind, Kind::NumTextFieldYieldStress);
        QCOMPARE(row("ResultForce").kind, Kind::ResultTextFieldForce);
        QCOMPARE(row("ResultRotation").kind, Kind::ResultTextFieldRotation);
    }

    // Every handler is the window operation named control, underscore,
    // event; the maximum-stress field has none.
    void handlersNamedAfterControlAndEvent()
    {
        for (const Control &control : mwc::all()) {
            // Only the first handlerCount() entries are checked.
            for (int i = 0; i < control.handlerCount(); ++i) {
                const mwc::Handler &handler = control.handlers.at(static_cast<std::size_t>(i));
                // An operation name is the control name, an underscore and the event, as in
                // txtEmod_TextChanged.
                QCOMPARE(toQString(handler.operation),
                         toQString(control.name) + QLatin1Char('_') + eventName(handler.event));
            }
        }
        QCOMPARE(row("txtMaxS").handlerCount(), 0);
        // Seven of the eight input fields, leaving out txtMaxS, each have TextChanged first and
        // KeyUp second.
        for (const char *field : {"txtEmod", "txtD1", "txtD2", "txtH", "txtT", "txtL", "txtDZ"}) {
            const Control &c = row(field);
            QCOMPARE(c.handlerCount(), 2);
            QCOMPARE(c.handlers[0].event, mwc::Event::TextChanged);
            QCOMPARE(c.handlers[1].event, mwc::Event::KeyUp);
        }
        QCOMPARE(row("cnvWeb").handlers[0].event, mwc::Event::MouseDown);
        QCOMPARE(row("cnvMail").handlers[0].event, mwc::Event::MouseEnter);
        // The materials list compares rows through its second handler.
        QCOMPARE(row("lstMat").handlers[1].event, mwc::Event::RowComparison);
    }

    // Qt hands a font down to children, so a bold group title must not make
    // its contents bold: only the two titles are bold at all.
    void fonts()
    {
        QStringList bold;
        for (const Control &control : mwc::all()) {
            // Bold rows are collected in creation order, so grpResults must come before
            // grpStiffness.
            if (control.font.bold)
                bold.append(name(control));
            QVERIFY(!control.font.italic && !control.font.underline);
        }
        QCOMPARE(bold, (QStringList{QStringLiteral("grpResults"), QStringLiteral("grpStiffness")}));
        const Control &calculate = row("cmdCalculate");
        QCOMPARE(toQString(calculate.font.name), QStringLiteral("Consolas"));
        QCOMPARE(calculate.font.size, 14);
        QCOMPARE(row("lblNonValidFlexure").font.size, 14);
    }

    void labels()
    {
        const Control &warning = row("lblNonValidFlexure");
        QVERIFY(!warning.visible && warning.multiline);
        QVERIFY(warning.textColour == mwc::Rgb(255, 0, 0));
        QCOMPARE(warning.alignment, mwc::Alignment::Centre);
        QStringList nearBlack;
        QStringList stops;
        for (const Control &control : mwc::all()) {
            if (!mwc::isLabel(control.kind))
                continue;
            // Every label must carry an explicit text colour before it is read.
            QVERIFY2(control.textColour, qPrintable(name(control)));
            if (*control.textColour == mwc::Rgb{1, 1, 1})
                nearBlack.append(name(control));
            if (control.tabStop)
                stops.append(name(control));
        }
        // Of all labels, only these four set members use the 1,1,1 text colour.
        QCOMPARE(nearBlack, (QStringList{QStringLiteral("lblNm_rad(0)"), QStringLiteral("lblNm_rad(1)"),
                                         QStringLiteral("lblNm_rad(2)"), QStringLiteral("lblN_m(3)")}));
        // The same two labels that appear in the focus chain are the only label tab stops.
        QCOMPARE(stops, (QStringList{QStringLiteral("lblN"), QStringLiteral("lblKemo")}));
        QCOMPARE(toQString(row("lblMM", 5).text.value), QStringLiteral("mm"));
        QCOMPARE(toQString(row("lblN").text.value), QStringLiteral("LBf"));
    }

    // Texts set in code come from the window's own constants, design texts
    // "#kName" from the base window's; every constant names its getter.
    void constantTexts()
    {
        // The three base-window constants that design texts may use; any other constant must come
        // from the window itself.
        const std::array<mwc::Constant, 3> baseTexts{&MyBaseWindow::kGrpMat, &MyBaseWindow::kYoungsMod,
                                                     &MyBaseWindow::kMaxStress};
        const auto isBaseText = [&](mwc::Constant constant) {
            return std::find(baseTexts.begin(), baseTexts.end(), constant) != baseTexts.end();
        };
        for (const Control &control : mwc::all()) {
            // Captions and tooltips follow the same rules.
            for (const mwc::Text &text : {control.text, control.toolTip}) {
                const bool constant =
                    text.source == mwc::TextSource::CodeConstant || text.source == mwc::TextSource::DesignConstant;
                // A constant pointer is present exactly when the source is one of the two constant
                // kinds, and absent for literal texts.
                QVERIFY2(constant == (text.constant != nullptr), qPrintable(name(control)));
                if (text.source == mwc::TextSource::DesignConstant)
                    QVERIFY2(isBaseText(text.constant), qPrintable(name(control)));
                if (text.source == mwc::TextSource::CodeConstant)
                    QVERIFY2(!isBaseText(text.constant), qPrintable(name(control)));
            }
        }
        QCOMPARE(row("lblForce").text.source, mwc::TextSource::CodeConstant);
        QCOMPARE(row("lblRotation").text.source, mwc::TextSource::CodeConstant);
        QVERIFY(row("cmdCalculate").text.constant == &ArveloMain::kCalculate);
        QCOMPARE(toQString(row("cmdCalculate").toolTip.value), QStringLiteral("Shortcut: spacebar"));
        QVERIFY(row("cnvMail").toolTip.constant == &ArveloMain::kSendMail);
        QVERIFY(row("grpMaterial").text.constant == &MyBaseWindow::kGrpMat);
        QCOMPARE(toQString(row("grpStiffness").text.value), QStringLiteral("Stijfheid"));
    }

    void materialsList()
    {
        const Control &list = row("lstMat");
        QCOMPARE(list.kind, Kind::MyDesktopListBox);
        QVERIFY(list.list);
        // The list has four columns; the checks index the fourth width and the third heading.
        QCOMPARE(list.list->columnCount, 4);
        QCOMPARE(list.list->columnWidths[3], 116);
        QVERIFY(list.list->headings[2].constant == &MyBaseWindow::kYoungs);
        QVERIFY(list.list->verticalScrollBar && !list.list->horizontalScrollBar);
        QVERIFY(list.tabStop);
        for (const Control &control : mwc::all())
            QCOMPARE(bool(control.list), control.kind == Kind::MyDesktopListBox);
    }

    void buttonsAndCanvases()
    {
        QVERIFY(!row("cmdClearAllInput").tabStop);
        QVERIFY(!row("cmdLoadExample").tabStop);
        QCOMPARE(row("cmdCalculate").kind, Kind::ColouredPushButton);
        QVERIFY(row("cmdCalculate").background == mwc::Rgb(255, 178, 125));
        QCOMPARE(toQString(row("cmdExit").text.value), QStringLiteral("Exit"));
        for (const char *canvas : {"cnvVariables", "cnvWeb", "cnvMail"}) {
            QCOMPARE(row(canvas).kind, Kind::Canvas);
            // None of the three canvases takes focus, so none can appear in the focus chain.
            QVERIFY(!row(canvas).takesFocus);
        }
        QCOMPARE(row("cnvVariables").picture, mwc::Picture::VariabelenTransp);
        QCOMPARE(row("cnvWeb").picture, mwc::Picture::Web16x16);
        QCOMPARE(row("cnvMail").picture, mwc::Picture::Mail16x16);
    }

    void labelText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // A lone carriage return and a CRLF pair both become one line feed, an existing line feed
        // stays, and markup stays literal text.
        QTest::newRow("lone carriage return") << "Only valid if:\r0 < h/D < 0.5" << "Only valid if:\n0 < h/D < 0.5";
        QTest::newRow("carriage return, line feed") << "a\r\nb" << "a\nb";
        QTest::newRow("line feed") << "a\nb" << "a\nb";
        QTest::newRow("markup stays text") << "<b>x</b>" << "<b>x</b>";
    }

    void labelText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(mwc::labelText(text), shown);
    }
};

// The suite only reads the table, so it runs with a core application and no widgets.
QTEST_GUILESS_MAIN(TestMainWindowControls)
#include "tst_mainwindowcontrols.moc"
