/*
 * Gives ArveloMain typed access to its controls and menu items without holding any pointer. Each
 * control accessor asks the registry m_controls, through control<T>, for the control of its name
 * (and index, for a set member). Each menu-item accessor asks menuItem for the item of its name in
 * the window's menu bar. Because nothing is cached, a control destroyed or swapped after building
 * is noticed on the next call rather than through a stale pointer. inputField maps the hinge's
 * eight inputs onto their fields, and Separator1 and FileQuit add checks of their own around the
 * lookup.
 */
#include "windows/main/ArveloMain.h"

#include "app/MainMenuBar.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "platform/Exceptions.h"
#include "platform/UrlConnection.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <limits>

// Each control accessor looks its control up anew and checks its class; a
// set's accessor the member of that index.

QGroupBox *ArveloMain::grpMaterial() const
{
    // The name string is the only link to the control table: a control renamed there, or created
    // with another class, makes this accessor throw at its first call, not while the window is
    // built.
    return control<QGroupBox>(QStringLiteral("grpMaterial"));
}

NumTextFieldYoungsMod *ArveloMain::txtEmod() const
{
    return control<NumTextFieldYoungsMod>(QStringLiteral("txtEmod"));
}

NumTextFieldYieldStress *ArveloMain::txtMaxS() const
{
    return control<NumTextFieldYieldStress>(QStringLiteral("txtMaxS"));
}

QPushButton *ArveloMain::cmdMaterial() const
{
    return control<QPushButton>(QStringLiteral("cmdMaterial"));
}

QLabel *ArveloMain::lblGpa() const
{
    return control<QLabel>(QStringLiteral("lblGpa"));
}

// The index is passed on unchanged, while the unindexed accessors leave control's default of -1;
// lblMpa(1) is the unit label beside ResultStress.
QLabel *ArveloMain::lblMpa(qint64 index) const
{
    return control<QLabel>(QStringLiteral("lblMpa"), index);
}

QLabel *ArveloMain::lblEmod() const
{
    return control<QLabel>(QStringLiteral("lblEmod"));
}

QLabel *ArveloMain::lblMaxS() const
{
    return control<QLabel>(QStringLiteral("lblMaxS"));
}

// Unlike most control accessors here, this one and lblNonValidFlexure are virtual, so a derived
// window may return a list of its own.
MyDesktopListBox *ArveloMain::lstMat() const
{
    return control<MyDesktopListBox>(QStringLiteral("lstMat"));
}

QGroupBox *ArveloMain::grpResults() const
{
    return control<QGroupBox>(QStringLiteral("grpResults"));
}

QGroupBox *ArveloMain::grpStiffness() const
{
    return control<QGroupBox>(QStringLiteral("grpStiffness"));
}

// Members 0, 1 and 2 sit beside ResultCxx, ResultCyy and ResultCzz in that order, which is not the
// order in which those result fields are declared.
QLabel *ArveloMain::lblNm_rad(qint64 index) const
{
    return control<QLabel>(QStringLiteral("lblNm_rad"), index);
}

QLabel *ArveloMain::lblCzz() const
{
    return control<QLabel>(QStringLiteral("lblCzz"));
}

QLabel *ArveloMain::lblCyy() const
{
    return control<QLabel>(QStringLiteral("lblCyy"));
}

QLabel *ArveloMain::lblCxx() const
{
    return control<QLabel>(QStringLiteral("lblCxx"));
}

// Four members, 0 to 3, beside ResultCx, ResultCy, ResultCz and ResultCs; lblN_m(4) is a missing
// member and throws like an unknown name.
QLabel *ArveloMain::lblN_m(qint64 index) const
{
    return control<QLabel>(QStringLiteral("lblN_m"), index);
}

QLabel *ArveloMain::lblCz() const
{
    return control<QLabel>(QStringLiteral("lblCz"));
}

QLabel *ArveloMain::lblCy() const
{
    return control<QLabel>(QStringLiteral("lblCy"));
}

QLabel *ArveloMain::lblCx() const
{
    return control<QLabel>(QStringLiteral("lblCx"));
}

QLabel *ArveloMain::lblCs() const
{
    return control<QLabel>(QStringLiteral("lblCs"));
}

