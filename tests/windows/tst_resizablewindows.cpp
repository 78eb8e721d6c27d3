// The windows the user can resize, over sizes from their minimum to beyond
// their limits: at every size a window takes, each control the user sees
// lies whole inside the window (a control in a group box inside its box),
// no control covers another (a control inside its own group box aside),
// every caption still fits its control, and back at the design size every
// control stands where it stood when the window opened. A picture of each
// window at each size lands in the build folder.

#include "app/MySettings.h"
#include "support/CaptionFit.h"
#include "windows/base/ControlSetLabel.h"
#include "windows/dialogs/DialogTesting.h"
#include "windows/dialogs/QuickHelp.h"
#include "windows/dialogs/RtfTextWindow.h"
#include "windows/material_editor/EditMaterial.h"
#include "windows/material_editor/EditMaterialTesting.h"

#include <QGroupBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kEditor = QStringLiteral("editor");
const QString kQuickHelp = QStringLiteral("quick help");
const QString kDocumentWindow = QStringLiteral("document window");

QString text(QRect rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString text(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// One of the resizable windows, opened and shown as the program shows it,
// over a stand-in main window and a settings folder of their own.
class OpenedWindow
{
public:
    explicit OpenedWindow(const QString &which)
    {
        MySettings::getInstance().Language = QStringLiteral("en");
        MyBaseWindow::Language = QStringLiteral("en");
        if (which == kEditor) {
            startShared(m_folder.path());
            m_editor = openEditor(true);
            m_window = m_editor.get();
        } else if (which == kQuickHelp) {
            m_window = QuickHelp::instance();
        } else {
            m_window = RtfTextWindow::instance([] {
                return QStringLiteral("Arvelo - 2.2.0 \r\n\r\nMaterial:\r\nName\t= Steel\r\n\r\nInput:\r\n"
                                      "D1\t= 2 mm\r\n\r\nResults:\r\nCx\t= 1.23E04 N/m\r\n");
            });
        }
        m_window->show();
    }

    ~OpenedWindow()
    {
        if (m_editor) {
            m_editor.reset();
            endShared();
        } else if (m_window) {
            m_window->close();
            runDeferredDeletes();
        }
    }

    OpenedWindow(const OpenedWindow &) = delete;
    OpenedWindow &operator=(const OpenedWindow &) = delete;

    MyBaseWindow *window() const { return m_window; }

private:
    QTemporaryDir m_folder;
    StandInMainWindow m_main;
    std::unique_ptr<EditMaterial> m_editor;
    QPointer<MyBaseWindow> m_window;
};

QString nameOf(const QWidget *control)
{
    QString name = control->objectName();
    if (const auto *member = qobject_cast<const ControlSetLabel *>(control))
        name += QString::number(member->index());
    return name;
}

QRect inClientArea(const MyBaseWindow &window, const QWidget *control)
{
    return QRect(control->mapTo(window.content(), QPoint(0, 0)), control->size());
}

// The controls the user sees: those of the client area and of its group
// boxes, not the parts a control is made of.
void collectShown(QWidget *parent, QList<QWidget *> &controls)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        controls.append(child);
        if (qobject_cast<QGroupBox *>(child))
            collectShown(child, controls);
    }
}

QList<QWidget *> shownControls(const MyBaseWindow &window)
{
    QList<QWidget *> controls;
    collectShown(window.content(), controls);
    return controls;
}

// Each control with its place in the client area, in creation order.
QStringList places(const MyBaseWindow &window)
{
    QStringList found;
    for (const QWidget *control : shownControls(window))
        found.append(nameOf(control) + QLatin1Char(' ') + text(inClientArea(window, control)));
    return found;
}

// What the user would see wrong in the window as it stands.
QStringList faults(const MyBaseWindow &window)
{
    QStringList found;
    const QList<QWidget *> controls = shownControls(window);
    for (const QWidget *control : controls) {
        const QRect place = inClientArea(window, control);
        const QWidget *parent = control->parentWidget();
        const bool inGroup = qobject_cast<const QGroupBox *>(parent) != nullptr;
        const QRect room = inGroup ? inClientArea(window, parent) : window.content()->rect();
        if (place.isEmpty() || !room.contains(place))
            found.append(QStringLiteral("%1 at %2 does not lie whole in %3 %4")
                             .arg(nameOf(control), text(place),
                                  inGroup ? nameOf(parent) : QStringLiteral("the client area"), text(room)));
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget *one = controls.at(i);
            const QWidget *other = controls.at(j);
            if (one->isAncestorOf(other) || other->isAncestorOf(one))
                continue;
            const QRect onePlace = inClientArea(window, one);
            const QRect otherPlace = inClientArea(window, other);
            if (onePlace.intersects(otherPlace))
                found.append(QStringLiteral("%1 at %2 overlaps %3 at %4")
                                 .arg(nameOf(one), text(onePlace), nameOf(other), text(otherPlace)));
        }
    }
    return found + CaptionFit::misfits(&window);
}

