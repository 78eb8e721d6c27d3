#include "windows/main/ArveloMain.h"

#include "app/Globals.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextField.h"
#include "windows/base/ColouredPushButton.h"

#include <QLabel>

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

bool ArveloMain::Event_KeyDown(const QString &)
{
    return false;
}

void ArveloMain::CalculateIfShortcutSpacebar(const QString &)
{
}

bool ArveloMain::isValidResults()
{
    return true;
}

void ArveloMain::SetResultColors()
{
}

void ArveloMain::SetMaxRotationColors()
{
}

void ArveloMain::SetMaxStressColor()
{
}