ResultTextFieldStiffness *ArveloMain::ResultCs() const
{
    return control<ResultTextFieldStiffness>(QStringLiteral("ResultCs"));
}

ResultTextFieldStiffness *ArveloMain::ResultCz() const
{
    return control<ResultTextFieldStiffness>(QStringLiteral("ResultCz"));
}

ResultTextFieldStiffness *ArveloMain::ResultCy() const
{
    return control<ResultTextFieldStiffness>(QStringLiteral("ResultCy"));
}

ResultTextFieldStiffness *ArveloMain::ResultCx() const
{
    return control<ResultTextFieldStiffness>(QStringLiteral("ResultCx"));
}

ResultTextFieldStiffness *ArveloMain::ResultCxx() const
{
    return control<ResultTextFieldStiffness>(QStringLiteral("ResultCxx"));
}

ResultTextFieldStiffness *ArveloMain::ResultCzz() const
{
    return control<ResultTextFieldStiffness>(QStringLiteral("ResultCzz"));
}

ResultTextFieldStiffness *ArveloMain::ResultCyy() const
{
    return control<ResultTextFieldStiffness>(QStringLiteral("ResultCyy"));
}

QLabel *ArveloMain::lblNonValidFlexure() const
{
    return control<QLabel>(QStringLiteral("lblNonValidFlexure"));
}

QLabel *ArveloMain::lblForce() const
{
    return control<QLabel>(QStringLiteral("lblForce"));
}

QLabel *ArveloMain::lblStress() const
{
    return control<QLabel>(QStringLiteral("lblStress"));
}

ResultTextFieldForce *ArveloMain::ResultForce() const
{
    return control<ResultTextFieldForce>(QStringLiteral("ResultForce"));
}

ResultTextFieldStress *ArveloMain::ResultStress() const
{
    return control<ResultTextFieldStress>(QStringLiteral("ResultStress"));
}

QLabel *ArveloMain::lblN() const
{
    return control<QLabel>(QStringLiteral("lblN"));
}

QLabel *ArveloMain::lblmrad() const
{
    return control<QLabel>(QStringLiteral("lblmrad"));
}

QLabel *ArveloMain::lblRotation() const
{
    return control<QLabel>(QStringLiteral("lblRotation"));
}

ResultTextFieldRotation *ArveloMain::ResultRotation() const
{
    return control<ResultTextFieldRotation>(QStringLiteral("ResultRotation"));
}

Canvas *ArveloMain::cnvVariables() const
{
    return control<Canvas>(QStringLiteral("cnvVariables"));
}

QLabel *ArveloMain::lblKemo() const
{
    return control<QLabel>(QStringLiteral("lblKemo"));
}

Canvas *ArveloMain::cnvWeb() const
{
    return control<Canvas>(QStringLiteral("cnvWeb"));
}

Canvas *ArveloMain::cnvMail() const
{
    return control<Canvas>(QStringLiteral("cnvMail"));
}

QGroupBox *ArveloMain::grpDimensions() const
{
    return control<QGroupBox>(QStringLiteral("grpDimensions"));
}

QLabel *ArveloMain::lblD1() const
{
    return control<QLabel>(QStringLiteral("lblD1"));
}

QLabel *ArveloMain::lblL() const
{
    return control<QLabel>(QStringLiteral("lblL"));
}

QLabel *ArveloMain::lblT() const
{
    return control<QLabel>(QStringLiteral("lblT"));
}

QLabel *ArveloMain::lblD2() const
{
    return control<QLabel>(QStringLiteral("lblD2"));
}

QLabel *ArveloMain::lblH() const
{
    return control<QLabel>(QStringLiteral("lblH"));
}

QLabel *ArveloMain::lblDZ() const
{
    return control<QLabel>(QStringLiteral("lblDZ"));
}

// Six members, 0 to 5, follow txtD1, txtD2, txtH, txtT, txtL, txtDZ; inputField lists Length
// before Thickness, so the two orders must not be mixed up.
QLabel *ArveloMain::lblMM(qint64 index) const
{
    return control<QLabel>(QStringLiteral("lblMM"), index);
}

NumTextFieldDimension *ArveloMain::txtD1() const
{
    return control<NumTextFieldDimension>(QStringLiteral("txtD1"));
}

