/*
 * Builds the first-start window. CreateControls0 names every control, and each later access finds
 * it again by that name through control<T>(), which throws when it is missing. Event_Opening
 * initialises the settings, proposes a language from the system locale and relabels the window in
 * that language; a language the user picks from the list relabels it again. Closing, by the
 * button, Return or the window's own close, stores the check box, units and language in the shared
 * settings, marks the Settings menu items and saves the settings file.
 */
#include "windows/dialogs/FirstTimeWindow.h"

#include "app/FirstStartLanguage.h"
#include "app/Globals.h"
#include "app/MySettings.h"
#include "app/Pictures.h"
#include "app/SettingsFile.h"
#include "app/SettingsMenuItems.h"
#include "platform/Exceptions.h"
#include "platform/LocalisedConstant.h"
#include "platform/Machine.h"
#include "windows/base/Canvas.h"
#include "windows/base/ControlDesign.h"
#include "windows/base/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

ARVELO_LOCALISED(FirstTimeWindow, kInstruction,
                 "Please check the proposed settings below.\rThey can be changed at any time using the main menu.")
ARVELO_LOCALISED(FirstTimeWindow, kProposedSettings, "Proposed Settings")
ARVELO_LOCALISED(FirstTimeWindow, kFirstTimeSettings, "First Time Settings")

namespace {

constexpr int kWidth = 470;
// The same size as FirstTimeStandIn's window.
constexpr int kHeight = 241;
// The group box's corner: its controls are placed in window coordinates.
const QPoint kGroupCorner(10, 47);

template <typename T>
T *control(const QWidget *window, const char *name)
{
    // findChild searches all descendants, so controls inside the group box are found too.
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        throw NilObjectException(QStringLiteral("No control %1 of its kind in the first-start window")
                                     .arg(QString::fromLatin1(name)));
    return found;
}

void showFlagOn(Canvas *canvas, const QString &code)
{
    // The pixmap is made at the canvas's device pixel ratio so the flag stays sharp on
    // high-density screens.
    canvas->setBackdrop(Pictures::flagOf(code).pixmap(Pictures::flagSize(), canvas->devicePixelRatioF()));
}

} // namespace

FirstTimeWindow *FirstTimeWindow::instance()
{
    // The QPointer goes null when the window is destroyed.
    static QPointer<FirstTimeWindow> window;
    return ImplicitInstance(window, [&] { return new FirstTimeWindow; }, "first-start window");
}

FirstTimeWindow::FirstTimeWindow()
{
    setObjectName(QStringLiteral("FirstTimeWindow"));
    // Layout sets the content size before the controls are placed in it.
    Layout();
    CreateControls();
}

void FirstTimeWindow::Layout()
{
    SetBackgroundColor(this, QColor(160, 190, 240));
    setContentSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowTitle(QStringLiteral("First Time Settings"));
    // Centred on the main screen, where the first start shows it, clear of
    // the desktop's panels.
    CenterOnMainScreen();
}

void FirstTimeWindow::CreateControls()
{
    CreateControls0();
}

