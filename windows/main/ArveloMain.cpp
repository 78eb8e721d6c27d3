#include "windows/main/ArveloMain.h"

#include "app/App.h"
#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "app/MainWindowAccess.h"
#include "app/MySettings.h"
#include "app/RWfiles.h"

#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>

ArveloMain *ArveloMain::instance()
{
    static QPointer<ArveloMain> window;
    if (!window) {
        window = new ArveloMain();
        window->Event_Opening();
    }
    return window;
}

ArveloMain::ArveloMain()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Arvelo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MainMenuBar::instance());
    auto *content = new QWidget(this);
    content->setFixedSize(600, 657);
    layout->addWidget(content);
    MainMenuBar::instance()->adoptEditShortcuts(this);
}

void ArveloMain::Event_Opening()
{
    MainWindowAccess::registerWindow(this);
    Globals::guard(QStringLiteral("ArveloMain.Opening"), [this](qint64 &) {
        setWindowTitle(App::LatestVersion());
        MySettings::getInstance().Initialize();
    });
    show();
}

void ArveloMain::Event_Closing()
{
    Globals::guard(QStringLiteral("ArveloMain.SaveConfiguration"), [](qint64 &) {
        MySettings &settings = MySettings::getInstance();
        settings.UpdateSettings();
        RWfiles files;
        files.SaveFile(settings.formattedText(), MySettings::kFileName);
    });
}

void ArveloMain::closeEvent(QCloseEvent *event)
{
    Event_Closing();
    event->accept();
    QCoreApplication::quit();
}
