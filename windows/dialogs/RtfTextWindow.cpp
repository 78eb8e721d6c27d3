/*
 * Shows the document text that a caller-supplied function gives, lets the user edit it, and saves
 * the edited text as RTF. The constructor keeps the source function, sets the size limits, and
 * creates the text area and the Cancel and Save buttons. Event_Opening then sets the texts in the
 * settings' language and calls MakeWordDoc. MakeWordDoc calls the source, appends its text to the
 * area, and bolds the block titles. The titles are found by searching for the same localised
 * words, so Language must be set before the document is made. Save converts the area's current
 * document through RtfWriter and hands it to RWfiles.
 */
#include "windows/dialogs/RtfTextWindow.h"

#include "app/Globals.h"
#include "app/MainWindowAccess.h"
#include "app/MySettings.h"
#include "platform/Exceptions.h"
#include "platform/LocalisedConstant.h"
#include "platform/RtfWriter.h"
#include "windows/base/AnchoredControls.h"
#include "windows/dialogs/DocumentArea.h"

#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The design size: the area fills 600 by 509, and the buttons run from 522 to 548, leaving a
// 10-pixel bottom margin. Cancel ends at 580, 20 pixels from the right edge, and Save ends 22
// pixels before Cancel begins.
const QSize kSize(600, 558);
// Both buttons keep a margin to either side and the text above them shows
// several lines.
const QSize kMinimum(300, 200);

} // namespace

ARVELO_LOCALISED(RtfTextWindow, kWindowTitle, "Save as document")
ARVELO_LOCALISED(RtfTextWindow, kSave, "Save")
ARVELO_LOCALISED(RtfTextWindow, kSaveTooltip, "Save it as a document (.doc, .odt or .rtf)")

RtfTextWindow *RtfTextWindow::instance(const DocumentSource &source)
{
    static QPointer<RtfTextWindow> window;
    return ImplicitInstance(window, [&] { return new RtfTextWindow(source); }, "document window");
}

RtfTextWindow::RtfTextWindow(DocumentSource source)
    : m_source(std::move(source))
{
    Layout();
    CreateControls();
}

RtfTextWindow::~RtfTextWindow() = default;

void RtfTextWindow::Layout()
{
    SetBackgroundColor(this, QColor(160, 190, 240));
    // The upper limit is practically open, so the maximise button can be offered.
    setResizableContent(kSize, kMinimum, QSize(32000, 32000));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // A placeholder title that SetLanguage replaces when the window opens.
    setWindowTitle(QStringLiteral("Save to disk"));
    m_anchors = new AnchoredControls(content(), kSize);
}

void RtfTextWindow::CreateControls()
{
    CreateControls0();
}

void RtfTextWindow::CreateControls0()
{
    QTextEdit *area = DocumentArea::create(content(), QStringLiteral("txaRtf"), true,
                                           DocumentArea::Selection::HiddenWithoutFocus);
    area->setGeometry(0, 0, 600, 509);
    // It follows the bottom edge too, so that the buttons below it, which
    // follow that edge, never come over the text.
    m_anchors->add(area, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    auto *cancel = new QPushButton(QStringLiteral("Cancel"), content());
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(480, 522, 100, 26);
    m_anchors->add(cancel, Qt::RightEdge | Qt::BottomEdge);
    // Cancel is the default button, so Enter outside the text area closes the window without
    // saving.
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, [this, cancel] {
        // guard runs the handler under a location name, so a failure is reported under the
        // button's name.
        Globals::guard(QStringLiteral("RtfTextWindow.cmdCancel.Pressed"), [&](qint64 &) { cmdCancel_Pressed(cancel); });
    });
    // Cancel is the cancel button too.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cancel, &QPushButton::click);

    auto *save = new QPushButton(QStringLiteral("Save"), content());
    save->setObjectName(QStringLiteral("cmdSave"));
    save->setToolTip(QStringLiteral("Save to disk"));
    save->setGeometry(358, 522, 100, 26);
    m_anchors->add(save, Qt::RightEdge | Qt::BottomEdge);
    // With auto-default off, Save does not become the Enter target when it has the focus.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this, save] {
        Globals::guard(QStringLiteral("RtfTextWindow.cmdSave.Pressed"), [&](qint64 &) { cmdSave_Pressed(save); });
    });

    setTabOrder(area, cancel);
    setTabOrder(cancel, save);
}

