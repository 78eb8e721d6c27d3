#include "windows/main/ArveloMain.h"

#include "app/Globals.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextField.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "model/theHinge.h"
#include "platform/Exceptions.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"

#include <QLabel>
#include <QWidget>

namespace {

// The space bar's key text.
const QString kSpace = QStringLiteral(" ");

const QColor kValidBackground(255, 255, 225);
const QColor kInvalidBackground(255, 204, 204);
const QColor kExceededText(255, 0, 0);
const QColor kNormalText(0, 0, 0);

// The window's model, made as the window opens.
theHinge &modelOf(const std::unique_ptr<theHinge> &model)
{
    return *requireObject(model.get(), "the main window's calculation model");
}

// Strictly above the limit; NaN, having no order, is above nothing.
bool exceeds(double value, double limit)
{
    return value > limit;
}

} // namespace

// The calculation: the inputs in SI units, the results shown, the colour
// rules, and the space bar as a shortcut.

double ArveloMain::UserInputD1()
{
    return txtD1()->MetricSIvalue();
}

double ArveloMain::UserInputD2()
{
    return txtD2()->MetricSIvalue();
}

double ArveloMain::UserInputDZ()
{
    return txtDZ()->MetricSIvalue();
}

double ArveloMain::UserInputL()
{
    return txtL()->MetricSIvalue();
}

double ArveloMain::UserInputT()
{
    return txtT()->MetricSIvalue();
}

double ArveloMain::UserInputH()
{
    return txtH()->MetricSIvalue();
}

double ArveloMain::UserInputEmod()
{
    return static_cast<double>(txtEmod()->MetricSIvalue());
}

double ArveloMain::UserInputYieldStress()
{
    return txtMaxS()->MetricSIvalue();
}

void ArveloMain::ShowResults()
{
    try {
        theHinge &model = modelOf(GatSchar);
        model.GetDimensionsAndMaterial(this);
        ResultCx()->ShowResult(model.Cx());
        ResultCy()->ShowResult(model.Cy());
        ResultCz()->ShowResult(model.Cz());
        ResultCs()->ShowResult(model.Cs());
        ResultCxx()->ShowResult(model.Cxx());
        ResultCyy()->ShowResult(model.Cyy());
        ResultCzz()->ShowResult(model.Czz());
        ResultForce()->ShowResult(model.Force());
        // The unit the force was just written in ("N", "kN", "Lbf", "kLbf").
        lblN()->setText(ResultForce()->UnitLabel());
        ResultStress()->ShowResult(model.Stress());
        ResultRotation()->ShowResult(model.Angle());
        SetResultColors();
        SetMaxRotationColors();
        SetMaxStressColor();
        cmdCalculate()->setEnabled(false);
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.ShowResults"), 0);
    }
}

// Every result field, whichever it is, shows "-": the window is back in
// the state of changed inputs. Colours stay as the last calculation left
// them.
void ArveloMain::ShowNilResult()
{
    for (qint64 index = 0; index <= ControlCount() - 1; Globals::Add(index, 1)) {
        if (auto *field = qobject_cast<ResultTextField *>(ControlAt(index)))
            field->setText(QStringLiteral("-"));
    }
    cmdCalculate()->setEnabled(true);
    bDoCalculations = true;
    lblNonValidFlexure()->setVisible(false);
}

bool ArveloMain::Event_KeyDown(const QString &key)
{
    if (key == kSpace && cmdCalculate()->isEnabled()) {
        bDoCalculations = true;
        ShowResults();
        cmdCalculate()->setEnabled(false);
    }
    // The key goes on to whoever else handles it.
    return false;
}

void ArveloMain::CalculateIfShortcutSpacebar(const QString &key)
{
    if (key == kSpace && bDoCalculations)
        ShowResults();
}

bool ArveloMain::isValidResults()
{
    return !exceeds(modelOf(GatSchar).HD1D2(), 0.5);
}

void ArveloMain::SetResultColors()
{
    const bool valid = isValidResults();
    if (!valid)
        lblNonValidFlexure()->setVisible(true);
    const QColor colour = valid ? kValidBackground : kInvalidBackground;
    // Not the rotation field: its background never changes.
    for (QWidget *field : std::initializer_list<QWidget *>{ResultCx(), ResultCy(), ResultCz(), ResultCs(),
                                                         ResultCxx(), ResultCyy(), ResultCzz(), ResultForce(),
                                                         ResultStress()})
        ControlColours::setBackground(field, colour);
}

void ArveloMain::SetMaxRotationColors()
{
    const QColor colour = exceeds(modelOf(GatSchar).dZL(), 0.5) ? kExceededText : kNormalText;
    ControlColours::setText(txtL(), colour);
    ControlColours::setText(txtDZ(), colour);
}

void ArveloMain::SetMaxStressColor()
{
    const double maxStress = txtMaxS()->MetricSIvalue();
    const double stress = modelOf(GatSchar).Stress();
    ControlColours::setText(txtMaxS(), exceeds(stress, maxStress) ? kExceededText : kNormalText);
}