NumTextFieldDimension *ArveloMain::txtD2() const
{
    return control<NumTextFieldDimension>(QStringLiteral("txtD2"));
}

NumTextFieldDimension *ArveloMain::txtH() const
{
    return control<NumTextFieldDimension>(QStringLiteral("txtH"));
}

NumTextFieldDimension *ArveloMain::txtT() const
{
    return control<NumTextFieldDimension>(QStringLiteral("txtT"));
}

NumTextFieldDimension *ArveloMain::txtL() const
{
    return control<NumTextFieldDimension>(QStringLiteral("txtL"));
}

NumTextFieldDimension *ArveloMain::txtDZ() const
{
    return control<NumTextFieldDimension>(QStringLiteral("txtDZ"));
}

// Each of the eight enumerators maps to one field; the six dimension fields and the two material
// fields all convert to NumTextFieldWithUnit, so code walking HingeInputTable can treat them
// alike.
NumTextFieldWithUnit *ArveloMain::inputField(HingeInputTable::Input input) const
{
    using Input = HingeInputTable::Input;
    // Every case returns, so only a value that names no enumerator, such as one cast from an int,
    // leaves the switch.
    switch (input) {
    case Input::D1:
        return txtD1();
    case Input::D2:
        return txtD2();
    case Input::Height:
        return txtH();
    case Input::Length:
        return txtL();
    case Input::Thickness:
        return txtT();
    case Input::dZ:
        return txtDZ();
    case Input::Emod:
        return txtEmod();
    case Input::MaxStress:
        return txtMaxS();
    }
    // The message carries the raw number, e.g. an Input made from 42 gives "No field for input
    // 42"; this is InvalidArgumentException, not the NilObjectException of a missing control.
    throw InvalidArgumentException(QStringLiteral("No field for input %1").arg(static_cast<int>(input)));
}

QPushButton *ArveloMain::cmdExit() const
{
    return control<QPushButton>(QStringLiteral("cmdExit"));
}

ColouredPushButton *ArveloMain::cmdCalculate() const
{
    // This is the only button looked up as ColouredPushButton, the same class that
    // cmdCalculate_Pressed receives.
    return control<ColouredPushButton>(QStringLiteral("cmdCalculate"));
}

QPushButton *ArveloMain::cmdClearAllInput() const
{
    return control<QPushButton>(QStringLiteral("cmdClearAllInput"));
}

QPushButton *ArveloMain::cmdLoadExample() const
{
    return control<QPushButton>(QStringLiteral("cmdLoadExample"));
}

// The connection object lives in the same registry as the widgets, so its lookup and class check
// work the same way.
UrlConnection *ArveloMain::myURLConnection() const
{
    return control<UrlConnection>(QStringLiteral("myURLConnection"));
}

// Each menu-item accessor looks its item up anew in the window's menu bar.

QAction *ArveloMain::HelpMenu() const
{
    // menuItem searches the bar afresh on every call; since a newly built window takes the
    // program's menu bar, a window that lost it may see these lookups fail.
    return menuItem(QStringLiteral("HelpMenu"));
}

QAction *ArveloMain::HelpAbout() const
{
    return menuItem(QStringLiteral("HelpAbout"));
}

QAction *ArveloMain::HelpCheckforUpdate() const
{
    return menuItem(QStringLiteral("HelpCheckforUpdate"));
}

QAction *ArveloMain::HelpDonate() const
{
    return menuItem(QStringLiteral("HelpDonate"));
}

QAction *ArveloMain::HelpMail() const
{
    return menuItem(QStringLiteral("HelpMail"));
}

QAction *ArveloMain::HelpWebsite() const
{
    return menuItem(QStringLiteral("HelpWebsite"));
}

QAction *ArveloMain::hlpQuickHelp() const
{
    return menuItem(QStringLiteral("hlpQuickHelp"));
}

QAction *ArveloMain::hlpFullHelp() const
{
    return menuItem(QStringLiteral("hlpFullHelp"));
}

QAction *ArveloMain::SettingsMenu() const
{
    return menuItem(QStringLiteral("SettingsMenu"));
}

