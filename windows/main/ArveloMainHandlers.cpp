#include "windows/main/ArveloMain.h"

#include "app/Globals.h"
#include "app/LinkOpener.h"
#include "app/MySettings.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldWithUnit.h"
#include "model/NumTextFieldYoungsMod.h"
#include "platform/Exceptions.h"
#include "platform/NumberParse.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/material_editor/EditMaterial.h"

#include <QLocale>
#include <QPushButton>
#include <QUrl>

#include <array>
#include <optional>

// The handlers of the controls' events (bound as the controls are made) and
// the example hinges.

namespace {

// A number of an example as the user would type it in the current locale.
QString exampleText(const QMap<QString, double> &example, const QString &key)
{
    const auto found = example.constFind(key);
    if (found == example.constEnd())
        throw InvalidArgumentException(QStringLiteral("The example has no value ") + key);
    return MyBaseWindow::USnum2LocaleNumString(QString::number(*found, 'f', QLocale::FloatingPointShortest));
}

// The order in which Clear Input and Load Example set the fields; setting
// a field runs its change handling.
using Input = HingeInputTable::Input;
constexpr std::array kDimensionOrder{Input::D1, Input::D2, Input::Height, Input::Thickness, Input::Length, Input::dZ};
constexpr std::array kMaterialOrder{Input::Emod, Input::MaxStress};

QMap<QString, double> exampleOf(double HingeInputTable::Entry::*value)
{
    QMap<QString, double> example;
    for (const HingeInputTable::Entry &input : HingeInputTable::all())
        example.insert(input.exampleKey, input.*value);
    return example;
}

// The selected row's cell in a value column when it holds a number of the
// current locale; nothing without a selected row.
std::optional<QString> selectedValue(const MyDesktopListBox &list, qint64 column)
{
    if (list.rowCount() == 0 || list.selectedRow() < 0)
        return std::nullopt;
    const QString cell = list.cellText(list.selectedRow(), column);
    double value = 0;
    if (!NumberParse::tryParseLocaleNumber(cell, value))
        return std::nullopt;
    return cell;
}

} // namespace

// --- The seven fields whose change clears the results --------------------

void ArveloMain::txtEmod_TextChanged(NumTextFieldYoungsMod *)
{
    ShowNilResult();
}

void ArveloMain::txtEmod_KeyUp(NumTextFieldYoungsMod *, const QString &key)
{
    CalculateIfShortcutSpacebar(key);
}

void ArveloMain::txtD1_TextChanged(NumTextFieldDimension *)
{
    ShowNilResult();
}

void ArveloMain::txtD1_KeyUp(NumTextFieldDimension *, const QString &key)
{
    CalculateIfShortcutSpacebar(key);
}

void ArveloMain::txtD2_TextChanged(NumTextFieldDimension *)
{
    ShowNilResult();
}

void ArveloMain::txtD2_KeyUp(NumTextFieldDimension *, const QString &key)
{
    CalculateIfShortcutSpacebar(key);
}

void ArveloMain::txtH_TextChanged(NumTextFieldDimension *)
{
    ShowNilResult();
}

void ArveloMain::txtH_KeyUp(NumTextFieldDimension *, const QString &key)
{
    CalculateIfShortcutSpacebar(key);
}

void ArveloMain::txtT_TextChanged(NumTextFieldDimension *)
{
    ShowNilResult();
}

void ArveloMain::txtT_KeyUp(NumTextFieldDimension *, const QString &key)
{
    CalculateIfShortcutSpacebar(key);
}

void ArveloMain::txtL_TextChanged(NumTextFieldDimension *)
{
    ShowNilResult();
}

void ArveloMain::txtL_KeyUp(NumTextFieldDimension *, const QString &key)
{
    CalculateIfShortcutSpacebar(key);
}

void ArveloMain::txtDZ_TextChanged(NumTextFieldDimension *)
{
    ShowNilResult();
}

void ArveloMain::txtDZ_KeyUp(NumTextFieldDimension *, const QString &key)
{
    CalculateIfShortcutSpacebar(key);
}

// --- Material -------------------------------------------------------------

void ArveloMain::cmdMaterial_Pressed(QPushButton *)
{
    qint64 position = 0;
    try {
        // Nothing is calculated behind the editor's back.
        bDoCalculations = false;
        // The material chosen now, found again by name and code should the
        // editor change the list: its row may move or go.
        QStringList chosen;
        if (lstMat()->selectedRow() >= 0)
            chosen = {lstMat()->cellText(lstMat()->selectedRow(), 0), lstMat()->cellText(lstMat()->selectedRow(), 1)};
        EditMaterial *editor = EditMaterial::instance();
        CenterWindowToParent(this, editor);
        // Wholly on the screen, moved no more than needed: centred on a main
        // window near an edge, the wider editor would reach past it.
        editor->PlaceInSight(editor->Left(), editor->Top());
        EditMaterial::instance()->ShowModal();
        position = 20;
        activateWindow();
        if (ChangesAreMade) {
            position = 40;
            ReloadMaterialsSelecting(chosen);
        }
        bDoCalculations = true;
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.cmdMaterial.Pressed"), position);
    }
}

