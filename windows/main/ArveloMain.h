#pragma once

#include <QWidget>

class QCloseEvent;

// The main window, for now its frame only: the menu bar over an empty
// content area. It loads the settings when it opens and writes them when it
// closes, which ends the program.
class ArveloMain : public QWidget
{
    Q_OBJECT

public:
    // The one main window, created and opened on the first call.
    static ArveloMain *instance();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ArveloMain();
    void Event_Opening();
    void Event_Closing();
};