QAction *ArveloMain::SettingsLanguage() const
{
    return menuItem(QStringLiteral("SettingsLanguage"));
}

QAction *ArveloMain::SettingsSpanish() const
{
    return menuItem(QStringLiteral("SettingsSpanish"));
}

QAction *ArveloMain::SettingsDutch() const
{
    return menuItem(QStringLiteral("SettingsDutch"));
}

QAction *ArveloMain::SettingsFrench() const
{
    return menuItem(QStringLiteral("SettingsFrench"));
}

QAction *ArveloMain::SettingsGerman() const
{
    return menuItem(QStringLiteral("SettingsGerman"));
}

QAction *ArveloMain::SettingsEnglish() const
{
    return menuItem(QStringLiteral("SettingsEnglish"));
}

QAction *ArveloMain::Separator3() const
{
    return menuItem(QStringLiteral("Separator3"));
}

QAction *ArveloMain::SettingsCHMViewerInstalled() const
{
    return menuItem(QStringLiteral("SettingsCHMViewerInstalled"));
}

QAction *ArveloMain::Separator2() const
{
    return menuItem(QStringLiteral("Separator2"));
}

QAction *ArveloMain::SettingsUpdateCheck() const
{
    return menuItem(QStringLiteral("SettingsUpdateCheck"));
}

QAction *ArveloMain::UpdateCheckCheckNow() const
{
    return menuItem(QStringLiteral("UpdateCheckCheckNow"));
}

QAction *ArveloMain::UpdateCheckNever() const
{
    return menuItem(QStringLiteral("UpdateCheckNever"));
}

QAction *ArveloMain::UpdateCheckMonthly() const
{
    return menuItem(QStringLiteral("UpdateCheckMonthly"));
}

QAction *ArveloMain::UpdateCheckWeekly() const
{
    return menuItem(QStringLiteral("UpdateCheckWeekly"));
}

QAction *ArveloMain::SettingsImperial() const
{
    return menuItem(QStringLiteral("SettingsImperial"));
}

QAction *ArveloMain::SettingsMetric() const
{
    return menuItem(QStringLiteral("SettingsMetric"));
}

// Separator1 is a set, so it bypasses menuItem and asks the MainMenuBar directly with a number;
// qobject_cast yields null when the bar is not a MainMenuBar, and requireObject then reports it
// under the given description.
QAction *ArveloMain::Separator1(qint64 index) const
{
    auto *bar = requireObject(qobject_cast<MainMenuBar *>(menuBar()), "the window's menu bar");
    // No item carries a number beyond the range of int.
    if (index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max())
        throw NilObjectException(QStringLiteral("No menu item Separator1(%1)").arg(index));
    // After the range check the narrowing is exact; without it 4294967297 would wrap to 1 and
    // quietly return Separator1(1).
    return bar->item(QStringLiteral("Separator1"), static_cast<int>(index));
}

QAction *ArveloMain::SettingsSaveAtExit() const
{
    return menuItem(QStringLiteral("SettingsSaveAtExit"));
}

QAction *ArveloMain::EditMenu() const
{
    return menuItem(QStringLiteral("EditMenu"));
}

QAction *ArveloMain::MakeDocument() const
{
    return menuItem(QStringLiteral("MakeDocument"));
}

QAction *ArveloMain::MyEditCopy() const
{
    return menuItem(QStringLiteral("MyEditCopy"));
}

QAction *ArveloMain::FileMenu() const
{
    return menuItem(QStringLiteral("FileMenu"));
}

// FileQuit must also carry QAction::QuitRole, the role Qt uses on macOS to move the item into the
// application menu; a same-named item with another role is rejected with the same exception class
// as a missing one.
QAction *ArveloMain::FileQuit() const
{
    QAction *item = menuItem(QStringLiteral("FileQuit"));
    if (item->menuRole() != QAction::QuitRole)
        throw NilObjectException(QStringLiteral("The menu item FileQuit is no quit item"));
    return item;
}

QAction *ArveloMain::FileLoadConfig() const
{
    return menuItem(QStringLiteral("FileLoadConfig"));
}

QAction *ArveloMain::FileSaveConfig() const
{
    return menuItem(QStringLiteral("FileSaveConfig"));
}
