/*
 * Builds the quick help window, whose fixed text is filled in, in the shared language, only when
 * it opens. The constructor sets the background and the size limits, then creates an OK button and
 * a text area, each registered with an AnchoredControls that follows the content's resizing.
 * Controls are given object names at creation and found again by those names through findChild, so
 * the name set in CreateControls0 and the one each accessor looks up must match. Event_Opening
 * styles the window, centres it on the main window, and sets the text and the title.
 */
#include "windows/dialogs/QuickHelp.h"

#include "app/Globals.h"
#include "app/MainWindowAccess.h"
#include "platform/Exceptions.h"
#include "platform/LocalisedConstant.h"
#include "windows/base/AnchoredControls.h"
#include "windows/dialogs/DocumentArea.h"

#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

namespace {

// The design size the geometries in CreateControls0 are given in: the area spans 10 to 514 down,
// and OK runs from 524 to 550, which leaves a 10-pixel margin at the 560 bottom.
const QSize kSize(440, 560);
// OK widens with the window: narrower than it opens, it would narrow below
// its design width, down to nothing.
const QSize kMinimum(440, 250);

} // namespace

QuickHelp *QuickHelp::instance()
{
    // QPointer turns null when the window is destroyed, so the next call goes on to build a new
    // window instead of answering a dead one.
    static QPointer<QuickHelp> help;
    return ImplicitInstance(help, [&] { return new QuickHelp; }, "quick help");
}

QuickHelp::QuickHelp()
{
    Layout();
    CreateControls();
}

QuickHelp::~QuickHelp() = default;

void QuickHelp::Layout()
{
    SetBackgroundColor(this, QColor(160, 190, 240));
    // The user can resize the window between 440 by 250 and 600 by 1600; it opens at kSize.
    setResizableContent(kSize, kMinimum, QSize(600, 1600));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The anchors are given kSize so they measure each control's edges against the size the
    // geometries were designed for.
    m_anchors = new AnchoredControls(content(), kSize);
}

void QuickHelp::CreateControls()
{
    CreateControls0();
}

void QuickHelp::CreateControls0()
{
    auto *ok = new QPushButton(QStringLiteral("OK"), content());
    ok->setObjectName(QStringLiteral("cmdOK"));
    // Centred on the design width: 170 + 100/2 = 220, half of 440.
    ok->setGeometry(170, 524, 100, 26);
    m_anchors->add(ok, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    // Enter anywhere in the window presses OK, unless a control uses the key itself.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this, ok] { cmdOK_Pressed(ok); });
    // OK is the cancel button too.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through the same clicked connection as a mouse press, so both reach
    // cmdOK_Pressed.
    connect(escape, &QShortcut::activated, ok, &QPushButton::click);

    QTextEdit *area = DocumentArea::create(content(), QStringLiteral("txaQuickHelp"), false,
                                           DocumentArea::Selection::AlwaysShown);
    area->setGeometry(10, 10, 420, 504);
    m_anchors->add(area, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    // Tab goes from OK to the text.
    setTabOrder(ok, area);
}

void QuickHelp::cmdOK_Pressed(QPushButton *)
{
    close();
}

void QuickHelp::Event_Opening()
{
    // A throw in any step skips the steps after it. For example, if the font fails, the text and
    // the title stay unset, and the failure is reported at position 0, the only position used
    // here.
    try {
        DocumentArea::SetDarkMode(txaQuickHelp());
        SetDarkMode(this);
        CenterWindowToParent(qobject_cast<MyBaseWindow *>(MainWindowAccess::window()), this);
        SetFontNameAndSize(txaQuickHelp());
        // The text is taken in Language as it stands at opening; a later change of Language does
        // not reach an open window.
        txaQuickHelp()->setPlainText(kQuickHelpTxt(Language));
        setWindowTitle(kQuickHelp(Language));
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("QuickHelp.Opening"), 0);
    }
}


QPushButton *QuickHelp::cmdOK() const
{
    // requireObject is given the name to report if no child carries the name "cmdOK".
    return requireObject(content()->findChild<QPushButton *>(QStringLiteral("cmdOK")), "QuickHelp.cmdOK");
}

QTextEdit *QuickHelp::txaQuickHelp() const
{
    return requireObject(content()->findChild<QTextEdit *>(QStringLiteral("txaQuickHelp")), "QuickHelp.txaQuickHelp");
}

// Lines end in a lone CR, as in every localised text.
ARVELO_LOCALISED(QuickHelp, kQuickHelpTxt,
                 "   Short procedure:\r"
                 "   -----------------\r"
                 "1) Select a material from the list or enter the material properties\r"
                 "    (Young's modulus and max. stress).\r"
                 "2) Enter the dimensions of the flexure hinge and (optionally) the\r"
                 "    deflection dZ.\r"
                 "3) Click the 'Calculate' button or the space bar to see the results.\r"
                 "\r"
                 "\r"
                 "  Units:\r"
                 "  ------\r"
                 "- 1 in = 25.4 mm\r"
                 "- 1 Lbf = 4.4482216 N\r"
                 "- 1 ksi = 6.894757 MPa\r"
                 "\r"
                 "\r"
                 "  File menu:\r"
                 "  -----------\r"
                 "- Save Flexure Hinge: Save the dimensions and material of the flexure\r"
                 "   hinge for future use.\r"
                 "- Load Flexure hinge: Load a previously saved flexure hinge.\r"
                 "- Save configuration on exit: All settings and the flexure hinge\r"
                 "   will be saved when exiting Arvelo.\r"
                 "\r"
                 "\r"
                 "  Edit menu:\r"
                 "  -----------\r"
                 "- Copy to clipboard: The flexure hinge and the calculated results\r"
                 "   are copied to the clipboard for subsequent pasting into a document,\r"
                 "   for example.\r"
                 "\r"
                 "\r"
                 "  Settings menu:\r"
                 "  ---------------\r"
                 "- Select Metric (SI) or Imperial units.\r"
                 "- Select your preferred language.\r"
                 "- Select how often you want to check for updates.\r"
                 "\r"
                 "\r"
                 "  Material List:\r"
                 "  -------------\r"
                 "- Click on the 'Material' button to modify and/or expand the default list.\r"
                 "   In the window that opens is a 'Tip' button with a brief explanation of\r"
                 "   how it works.")
