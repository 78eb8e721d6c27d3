/*
 * Tests the main window as it is built: its frame and flags, the update check's connection against
 * a server with an untrusted certificate, and where every control stands according to the
 * MainWindowControls table. It also covers the label sets read by index, fonts, texts, colours,
 * the Tab order, the materials list's missing grid, and a picture of the window. init builds a
 * fresh window that stays hidden unless a test shows it, and cleanup deletes it. widgetOf matches
 * a table row to a control by walking the window's controls through the access class, by name and,
 * for set members, by index.
 */
#include "app/MainMenuBar.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "platform/UrlConnection.h"
#include "support/LoopbackHttpServer.h"
#include "support/UntrustedCertificate.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/base/ListGridTesting.h"
#include "windows/main/ArveloMain.h"
#include "windows/base/ControlSetLabel.h"
#include "windows/main/MainWindowControls.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>

namespace mwc = MainWindowControls;

class ArveloMainTestAccess
{
public:
    // Reaches the window's private list of controls, which is counted and read by index.
    static qint64 controlCount(const ArveloMain &window) { return window.ControlCount(); }
    static QObject *controlAt(const ArveloMain &window, qint64 index) { return window.ControlAt(index); }
};

namespace {

QString qs(std::string_view text)
{
    // A string_view need not end in a null, so its length is passed explicitly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where a control stands in the window's content area.
QRect inWindow(const ArveloMain &window, const QWidget *control)
{
    // Maps the control's top-left corner through any group boxes into content() coordinates and
    // keeps its size; txtEmod in grpMaterial comes out at 129,188, 70 by 22.
    return QRect(control->mapTo(window.content(), QPoint(0, 0)), control->size());
}

QWidget *widgetOf(const ArveloMain &window, const mwc::Control &row)
{
    // Walks all controls in order and returns the first whose name matches. For a row in a set,
    // only the ControlSetLabel with the row's set index matches. Returns nullptr when none does.
    for (qint64 i = 0; i < ArveloMainTestAccess::controlCount(window); ++i) {
        QObject *control = ArveloMainTestAccess::controlAt(window, i);
        if (control->objectName() != qs(row.name))
            continue;
        auto *member = qobject_cast<ControlSetLabel *>(control);
        if (!row.inSet() || (member && member->index() == row.setIndex))
            return qobject_cast<QWidget *>(control);
    }
    return nullptr;
}

using Accessor = std::function<QWidget *(const ArveloMain &)>;

// Calls a text constant of the window with an empty string and returns what it gives.
QString ctext(QString (*constant)(const QString &))
{
    return constant(QString());
}

} // namespace

// Registered so that a widget accessor can travel in a test data column.
Q_DECLARE_METATYPE(Accessor)

class TestArveloMainLayout : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ArveloMain> window;

private Q_SLOTS:
    // A fresh window for every test, so showing or filling one leaves the next untouched.
    void init() { window = std::make_unique<ArveloMain>(); }
    void cleanup() { window.reset(); }