// A resize has reached the window and its client area.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

QSize designSize(const QString &which)
{
    if (which == kEditor)
        return {766, 376};
    if (which == kQuickHelp)
        return {440, 560};
    return {600, 558};
}

} // namespace

class TestResizableWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The size asked for and the size the window takes: within its limits
    // the same, beyond them the nearest it allows.
    void everyControlStaysWhole_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("taken");

        // Only as wide as the user wants it: its height stays.
        QTest::newRow("editor: minimum") << kEditor << QSize(740, 376) << QSize(740, 376);
        QTest::newRow("editor: design") << kEditor << QSize(766, 376) << QSize(766, 376);
        QTest::newRow("editor: wider") << kEditor << QSize(966, 376) << QSize(966, 376);
        QTest::newRow("editor: narrower") << kEditor << QSize(750, 376) << QSize(750, 376);
        QTest::newRow("editor: taller") << kEditor << QSize(766, 436) << QSize(766, 376);
        QTest::newRow("editor: lower") << kEditor << QSize(766, 370) << QSize(766, 376);
        QTest::newRow("editor: minimum + 200") << kEditor << QSize(940, 576) << QSize(940, 376);
        QTest::newRow("editor: below the minimum") << kEditor << QSize(100, 100) << QSize(740, 376);

        // Never narrower than it opens, so that OK keeps its width.
        QTest::newRow("quick help: minimum") << kQuickHelp << QSize(440, 250) << QSize(440, 250);
        QTest::newRow("quick help: design") << kQuickHelp << QSize(440, 560) << QSize(440, 560);
        QTest::newRow("quick help: wider") << kQuickHelp << QSize(600, 560) << QSize(600, 560);
        QTest::newRow("quick help: narrower") << kQuickHelp << QSize(250, 560) << QSize(440, 560);
        QTest::newRow("quick help: taller") << kQuickHelp << QSize(440, 900) << QSize(440, 900);
        QTest::newRow("quick help: lower") << kQuickHelp << QSize(440, 300) << QSize(440, 300);
        QTest::newRow("quick help: minimum + 200") << kQuickHelp << QSize(640, 450) << QSize(600, 450);
        QTest::newRow("quick help: below the minimum") << kQuickHelp << QSize(100, 100) << QSize(440, 250);
        QTest::newRow("quick help: beyond the maximum") << kQuickHelp << QSize(2000, 2000) << QSize(600, 1600);

        QTest::newRow("document window: minimum") << kDocumentWindow << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("document window: design") << kDocumentWindow << QSize(600, 558) << QSize(600, 558);
        QTest::newRow("document window: wider") << kDocumentWindow << QSize(900, 558) << QSize(900, 558);
        QTest::newRow("document window: narrower") << kDocumentWindow << QSize(400, 558) << QSize(400, 558);
        QTest::newRow("document window: taller") << kDocumentWindow << QSize(600, 800) << QSize(600, 800);
        QTest::newRow("document window: lower") << kDocumentWindow << QSize(600, 400) << QSize(600, 400);
        QTest::newRow("document window: minimum + 200") << kDocumentWindow << QSize(500, 400) << QSize(500, 400);
        QTest::newRow("document window: below the minimum") << kDocumentWindow << QSize(64, 64) << QSize(300, 200);
    }

    void everyControlStaysWhole()
    {
        QFETCH(QString, which);
        QFETCH(QSize, asked);
        QFETCH(QSize, taken);
        OpenedWindow opened(which);
        MyBaseWindow *window = opened.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), designSize(which));
        const QStringList designed = places(*window);

        window->resize(asked);
        settle();
        const QStringList wrong = faults(*window);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("at %1: ").arg(text(window->size()))
                                             + wrong.join(QStringLiteral("; "))));
        QCOMPARE(window->size(), taken);
        const QStringList resized = places(*window);
        const QString picture = QStringLiteral("resized-%1-%2.png")
                                    .arg(QString(which).replace(QLatin1Char(' '), QLatin1Char('-')), text(taken));
        QVERIFY(grabToPng(window, picture));

        window->resize(designSize(which));
        settle();
        QCOMPARE(places(*window), designed);

        // The same size again: the same places.
        window->resize(asked);
        settle();
        QCOMPARE(places(*window), resized);
    }
};

QTEST_MAIN(TestResizableWindows)
#include "tst_resizablewindows.moc"