void RtfTextWindow::cmdCancel_Pressed(QPushButton *)
{
    close();
}

void RtfTextWindow::cmdSave_Pressed(QPushButton *)
{
    // The dialog's result is false when the user cancels, and then nothing is written. The
    // document is read at the moment of saving, so the user's edits are included.
    const auto file = RWfiles->SaveDialog(QStringLiteral("rtf"), Language);
    if (file && RWfiles->SaveFile(RtfWriter::fromDocument(*txaRtf()->document()), file)) {
        close();
        return;
    }
    // Cancelled, or the write failed (which the error report has told):
    // the window stays with its text, to be saved again or closed.
    MsgBox->ShowMsg(kNothingSaved(Language), QStringLiteral("NoteIcon"), QStringLiteral("OK"));
}

void RtfTextWindow::Event_Opening()
{
    DocumentArea::SetDarkMode(txaRtf());
    SetDarkMode(this);
    CenterWindowToParent(qobject_cast<MyBaseWindow *>(MainWindowAccess::window()), this);
    // The services must be set up first, because the next line reads the language from the
    // settings.
    InitializeClasses();
    Language = AllPrefs->Language;
    SetLanguage();
    // Made last, so that the titles it bolds are searched for in the language just set.
    MakeWordDoc();
}


void RtfTextWindow::MakeWordDoc()
{
    // Reports 0 until the text is in, and 20 from the bolding onward.
    qint64 position = 0;
    try {
        SetFontNameAndSize(txaRtf());
        // A source that holds no function ends up in the catch below, so the window opens empty.
        if (!m_source)
            throw NilObjectException(QStringLiteral("RtfTextWindow: no document"));
        DocText = m_source();
        // As plain text: a name in the document that looks like markup
        // stays as typed.
        QTextCursor end(txaRtf()->document());
        end.movePosition(QTextCursor::End);
        end.insertText(DocText);
        // Moves the cursor back to the top, so the view starts at the document's beginning.
        txaRtf()->moveCursor(QTextCursor::Start);
        position = 20;
        MakeHeadersBold();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("RtfTextWindow.MakeWordDoc"), position);
    }
}

void RtfTextWindow::SetLanguage()
{
    setWindowTitle(kWindowTitle(Language));
    cmdSave()->setText(kSave(Language));
    cmdSave()->setToolTip(kSaveTooltip(Language));
    cmdCancel()->setText(kCancel(Language));
}

void RtfTextWindow::MakeHeadersBold()
{
    // The document builds its titles from the same texts and colon.
    const QString colon = QStringLiteral(":");
    // Each title is searched for as its localised word followed by a colon, in the order material,
    // dimensions, results.
    Globals::toBold(kMaterial(Language) + colon, txaRtf());
    Globals::toBold(kGrpDims(Language) + colon, txaRtf());
    Globals::toBold(kResults(Language) + colon, txaRtf());
}

QTextEdit *RtfTextWindow::txaRtf() const
{
    // Found by the object name given in CreateControls0.
    return requireObject(content()->findChild<QTextEdit *>(QStringLiteral("txaRtf")), "RtfTextWindow.txaRtf");
}

QPushButton *RtfTextWindow::cmdCancel() const
{
    return requireObject(content()->findChild<QPushButton *>(QStringLiteral("cmdCancel")), "RtfTextWindow.cmdCancel");
}

QPushButton *RtfTextWindow::cmdSave() const
{
    return requireObject(content()->findChild<QPushButton *>(QStringLiteral("cmdSave")), "RtfTextWindow.cmdSave");
}