    void frame()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Arvelo"));
        // Width and Height give the content's 600 by 657; the menu bar sits above it.
        QCOMPARE(window->Width(), 600);
        QCOMPARE(window->Height(), 657);
        QCOMPARE(window->backgroundColor(), QColor(160, 190, 240));
        QCOMPARE(window->menuBar(), MainMenuBar::instance());
        QVERIFY(window->menuBar()->geometry().bottom() < window->content()->geometry().top());

        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::Window);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Building does not open it.
        QVERIFY(!window->isVisible());

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Not resizable: the frame is as large as its content and bar.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // With a menu bar of, say, 24 pixels, the frame is 600 by 681.
        QCOMPARE(window->size(), QSize(600, 657 + window->menuBar()->height()));
    }

    // The update check's connection trusts no server that cannot prove who
    // it is: nothing it says reaches the window.
    void connectionRefusesAnUntrustedServer()
    {
        const UntrustedCertificate made = UntrustedCertificate::make();
        REQUIRE_CERTIFICATE(made);
        // The server answers any request with 200 and a version text; had the connection trusted
        // it, ContentReceived would fire.
        LoopbackHttpServer server([](const QByteArray &, const QByteArray &) {
            return HttpAnswer::status(200, "9.9.9");
        });
        QVERIFY(server.listenTls(made.certificate, made.key));
        UrlConnection *connection = window->myURLConnection();
        QSignalSpy contents(connection, &UrlConnection::ContentReceived);
        QSignalSpy errors(connection, &UrlConnection::Error);
        connection->send(QStringLiteral("GET"), server.url(QStringLiteral("/Releases/ReleaseArvelo.txt")),
                         std::chrono::seconds(60));
        // Waits up to 60 seconds for either signal; the content count must then still be 0.
        QTRY_VERIFY_WITH_TIMEOUT(contents.count() + errors.count() > 0, 60000);
        QCOMPARE(contents.count(), 0);
        // The second argument of Error is the kind of failure.
        QCOMPARE(errors.first().at(1).value<UrlConnection::Failure>(), UrlConnection::Failure::NotSecure);
        // The server saw no request, so the refusal came before anything was sent.
        QVERIFY(server.requests().isEmpty());
    }

    // Places in the window's coordinates, also inside group boxes, nested
    // ones included.
    void placesInWindowCoordinates_data()
    {
        // Each row gives a widget accessor and the rectangle that inWindow must find for it in
        // content coordinates.
        QTest::addColumn<Accessor>("control");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("txtEmod in grpMaterial")
            << Accessor([](const ArveloMain &w) -> QWidget * { return w.txtEmod(); }) << QRect(129, 188, 70, 22);
        QTest::newRow("ResultCx in grpStiffness in grpResults")
            << Accessor([](const ArveloMain &w) -> QWidget * { return w.ResultCx(); }) << QRect(50, 480, 85, 22);
        QTest::newRow("lblMM(0) beside D1")
            << Accessor([](const ArveloMain &w) -> QWidget * { return w.lblMM(0); }) << QRect(408, 290, 30, 20);
        QTest::newRow("lblMM(3) beside t")
            << Accessor([](const ArveloMain &w) -> QWidget * { return w.lblMM(3); }) << QRect(536, 290, 30, 20);
        QTest::newRow("lblN_m(0) beside Cx")
            << Accessor([](const ArveloMain &w) -> QWidget * { return w.lblN_m(0); }) << QRect(140, 481, 40, 20);
        QTest::newRow("lblN_m(3) beside Cs")
            << Accessor([](const ArveloMain &w) -> QWidget * { return w.lblN_m(3); }) << QRect(305, 481, 40, 20);
        QTest::newRow("cmdExit on the window")
            << Accessor([](const ArveloMain &w) -> QWidget * { return w.cmdExit(); }) << QRect(502, 624, 90, 26);
    }

    void placesInWindowCoordinates()
    {
        QFETCH(Accessor, control);
        QFETCH(QRect, expected);
        QCOMPARE(inWindow(*window, control(*window)), expected);
    }

    // Every widget stands where its row says, inside its parent, and its
    // parent is the control the row names.
    void everyControlInsideItsParent()
    {
        int widgets = 0;
        // Every row of the table but the update check connection, which is no widget, must resolve
        // to a widget.
        for (const mwc::Control &row : mwc::all()) {
            if (row.kind == mwc::Kind::UpdateCheckConnection)
                continue;
            const QString name = mwc::displayName(row);
            QWidget *widget = widgetOf(*window, row);
            QVERIFY2(widget, qPrintable(name));
            QWidget *parent = widget->parentWidget();
            // A row without a parent names a widget placed straight on the content area.
            if (row.parent.empty())
                QCOMPARE(parent, window->content());
            else
                QCOMPARE(parent->objectName(), qs(row.parent));
            // The geometry must lie wholly inside the parent's rectangle, and the place in window
            // coordinates must equal what windowRect computes from the row.
            QVERIFY2(parent->rect().contains(widget->geometry()), qPrintable(name));
            QCOMPARE(inWindow(*window, widget), mwc::windowRect(row));
            ++widgets;
        }
        QCOMPARE(widgets, 69); // and the connection, which is no widget
    }

    void controlSetsByIndex_data()
    {
        // Each set with its number of members, indexed from 0 up to that number less one.
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("members");
        QTest::newRow("lblMpa") << QStringLiteral("lblMpa") << 2;
        QTest::newRow("lblNm_rad") << QStringLiteral("lblNm_rad") << 3;
        QTest::newRow("lblN_m") << QStringLiteral("lblN_m") << 4;
        QTest::newRow("lblMM") << QStringLiteral("lblMM") << 6;
    }

    void controlSetsByIndex()
    {
        QFETCH(QString, set);
        QFETCH(int, members);
        // Picks the set's accessor by name; any name not matched earlier falls through to lblMM.
        const auto member = [&](qint64 index) -> QLabel * {
            if (set == QLatin1String("lblMpa"))
                return window->lblMpa(index);
            if (set == QLatin1String("lblNm_rad"))
                return window->lblNm_rad(index);
            if (set == QLatin1String("lblN_m"))
                return window->lblN_m(index);
            return window->lblMM(index);
        };
        QSet<QLabel *> distinct;
        for (int index = 0; index < members; ++index) {
            QLabel *label = member(index);
            QCOMPARE(label->objectName(), set);
            auto *setLabel = qobject_cast<ControlSetLabel *>(label);
            QVERIFY(setLabel);
            QCOMPARE(setLabel->index(), index);
            // A second request for the same index returns the same label.
            QCOMPARE(member(index), label);
            distinct.insert(label);
        }
        // No two indices share a label.
        QCOMPARE(distinct.size(), members);
        // One past the last index and -1 both throw NilObjectException.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, member(members));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, member(-1));
    }

    // The members stand beside what they label, whatever order they were
    // made in.
    void setMembersBesideTheirFields()
    {
        // Each unit label is paired with the field it stands beside.
        const QList<QPair<QWidget *, QWidget *>> pairs{
            {window->lblMM(0), window->txtD1()}, {window->lblMM(1), window->txtD2()},
            {window->lblMM(2), window->txtH()},  {window->lblMM(3), window->txtT()},
            {window->lblMM(4), window->txtL()},  {window->lblMM(5), window->txtDZ()},
            {window->lblN_m(0), window->ResultCx()}, {window->lblN_m(1), window->ResultCy()},
            {window->lblN_m(2), window->ResultCz()}, {window->lblN_m(3), window->ResultCs()},
            {window->lblNm_rad(0), window->ResultCxx()}, {window->lblNm_rad(1), window->ResultCyy()},
            {window->lblNm_rad(2), window->ResultCzz()}, {window->lblMpa(0), window->txtMaxS()},
            {window->lblMpa(1), window->ResultStress()},
        };
        for (const auto &[label, field] : pairs) {
            const QRect unit = inWindow(*window, label);
            const QRect value = inWindow(*window, field);
            const QString what = label->objectName() + QStringLiteral(" / ") + field->objectName();
            // The centres differ by at most 3 pixels in height, and the label starts right of the
            // field, at most 10 pixels past its right edge.
            QVERIFY2(qAbs(unit.center().y() - value.center().y()) <= 3, qPrintable(what));
            QVERIFY2(unit.left() > value.right() && unit.left() - value.right() <= 10, qPrintable(what));
        }
    }

    // Qt hands a font down to children: only the two titles are bold.
    void onlyTheTwoResultTitlesAreBold()
    {
        QVERIFY(window->grpResults()->font().bold());
        QVERIFY(window->grpStiffness()->font().bold());
        // findChildren searches all descendants, so widgets inside the bold group boxes are
        // checked too. None of them may be bold, though a font not set on a widget would come down
        // bold from its group box.
        for (QWidget *widget : window->content()->findChildren<QWidget *>()) {
            if (widget == window->grpResults() || widget == window->grpStiffness())
                continue;
            QVERIFY2(!widget->font().bold(), qPrintable(widget->objectName()));
        }
        QCOMPARE(window->lblNonValidFlexure()->font().pointSize(), 14);
        // Result values and their labels share a point size.
        QCOMPARE(window->ResultCx()->font().pointSize(), window->lblCx()->font().pointSize());
    }

    void calculateButton()
    {
        ColouredPushButton *calculate = window->cmdCalculate();
        QCOMPARE(calculate->text(), ctext(&ArveloMain::kCalculate));
        QCOMPARE(calculate->toolTip(), QStringLiteral("Shortcut: spacebar"));
        QCOMPARE(calculate->backgroundColour(), QColor(255, 178, 125));
        QCOMPARE(calculate->textColour(), QColor(0, 0, 0));
        const QFont font = calculate->font();
        // Consolas is the first family asked for; the Monospace hint lets Qt pick a fixed-width
        // font where Consolas is missing.
        QCOMPARE(font.families().value(0), QStringLiteral("Consolas"));
        QCOMPARE(font.styleHint(), QFont::Monospace);
        QCOMPARE(font.pointSize(), 14);
        QVERIFY(!font.bold());
        QVERIFY(calculate->isEnabled());
    }

    // Texts set in code stay after the design values; the design texts.
    void textsAtCreation()
    {
        // Force, Rotation and the two canvas tooltips carry the constants' texts; the texts after
        // them are as designed.
        QCOMPARE(window->lblForce()->text(), ctext(&ArveloMain::kForce));
        QCOMPARE(window->lblRotation()->text(), ctext(&ArveloMain::kRotation));
        QCOMPARE(window->cnvWeb()->toolTip(), ctext(&ArveloMain::kGotoWebsite));
        QCOMPARE(window->cnvMail()->toolTip(), ctext(&ArveloMain::kSendMail));
        QCOMPARE(window->lblStress()->text(), QStringLiteral("Spanning"));
        QCOMPARE(window->cmdExit()->text(), QStringLiteral("Exit"));
        QCOMPARE(window->grpMaterial()->title(), MyBaseWindow::kGrpMat(QString()));
        QCOMPARE(window->lblEmod()->text(), MyBaseWindow::kYoungsMod(QString()));
        // Only the horizontal bits of the alignment are compared.
        QCOMPARE(window->lblEmod()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(window->grpDimensions()->title(), QStringLiteral("Dimensions"));
        QVERIFY(window->txtD1()->text().isEmpty());
        QCOMPARE(window->txtD1()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

        MyDesktopListBox *list = window->lstMat();
        QCOMPARE(list->columnCount(), 4);
        QCOMPARE(list->headerItem()->text(2), MyBaseWindow::kYoungs(QString()));
        QCOMPARE(list->columnWidth(0), 150);
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);

        // Both canvases have pictures; the web one is 16 by 16.
        QVERIFY(!window->cnvVariables()->backdrop().isNull());
        QCOMPARE(window->cnvWeb()->backdrop().size(), QSize(16, 16));
    }

    // Labels never read markup, and show the warning's lone carriage
    // return as a line break.
    void labelsArePlainText()
    {
        // Plain text keeps a '<', such as the one in 0 < h/D, from being read as markup.
        for (QLabel *label : window->content()->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QLabel *warning = window->lblNonValidFlexure();
        QVERIFY(warning->isHidden());
        QVERIFY(warning->wordWrap());
        // At creation the warning holds its design text; labelText is what turns the constant into
        // the two lines that are shown.
        QCOMPARE(warning->text(), QStringLiteral("invalid Flexure"));
        QCOMPARE(mwc::labelText(ctext(&ArveloMain::kInvalidFlexure)),
                 QStringLiteral("Only valid if:\n0 < h/D < 0.5"));
    }

    void coloursAtCreation()
    {
        QCOMPARE(ControlColours::background(window->txtEmod()), QColor(255, 255, 255));
        QCOMPARE(ControlColours::text(window->txtEmod()), QColor(0, 0, 0));
        QCOMPARE(ControlColours::background(window->ResultRotation()), QColor(255, 255, 225));
        QCOMPARE(ControlColours::text(window->ResultRotation()), QColor(1, 1, 1));
        QCOMPARE(ControlColours::text(window->lblNonValidFlexure()), QColor(255, 0, 0));
        // Members of one set can differ: lblN_m(3) is 1,1,1 while lblN_m(0) is 0,0,0.
        QCOMPARE(ControlColours::text(window->lblNm_rad(1)), QColor(1, 1, 1));
        QCOMPARE(ControlColours::text(window->lblN_m(3)), QColor(1, 1, 1));
        QCOMPARE(ControlColours::text(window->lblN_m(0)), QColor(0, 0, 0));
        // Result fields start with no unit label, a value of 0 and SI units, and the Young's
        // modulus field has no unit yet.
        QCOMPARE(window->ResultForce()->UnitLabel(), QString());
        QCOMPARE(window->ResultStress()->MetricSIvalue(), 0.0);
        QVERIFY(window->ResultStress()->isUnitSystemSI());
        QVERIFY(window->txtEmod()->Unit().isEmpty());
    }

    // The Tab key, pressed from the first field, visits the stops in the
    // layout's order and comes round again.
    void tabChain()
    {
        // Shown and active, so that the simulated Tab presses reach the focused widget.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->txtEmod()->setFocus(Qt::OtherFocusReason);
        const QStringList expected{
            QStringLiteral("txtEmod"), QStringLiteral("txtMaxS"), QStringLiteral("lstMat"),
            QStringLiteral("cmdMaterial"), QStringLiteral("cmdCalculate"), QStringLiteral("txtD1"),
            QStringLiteral("txtD2"), QStringLiteral("txtH"), QStringLiteral("txtT"),
            QStringLiteral("txtL"), QStringLiteral("txtDZ"), QStringLiteral("cmdExit"),
            QStringLiteral("txtEmod"),
        };
        // Twelve Tab presses for thirteen names: after cmdExit the focus comes back to txtEmod.
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, expected);
    }

    // The main window's materials list draws no grid: where the editor's
    // list has its lines, this one shows the cells' background.
    void materialsListHasNoGrid()
    {
        MyDesktopListBox *list = window->lstMat();
        // Two rows give row and column boundaries where a grid would be drawn.
        list->addRow({QStringLiteral("Aluminium"), QStringLiteral("AlMg3"), QStringLiteral("70.3"), QStringLiteral("80")});
        list->addRow({QStringLiteral("Steel"), QStringLiteral("S235"), QStringLiteral("210"), QStringLiteral("235")});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!list->gridLines());
        // Each line position is compared with the pixel beside or above it; equal pixels mean only
        // the background shows there.
        const ListGridTesting::GridPixels shown = ListGridTesting::gridPixels(*list);
        QVERIFY(shown.inViewport);
        QCOMPARE(shown.columnLine, shown.besideColumnLine);
        QCOMPARE(shown.rowLine, shown.aboveRowLine);
    }

    // A picture of the whole window in the build folder, to be looked at.
    void grabToPng()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Saved next to the test binary; save returns false when the file cannot be written, which
        // fails the test.
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("arvelomain.png"));
        QVERIFY(window->grab().save(path));
    }
};

QTEST_MAIN(TestArveloMainLayout)
#include "tst_arvelomainlayout.moc"
