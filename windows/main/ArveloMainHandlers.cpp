#include "windows/main/ArveloMain.h"

#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "platform/Exceptions.h"
#include "windows/base/MyDesktopListBox.h"

// The handlers of the controls' events (bound as the controls are made) and
// the example hinges.

void ArveloMain::txtEmod_TextChanged(NumTextFieldYoungsMod *)
{
}

void ArveloMain::txtEmod_KeyUp(NumTextFieldYoungsMod *, const QString &)
{
}

void ArveloMain::cmdMaterial_Pressed(QPushButton *)
{
}

// The selected material's Young's modulus and maximum stress, copied as the
// list shows them (in the current units); no row selected changes nothing.
void ArveloMain::lstMat_SelectionChanged(MyDesktopListBox *list)
{
    requireObject(list, "lstMat_SelectionChanged: list");
    if (list->rowCount() > 0 && list->selectedRow() >= 0)
        txtEmod()->setText(list->cellText(list->selectedRow(), 2));
    // Asked again: the change of txtEmod runs its own handling first.
    if (list->rowCount() > 0 && list->selectedRow() >= 0)
        txtMaxS()->setText(list->cellText(list->selectedRow(), 3));
}

bool ArveloMain::lstMat_RowComparison(MyDesktopListBox *, qint64, qint64, qint64, qint64 &)
{
    return false;
}

bool ArveloMain::cnvWeb_MouseDown(Canvas *, qint64, qint64)
{
    return false;
}

void ArveloMain::cnvWeb_MouseEnter(Canvas *)
{
}

void ArveloMain::cnvWeb_MouseExit(Canvas *)
{
}

void ArveloMain::cnvMail_MouseEnter(Canvas *)
{
}

void ArveloMain::cnvMail_MouseExit(Canvas *)
{
}

bool ArveloMain::cnvMail_MouseDown(Canvas *, qint64, qint64)
{
    return false;
}

void ArveloMain::txtD1_TextChanged(NumTextFieldDimension *)
{
}

void ArveloMain::txtD1_KeyUp(NumTextFieldDimension *, const QString &)
{
}

void ArveloMain::txtD2_TextChanged(NumTextFieldDimension *)
{
}

void ArveloMain::txtD2_KeyUp(NumTextFieldDimension *, const QString &)
{
}

void ArveloMain::txtH_TextChanged(NumTextFieldDimension *)
{
}

void ArveloMain::txtH_KeyUp(NumTextFieldDimension *, const QString &)
{
}

void ArveloMain::txtT_TextChanged(NumTextFieldDimension *)
{
}

void ArveloMain::txtT_KeyUp(NumTextFieldDimension *, const QString &)
{
}

void ArveloMain::txtL_TextChanged(NumTextFieldDimension *)
{
}

void ArveloMain::txtL_KeyUp(NumTextFieldDimension *, const QString &)
{
}

void ArveloMain::txtDZ_TextChanged(NumTextFieldDimension *)
{
}

void ArveloMain::txtDZ_KeyUp(NumTextFieldDimension *, const QString &)
{
}

void ArveloMain::cmdExit_Pressed(QPushButton *)
{
}

void ArveloMain::cmdCalculate_Pressed(ColouredPushButton *)
{
}

void ArveloMain::cmdClearAllInput_Pressed(QPushButton *)
{
}

void ArveloMain::cmdLoadExample_Pressed(QPushButton *)
{
}

void ArveloMain::LoadFlexureExample()
{
}

QMap<QString, double> ArveloMain::MetricExample() const
{
    return {};
}

QMap<QString, double> ArveloMain::ImperialExample() const
{
    return {};
}
