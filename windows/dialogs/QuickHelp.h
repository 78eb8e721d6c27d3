#pragma once

#include "windows/base/MyBaseWindow.h"

class AnchoredControls;
class QCloseEvent;
class QPushButton;
class QTextEdit;

// The quick help: a fixed help text (a short procedure, the imperial units,
// what the menus and the materials list offer) in a resizable window beside
// the main window. Not modal and without an owner: the user goes on working
// in the main window while it is open.
//
// At most one is open: instance() answers the open one, and builds and
// opens a new one when none is open. Its text and title are in the shared
// language code as it stood when it opened; an open quick help keeps its
// language. Closing it (OK, Escape or the close box) destroys it, with
// whatever the user typed into it.
class QuickHelp : public MyBaseWindow
{
    Q_OBJECT

public:
    // The open quick help, or a new one, built and opened but not shown:
    // the caller shows it.
    static QuickHelp *instance();
    ~QuickHelp() override;

    // Background and the window's size limits and buttons.
    virtual void Layout();
    virtual void CreateControls();
    // cmdOK and txaQuickHelp.
    virtual void CreateControls0();
    virtual void cmdOK_Pressed(QPushButton *button);
    // Dark mode, centring on the main window, the font, the text and the
    // title; a failure is reported as "QuickHelp.Opening", position 0, and
    // the window opens with what was done.
    virtual void Event_Opening();

protected:

private:
    QuickHelp();

    QPushButton *cmdOK() const;
    QTextEdit *txaQuickHelp() const;

    static QString kQuickHelpTxt(const QString &languageCode = QString());

    AnchoredControls *m_anchors = nullptr;
};
