#include "windows/main/ArveloMain.h"

#include "app/Globals.h"
#include "app/MySettings.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldWithUnit.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "platform/Exceptions.h"
#include "windows/base/MyDesktopListBox.h"

#include <QAction>
#include <QLabel>

// Switching between SI and imperial units: the unit texts, the unit labels,
// the fields' units and the two unit menu actions.
//
// Nothing here converts a number: a field keeps its digits and is read in
// the new unit from then on.

void ArveloMain::ApplyUnitLabels()
{
    try {
        ApplyResultUnits();
        for (qint64 index = 0; index <= 5; ++index)
            lblMM(index)->setText(UnitDimension);
        ApplyInputFieldUnits();
        ApplyResultFieldUnits();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.ApplyUnitLabels"), 0);
    }
}

namespace {

// The display units of one system.
struct UnitSystem
{
    const char *dimension;
    const char *linearStiffness;
    const char *rotationStiffness;
    const char *stress;
    const char *force;
    const char *youngsMod;
};

constexpr UnitSystem kMetricSystem{"mm", "N/m", "Nm/rad", "MPa", "N", "GPa"};
constexpr UnitSystem kImperialSystem{"mil", "Lbf/ft", "Lbf.ft/rad", "psi", "Lbf", "ksi"};

} // namespace

void ArveloMain::ApplyResultUnits()
{
    const UnitSystem &units = isMetric ? kMetricSystem : kImperialSystem;
    UnitDimension = QString::fromLatin1(units.dimension);
    UnitLinearStiffness = QString::fromLatin1(units.linearStiffness);
    UnitRotationStiffness = QString::fromLatin1(units.rotationStiffness);
    UnitStress = QString::fromLatin1(units.stress);
    UnitForce = QString::fromLatin1(units.force);
    UnitYoungsMod = QString::fromLatin1(units.youngsMod);
}

void ArveloMain::ApplyInputFieldUnits()
{
    for (const HingeInputTable::Entry &input : HingeInputTable::all()) {
        switch (input.unit) {
        case HingeInputTable::UnitKind::Dimension:
            inputField(input.input)->setUnit(UnitDimension);
            break;
        case HingeInputTable::UnitKind::YoungsModulus:
            inputField(input.input)->setUnit(UnitYoungsMod);
            break;
        case HingeInputTable::UnitKind::Stress:
            inputField(input.input)->setUnit(UnitStress);
            break;
        }
    }
    lblMpa(0)->setText(UnitStress);
    lblMpa(1)->setText(UnitStress);
    lblGpa()->setText(UnitYoungsMod);
    lblN()->setText(UnitForce);
}

void ArveloMain::ApplyResultFieldUnits()
{
    for (qint64 index = 0; index <= 2; ++index) {
        lblN_m(index)->setText(UnitLinearStiffness);
        lblNm_rad(index)->setText(UnitRotationStiffness);
    }
    lblN_m(3)->setText(UnitLinearStiffness);
    for (ResultTextField *field : std::initializer_list<ResultTextField *>{ResultCx(), ResultCy(), ResultCz(), ResultCs()})
        field->setUnit(UnitLinearStiffness);
    for (ResultTextField *field : std::initializer_list<ResultTextField *>{ResultCxx(), ResultCyy(), ResultCzz()})
        field->setUnit(UnitRotationStiffness);
    ResultForce()->setUnit(UnitForce);
    ResultStress()->setUnit(UnitStress);
    ResultRotation()->setUnit(QStringLiteral("mrad"));
    ResultForce()->setUnitSystemSI(requireObject(AllPrefs, "ApplyResultFieldUnits: settings")->Metric);
}

bool ArveloMain::SettingsImperial_Action()
{
    return SwitchUnitSystem(SettingsImperial(), SettingsMetric(), QStringLiteral("ArveloMain.SettingsImperial"));
}

bool ArveloMain::SettingsMetric_Action()
{
    return SwitchUnitSystem(SettingsMetric(), SettingsImperial(), QStringLiteral("ArveloMain.SettingsMetric"));
}

// The two items act as one toggle: the chosen item's mark turns over and the
// other takes the opposite, so choosing the checked item switches to the
// other system. The setting, the flag, the labels, the fields' units and the
// list all follow the Metric item's mark.
bool ArveloMain::SwitchUnitSystem(QAction *chosen, QAction *other, const QString &location)
{
    try {
        chosen->setChecked(!chosen->isChecked());
        other->setChecked(!chosen->isChecked());
        const bool metric = SettingsMetric()->isChecked();
        requireObject(AllPrefs, "SwitchUnitSystem: settings")->Metric = metric;
        isMetric = metric;
        ApplyUnitLabels();

        // The refill empties the list; selecting the row again puts its
        // values, now in the new units, into the material fields. It comes
        // back in the file's order: a sorted list's row is found by its
        // place in the file, not by where the sort had put it.
        MyDesktopListBox *list = lstMat();
        const qint64 selected = list->addedPosition(list->selectedRow());
        FillMatlist(list);
        // A refill that failed (and was reported) may have left the row out.
        if (const qint64 row = list->rowAddedAt(selected); row > -1)
            list->setSelectedRow(row);

        // Results computed in the old units must not stand beside the new
        // unit labels, nor reach the clipboard or the document.
        ShowNilResult();
        return true;
    } catch (...) {
        Globals::reportOrRethrow(location, 0);
        return false;
    }
}
