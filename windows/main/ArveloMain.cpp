/*
 * The application's main window. Its controls are built in three stages by a ControlFactory from
 * the MainWindowControls table. Each control's handler is chosen from kBindings by the name the
 * table gives it, and each menu item is connected to its action from kMenuBindings by the item's
 * name. instance() builds the window once and runs its opening. WindowSpaceBar routes the space
 * bar to Event_KeyDown, and keyPressEvent routes other keys there too. The window is deleted when
 * it closes, and closing it ends the application after Event_Closing has run.
 */
#include "windows/main/ArveloMain.h"

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "app/Pictures.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldWithUnit.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "model/theHinge.h"
#include "platform/Exceptions.h"
#include "platform/UrlConnection.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlBinding.h"
#include "windows/base/ControlFactory.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/MainWindowControls.h"
#include "windows/main/WindowSpaceBar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>
#include <string_view>

using MainWindowControls::Event;

namespace {

using namespace ControlBinding;

// Every handler the layout names, with the event it serves.
constexpr std::array<Binding, 28> kBindings{{
    {"txtEmod_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtEmod_TextChanged>},
    {"txtEmod_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtEmod_KeyUp>},
    {"cmdMaterial_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdMaterial_Pressed>},
    {"lstMat_SelectionChanged", Event::SelectionChanged, &onSelectionChanged<&ArveloMain::lstMat_SelectionChanged>},
    {"lstMat_RowComparison", Event::RowComparison, &onRowComparison<&ArveloMain::lstMat_RowComparison>},
    {"cnvWeb_MouseDown", Event::MouseDown, &onMouseDown<&ArveloMain::cnvWeb_MouseDown>},
    {"cnvWeb_MouseEnter", Event::MouseEnter, &onPointer<&ArveloMain::cnvWeb_MouseEnter, &Canvas::MouseEnter>},
    {"cnvWeb_MouseExit", Event::MouseExit, &onPointer<&ArveloMain::cnvWeb_MouseExit, &Canvas::MouseExit>},
    {"cnvMail_MouseEnter", Event::MouseEnter, &onPointer<&ArveloMain::cnvMail_MouseEnter, &Canvas::MouseEnter>},
    {"cnvMail_MouseExit", Event::MouseExit, &onPointer<&ArveloMain::cnvMail_MouseExit, &Canvas::MouseExit>},
    {"cnvMail_MouseDown", Event::MouseDown, &onMouseDown<&ArveloMain::cnvMail_MouseDown>},
    {"txtD1_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtD1_TextChanged>},
    {"txtD1_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtD1_KeyUp>},
    {"txtD2_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtD2_TextChanged>},
    {"txtD2_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtD2_KeyUp>},
    {"txtH_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtH_TextChanged>},
    {"txtH_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtH_KeyUp>},
    {"txtT_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtT_TextChanged>},
    {"txtT_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtT_KeyUp>},
    {"txtL_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtL_TextChanged>},
    {"txtL_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtL_KeyUp>},
    {"txtDZ_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtDZ_TextChanged>},
    {"txtDZ_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtDZ_KeyUp>},
    {"cmdExit_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdExit_Pressed>},
    {"cmdCalculate_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdCalculate_Pressed>},
    {"cmdClearAllInput_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdClearAllInput_Pressed>},
    {"cmdLoadExample_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdLoadExample_Pressed>},
    {"myURLConnection_ContentReceived", Event::ContentReceived,
     &onContentReceived<&ArveloMain::myURLConnection_ContentReceived>},
}};

// --- Menu actions -----------------------------------------------------------

struct MenuBinding
{
    // The name MainMenuBar::item looks the menu entry up by.
    const char *item;
    // The action's bool result is not used by the connection.
    bool (ArveloMain::*action)();
};

// The count in the type must equal the entries given; fewer entries would leave null entries that
// the loop would still look up and connect.
constexpr std::array<MenuBinding, 24> kMenuBindings{{
    {"hlpQuickHelp", &ArveloMain::hlpQuickHelp_Action},
    {"hlpFullHelp", &ArveloMain::hlpFullHelp_Action},
    {"MyEditCopy", &ArveloMain::MyEditCopy_Action},
    {"FileSaveConfig", &ArveloMain::FileSaveConfig_Action},
    {"FileLoadConfig", &ArveloMain::FileLoadConfig_Action},
    {"SettingsSaveAtExit", &ArveloMain::SettingsSaveAtExit_Action},
    {"SettingsDutch", &ArveloMain::SettingsDutch_Action},
    {"SettingsEnglish", &ArveloMain::SettingsEnglish_Action},
    {"SettingsImperial", &ArveloMain::SettingsImperial_Action},
    {"SettingsMetric", &ArveloMain::SettingsMetric_Action},
    {"SettingsGerman", &ArveloMain::SettingsGerman_Action},
    {"SettingsFrench", &ArveloMain::SettingsFrench_Action},
    {"HelpWebsite", &ArveloMain::HelpWebsite_Action},
    {"HelpMail", &ArveloMain::HelpMail_Action},
    {"MakeDocument", &ArveloMain::MakeDocument_Action},
    {"SettingsSpanish", &ArveloMain::SettingsSpanish_Action},
    {"SettingsCHMViewerInstalled", &ArveloMain::SettingsCHMViewerInstalled_Action},
    {"HelpDonate", &ArveloMain::HelpDonate_Action},
    {"HelpCheckforUpdate", &ArveloMain::HelpCheckforUpdate_Action},
    {"HelpAbout", &ArveloMain::HelpAbout_Action},
    {"UpdateCheckWeekly", &ArveloMain::UpdateCheckWeekly_Action},
    {"UpdateCheckMonthly", &ArveloMain::UpdateCheckMonthly_Action},
    {"UpdateCheckNever", &ArveloMain::UpdateCheckNever_Action},
    {"UpdateCheckCheckNow", &ArveloMain::UpdateCheckCheckNow_Action},
}};

} // namespace

// --- The single instance and the building ---------------------------------

ArveloMain *ArveloMain::instance()
{
    // WA_DeleteOnClose makes the window delete itself on close, and the QPointer then turns null,
    // so a later call builds a new window.
    static QPointer<ArveloMain> window;
    if (!window) {
        auto *made = new ArveloMain;
        made->setAttribute(Qt::WA_DeleteOnClose);
        // Stored first: whatever the opening calls finds this window.
        window = made;
        // Runs the opening here, so it runs once, when the window is built, not each time the
        // window is shown.
        made->Event_Opening();
    }
    return requireObject(window.data(), "main window");
}

ArveloMain::ArveloMain()
{
    // Layout installs the menu bar, and CreateControls makes the input fields. Both must come
    // before the menu items and the fields are looked up below.
    Layout();
    CreateControls();
    AddMenuHandlers(this);
    // The space bar calculates wherever the focus is; the seven fields whose
    // change clears the results (every input but the maximum stress)
    // calculate when it is let go instead.
    QList<QWidget *> ownSpaceBar;
    // Of the hinge inputs, every one except MaxStress is given its own space-bar handling.
    for (const HingeInputTable::Entry &input : HingeInputTable::all()) {
        if (input.input != HingeInputTable::Input::MaxStress)
            ownSpaceBar.append(inputField(input.input));
    }
    // The key is passed to the same Event_KeyDown that keyPressEvent uses, wrapped in guard.
    new WindowSpaceBar(this, ownSpaceBar, [this](const QString &key) {
        Globals::guard(QStringLiteral("ArveloMain.KeyDown"), [&](qint64 &) { Event_KeyDown(key); });
    });
}

ArveloMain::~ArveloMain() = default;

void ArveloMain::Layout()
{
    // Every size, colour, button and title setting comes from this one design record.
    const MainWindowControls::WindowDesign &design = MainWindowControls::window;
    SetBackgroundColor(this, ControlDesign::toColour(design.background));
    MainMenuBar *bar = MainMenuBar::instance();
    setMenuBar(bar);
    bar->adoptEditShortcuts(this);
    // The base window keeps the frame at the content's fixed size.
    setWindowFlag(Qt::WindowCloseButtonHint, design.closeButton);
    setWindowFlag(Qt::WindowMinimizeButtonHint, design.minimiseButton);
    setWindowFlag(Qt::WindowMaximizeButtonHint, design.maximiseButton);
    // A fixed content size. Together with the flags above, it sets how the frame looks and which
    // buttons it offers.
    setContentSize(design.width, design.height);
    setWindowTitle(ControlDesign::toQString(design.title));
}

void ArveloMain::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    // Applied after all three stages, so every control named in the tab order exists.
    factory().applyTabOrder();
}

void ArveloMain::CreateControls0()
{
    factory().createStage(0);
}

void ArveloMain::CreateControls1()
{
    factory().createStage(1);
}

void ArveloMain::CreateControls2()
{
    factory().createStage(2);
}

// A new factory is made on each call. What carries over from one stage to the next is m_controls
// and the content widget.
ControlFactory ArveloMain::factory()
{
    return ControlFactory(*this, content(), m_controls, MainWindowControls::all(), kBindings,
                          QStringLiteral("ArveloMain"));
}

qint64 ArveloMain::ControlCount() const
{
    // Counts the controls the stages have made.
    return m_controls.count();
}

QObject *ArveloMain::ControlAt(qint64 index) const
{
    // The index must lie in the range 0 to ControlCount() - 1.
    return m_controls.at(index);
}

// --- Menu ---------------------------------------------------------------

QAction *ArveloMain::menuItem(const QString &name) const
{
    // The cast gives null if the window's menu bar is not a MainMenuBar, and requireObject then
    // reports it.
    auto *bar = qobject_cast<MainMenuBar *>(menuBar());
    return requireObject(bar, "the window's menu bar")->item(name);
}

void ArveloMain::AddMenuHandlers(QObject *target)
{
    // Only the main window itself can be the target. A null target or another object's target is
    // reported through requireObject.
    auto *window = requireObject(qobject_cast<ArveloMain *>(target), "AddMenuHandlers: the main window");
    for (const MenuBinding &binding : kMenuBindings) {
        const QString name = QString::fromLatin1(binding.item);
        QAction *item = window->menuItem(name);
        // For example, "hlpQuickHelp" gives "ArveloMain.hlpQuickHelp_Action", the name under which
        // a failure of that action is reported.
        const QString location = QStringLiteral("ArveloMain.%1_Action").arg(name);
        const auto action = binding.action;
        // The item, the action and the location are captured by value, so each connection keeps
        // its own binding after the loop moves on.
        connect(item, &QAction::triggered, window, [window, item, action, location](bool checked) {
            // Qt has already turned a check-mark item's mark over; the
            // actions set the marks themselves, so the choice must find
            // the mark as it was.
            if (item->isCheckable()) {
                // Turning the mark back emits no signals from the item while the blocker lives.
                const QSignalBlocker quiet(item);
                item->setChecked(!checked);
            }
            Globals::guard(location, [&](qint64 &) { (window->*action)(); });
        });
    }
}

// --- Window events ----------------------------------------------------------

void ArveloMain::closeEvent(QCloseEvent *event)
{
    // Event_Closing runs under guard, so a failure in it is reported and does not stop the close.
    Globals::guard(QStringLiteral("ArveloMain.Closing"), [this](qint64 &) { Event_Closing(); });
    event->accept();
    // Ends the application, even while other windows without an owner, such as the quick help, are
    // still open.
    QCoreApplication::quit();
}

void ArveloMain::keyPressEvent(QKeyEvent *event)
{
    bool consumed = false;
    // If Event_KeyDown throws, consumed stays false and the key goes on to the base window.
    Globals::guard(QStringLiteral("ArveloMain.KeyDown"), [&](qint64 &) { consumed = Event_KeyDown(event->text()); });
    if (consumed)
        event->accept();
    else
        MyBaseWindow::keyPressEvent(event);
}