void FirstTimeWindow::CreateControls0()
{
    QWidget *area = content();

    auto *group = new QGroupBox(QStringLiteral("Proposed Settings"), area);
    group->setObjectName(QStringLiteral("grpPreferences"));
    // The group's corner is kGroupCorner, which inGroup subtracts.
    group->setGeometry(10, 47, 450, 148);

    const auto inGroup = [](int left, int top, int width, int height) {
        // Example: the check box at window point (30, 70) lands at (20, 23) in the group.
        return QRect(QPoint(left, top) - kGroupCorner, QSize(width, height));
    };

    auto *save = new QCheckBox(group);
    save->setObjectName(QStringLiteral("chkSaveSettingsAtExit"));
    save->setGeometry(inGroup(30, 70, 377, 20));
    save->setChecked(true);

    auto *units = new RadioGroup(group);
    units->setObjectName(QStringLiteral("optUnits"));
    units->setGeometry(inGroup(30, 100, 155, 40));
    // Two empty lines give two unlabelled buttons now, so the tab order and the selection have
    // buttons to use before SetLanguageOptUnits labels them.
    units->setOptions(QStringLiteral("\r\n"));
    // Index 0 is read as SI by SetUnitSystem.
    units->setSelectedIndex(0);

    auto *languages = new QComboBox(group);
    languages->setObjectName(QStringLiteral("popLanguage"));
    languages->setGeometry(inGroup(68, 155, 179, 29));
    languages->addItems({QStringLiteral("Deutsch"), QStringLiteral("English"), QString::fromUtf8("Français"),
                         QStringLiteral("Nederlands"), QString::fromUtf8("Español")});
    // A starting row only; SetLanguage selects the proposed language on opening.
    languages->setCurrentIndex(0);
    // Only the user's choice: the rows the window selects itself must not
    // run the handler, which would search the rows again.
    connect(languages, &QComboBox::activated, this, [this, languages](int row) {
        popLanguage_SelectionChanged(languages, languages->itemText(row));
    });

    auto *flag = new Canvas(group);
    flag->setObjectName(QStringLiteral("cnvLang"));
    flag->setFocusPolicy(Qt::NoFocus);
    flag->setGeometry(inGroup(33, 160, 25, 25));
    // An English flag until the opening sets the proposed language.
    showFlagOn(flag, QStringLiteral("en"));

    auto *instruction = new QLabel(area);
    instruction->setObjectName(QStringLiteral("lblInstruction"));
    instruction->setTextFormat(Qt::PlainText);
    // An empty language code, until SetLanguageText relabels with a real one.
    instruction->setText(ControlDesign::labelText(kInstruction(QString())));
    QPalette palette = instruction->palette();
    // Black text whatever the palette would give.
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    instruction->setPalette(palette);
    instruction->setGeometry(19, 10, 438, 40);

    auto *ok = new QPushButton(QStringLiteral("OK"), area);
    ok->setObjectName(QStringLiteral("cmdOKClose"));
    ok->setGeometry(360, 205, 100, 26);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this, ok] { cmdOKClose_Pressed(ok); });

    // The tab order of the layout: the check box, the units, the list, OK.
    setTabOrder(save, units->option(0));
    // option(0) and option(1) exist because of the two placeholder lines.
    setTabOrder(units->option(0), units->option(1));
    setTabOrder(units->option(1), languages);
    setTabOrder(languages, ok);
}

void FirstTimeWindow::popLanguage_SelectionChanged(QComboBox *, const QString &item)
{
    Globals::guard(QStringLiteral("FirstTimeWindow.popLanguage.SelectionChanged"), [&](qint64 &) {
        // The code is found from the display name the user chose.
        Language = FirstStartLanguage::codeOf(item);
        SetLanguage(Language);
    });
}

void FirstTimeWindow::cmdOKClose_Pressed(QPushButton *)
{
    // close() leads to closeEvent, where the choices are stored.
    close();
}

void FirstTimeWindow::Event_Opening()
{
    Globals::guard(QStringLiteral("FirstTimeWindow.Opening"), [&](qint64 &) {
        SetDarkMode(this);
        // InitClasses must come before GetLanguage, which writes into AllPrefs and requires it to
        // be set.
        InitClasses();
        GetLanguage();
        SetLanguage(Language);
    });
}

void FirstTimeWindow::InitClasses()
{
    // The member shares the type's name, so the type is named through ::.
    RWfiles = std::make_unique<::RWfiles>();
    AllPrefs = &MySettings::getInstance();
    AllPrefs->Initialize();
}

void FirstTimeWindow::GetLanguage()
{
    Language = FirstStartLanguage::proposal(Machine::current().systemLocale());
    // The proposal goes both to the window's Language and to the settings.
    requireObject(AllPrefs, "GetLanguage: settings")->Language = Language;
}

void FirstTimeWindow::SetLanguage(const QString &code)
{
    Globals::guard(QStringLiteral("FirstTimeWindow.SetLanguage"), [&](qint64 &position) {
        showFlagOn(cnvLang(), code);
        QString name = FirstStartLanguage::nameOf(code);
        // A code with no known name falls back to the English entry.
        if (name.isEmpty())
            name = kEnglish(QString());
        SetLanguagePopupMenu(name);
        // The position stays 0 while the flag and the list are set, and is 20 during the
        // relabelling.
        position = 20;
        SetLanguageText(code);
    });
}

