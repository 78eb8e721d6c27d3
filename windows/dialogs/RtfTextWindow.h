#pragma once

#include "windows/base/MyBaseWindow.h"

#include <functional>

class AnchoredControls;
class QCloseEvent;
class QPushButton;
class QTextEdit;

// The document window: the document of the current input and results as
// editable text, its three block titles (material, input, results) bold,
// which the user saves as an RTF file through the save dialog. The text is
// made once, when the window opens; it is plain text, never read as HTML.
// Shown modally without an owner (ShowModal), centred on the main window.
//
// Save writes what the area holds then, the user's edits included, as RTF
// into the chosen file, whatever its extension (.rtf, .doc, .odt), and
// closes the window. A cancelled dialog says "Nothing saved." and keeps the
// window; so does a failed write, after the error report. Cancel, Escape
// and the close box close it without saving.
//
// At most one is open: instance() answers the open one, and builds and
// opens a new one when none is open.
class RtfTextWindow : public MyBaseWindow
{
    Q_OBJECT

public:
    // Gives the document text (line ends CR LF); the main window's.
    using DocumentSource = std::function<QString()>;

    // The open document window, or a new one, built and opened with the
    // document that source gives; not shown: the caller shows it.
    static RtfTextWindow *instance(const DocumentSource &source);
    ~RtfTextWindow() override;

    // Background and the window's size limits and buttons.
    virtual void Layout();
    virtual void CreateControls();
    // txaRtf, cmdCancel and cmdSave.
    virtual void CreateControls0();
    virtual void cmdCancel_Pressed(QPushButton *button);
    virtual void cmdSave_Pressed(QPushButton *button);
    // Dark mode, centring on the main window, its services, the settings'
    // language (which becomes the shared one), texts, then the document.
    // Only making the document catches its failures ("RtfTextWindow.
    // MakeWordDoc", 0 while the text is put in, 20 while bolding).
    virtual void Event_Opening();

protected:

private:
    explicit RtfTextWindow(DocumentSource source);

    void MakeWordDoc();
    void SetLanguage();
    void MakeHeadersBold();

    QTextEdit *txaRtf() const;
    QPushButton *cmdCancel() const;
    QPushButton *cmdSave() const;

    static QString kWindowTitle(const QString &languageCode = QString());
    static QString kSave(const QString &languageCode = QString());
    static QString kSaveTooltip(const QString &languageCode = QString());

    // The document as the main window gave it when the window opened.
    QString DocText;
    DocumentSource m_source;
    AnchoredControls *m_anchors = nullptr;
};