// The selected material's Young's modulus and maximum stress, copied as the
// list shows them (in the current units); no row selected changes nothing,
// and neither does a row whose values are empty or no numbers (a bad line
// of the file): the fields keep a material that can be calculated.
void ArveloMain::lstMat_SelectionChanged(MyDesktopListBox *list)
{
    requireObject(list, "lstMat_SelectionChanged: list");
    if (!selectedValue(*list, 2) || !selectedValue(*list, 3))
        return;
    txtEmod()->setText(*selectedValue(*list, 2));
    // Asked again: the change of txtEmod runs its own handling first.
    if (const std::optional<QString> stress = selectedValue(*list, 3))
        txtMaxS()->setText(*stress);
}

bool ArveloMain::lstMat_RowComparison(MyDesktopListBox *, qint64 row1, qint64 row2, qint64 column, qint64 &result)
{
    return SortListBox(lstMat(), row1, row2, column, result);
}

// --- The footer's icons -----------------------------------------------------

bool ArveloMain::cnvWeb_MouseDown(Canvas *, qint64, qint64)
{
    LinkOpener::open(QUrl(kWebAddress(Language)));
    return false;
}

void ArveloMain::cnvWeb_MouseEnter(Canvas *canvas)
{
    requireObject(canvas, "ArveloMain.cnvWeb_MouseEnter: canvas")->setCursor(Qt::PointingHandCursor);
}

void ArveloMain::cnvWeb_MouseExit(Canvas *canvas)
{
    requireObject(canvas, "ArveloMain.cnvWeb_MouseExit: canvas")->setCursor(Qt::ArrowCursor);
}

void ArveloMain::cnvMail_MouseEnter(Canvas *canvas)
{
    cnvWeb_MouseEnter(canvas);
}

void ArveloMain::cnvMail_MouseExit(Canvas *canvas)
{
    cnvWeb_MouseExit(canvas);
}

bool ArveloMain::cnvMail_MouseDown(Canvas *, qint64, qint64)
{
    Globals::SendMail(QString());
    return false;
}

// --- Buttons ----------------------------------------------------------------

void ArveloMain::cmdExit_Pressed(QPushButton *button)
{
    requireObject(button, "ArveloMain.cmdExit_Pressed: button")->window()->close();
}

void ArveloMain::cmdCalculate_Pressed(ColouredPushButton *button)
{
    ShowResults();
    requireObject(button, "ArveloMain.cmdCalculate_Pressed: button")->setEnabled(false);
}

void ArveloMain::cmdClearAllInput_Pressed(QPushButton *)
{
    for (const Input input : kDimensionOrder)
        inputField(input)->setText(QString());
    for (const Input input : kMaterialOrder)
        inputField(input)->setText(QString());
    lstMat()->setSelectedRow(-1);
    // Last: emptying the fields has enabled it.
    cmdCalculate()->setEnabled(false);
}

void ArveloMain::cmdLoadExample_Pressed(QPushButton *)
{
    LoadFlexureExample();
}

// --- The example hinges -----------------------------------------------------

void ArveloMain::LoadFlexureExample()
{
    const QMap<QString, double> example =
        requireObject(AllPrefs, "ArveloMain.LoadFlexureExample: settings")->Metric ? MetricExample() : ImperialExample();
    for (const Input input : kDimensionOrder)
        inputField(input)->setText(exampleText(example, HingeInputTable::entry(input).exampleKey));
    MyDesktopListBox *list = lstMat();
    if (list->rowCount() > 0) {
        // The material shown is always the first row's, even when the
        // user has typed over its values since it was selected.
        if (list->selectedRow() == 0)
            lstMat_SelectionChanged(list);
        else
            list->setSelectedRow(0);
    } else {
        for (const Input input : kMaterialOrder)
            inputField(input)->setText(exampleText(example, HingeInputTable::entry(input).exampleKey));
    }
}

QMap<QString, double> ArveloMain::MetricExample() const
{
    return exampleOf(&HingeInputTable::Entry::metricExample);
}

QMap<QString, double> ArveloMain::ImperialExample() const
{
    return exampleOf(&HingeInputTable::Entry::imperialExample);
}
