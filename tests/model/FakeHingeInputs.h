#pragma once

#include "model/HingeInputs.h"
#include "platform/Exceptions.h"

#include <QString>
#include <QStringList>

// Inputs for the hinge model as a window would give them, in SI units. It
// records which getters were read, and can raise the parse error of one
// field as a window does for a text that is no number.
class FakeHingeInputs : public HingeInputs
{
public:
    double D1 = 0.007;
    double D2 = 0.007;
    double H = 0.0005;
    double T = 0.02;
    double L = 0.03;
    double DZ = 0.00025;
    double Emod = 2.1e11;
    double YieldStress = 2.5e8;
    QString raiseAt; // getter name without "UserInput", e.g. "H"
    QStringList read;

    double UserInputD1() override { return get(QStringLiteral("D1"), D1); }
    double UserInputD2() override { return get(QStringLiteral("D2"), D2); }
    double UserInputDZ() override { return get(QStringLiteral("DZ"), DZ); }
    double UserInputH() override { return get(QStringLiteral("H"), H); }
    double UserInputL() override { return get(QStringLiteral("L"), L); }
    double UserInputT() override { return get(QStringLiteral("T"), T); }
    double UserInputEmod() override { return get(QStringLiteral("Emod"), Emod); }
    double UserInputYieldStress() override { return get(QStringLiteral("YieldStress"), YieldStress); }

private:
    double get(const QString &name, double value)
    {
        read.append(name);
        if (name == raiseAt)
            throw InvalidArgumentException(QStringLiteral("\"x\" is not a number"));
        return value;
    }
};