void FirstTimeWindow::SetLanguagePopupMenu(const QString &name)
{
    QComboBox *list = popLanguage();
    for (int row = 0; row < list->count(); ++row) {
        // setCurrentIndex does not emit activated, so stepping through the rows never runs
        // popLanguage_SelectionChanged. Example: "English" stops at row 1; a name no row holds
        // leaves the last row selected.
        list->setCurrentIndex(row);
        if (list->currentText() == name)
            return;
    }
}

void FirstTimeWindow::SetLanguageText(const QString &code)
{
    grpPreferences()->setTitle(kProposedSettings(code));
    lblInstruction()->setText(ControlDesign::labelText(kInstruction(code)));
    chkSaveSettingsAtExit()->setText(kSaveConfigAtExit(code));
    SetLanguageOptUnits(code);
    setWindowTitle(kFirstTimeSettings(code));
}

void FirstTimeWindow::SetLanguageOptUnits(const QString &code)
{
    RadioGroup *units = optUnits();
    // setOptions leaves nothing selected, so the choice is read before and restored after.
    const int selected = units->selectedIndex();
    units->setOptions(kSIUnits(code) + QStringLiteral("\r\n") + kImperialUnits(code));
    units->setSelectedIndex(selected);
}

void FirstTimeWindow::closeEvent(QCloseEvent *event)
{
    // Closing stores the choices once, however the window was closed.
    if (!IsClosed())
        Event_Closing();
    MyBaseWindow::closeEvent(event);
}

void FirstTimeWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter go the same way as a click on OK, through close().
        cmdOKClose()->click();
        return;
    case Qt::Key_Escape:
        // The choices are stored only by closing: Escape must not lose them.
        event->accept();
        return;
    default:
        MyBaseWindow::keyPressEvent(event);
    }
}

void FirstTimeWindow::Event_Closing()
{
    Globals::guard(QStringLiteral("FirstTimeWindow.Closing"), [&](qint64 &position) {
        // Every setting is filled in before UpdateSettings and the save, so the file holds them
        // all; the position becomes 40 only once the file is saved.
        SetGeneralItems();
        SettingsSaveAtExit()->setChecked(chkSaveSettingsAtExit()->isChecked());
        SetUnitSystem();
        MySettings &settings = *requireObject(AllPrefs, "Closing: settings");
        settings.UpdateSettings();
        SettingsFile::save(*requireObject(RWfiles.get(), "Closing: files"), settings.formattedText());
        position = 40;
    });
}

void FirstTimeWindow::SetGeneralItems()
{
    MySettings &settings = *requireObject(AllPrefs, "SetGeneralItems: settings");
    settings.FirstStart = false;
    settings.Language = Language;
    settings.SettingsSaveAtExit = chkSaveSettingsAtExit()->isChecked();
    settings.LastCheckForUpdate = MySettings::Today();
    // The window's own place becomes the main window's stored position.
    settings.WindowLeft = Left();
    settings.WindowTop = Top();
}

void FirstTimeWindow::SetUnitSystem()
{
    MySettings &settings = *requireObject(AllPrefs, "SetUnitSystem: settings");
    // Only index 0 counts as metric: with no unit selected (-1) the choice stored is imperial.
    settings.Metric = optUnits()->selectedIndex() == 0;
    SettingsMetric()->setChecked(settings.Metric);
    SettingsImperial()->setChecked(!settings.Metric);
}

// Each accessor searches the window by name on every call, and throws when the control is missing.
QGroupBox *FirstTimeWindow::grpPreferences() const { return control<QGroupBox>(this, "grpPreferences"); }
QCheckBox *FirstTimeWindow::chkSaveSettingsAtExit() const { return control<QCheckBox>(this, "chkSaveSettingsAtExit"); }
RadioGroup *FirstTimeWindow::optUnits() const { return control<RadioGroup>(this, "optUnits"); }
QComboBox *FirstTimeWindow::popLanguage() const { return control<QComboBox>(this, "popLanguage"); }
Canvas *FirstTimeWindow::cnvLang() const { return control<Canvas>(this, "cnvLang"); }
QLabel *FirstTimeWindow::lblInstruction() const { return control<QLabel>(this, "lblInstruction"); }
QPushButton *FirstTimeWindow::cmdOKClose() const { return control<QPushButton>(this, "cmdOKClose"); }
