#pragma once

// What the hinge model reads of the window that holds the inputs: each
// getter gives one input in SI units (metres, pascals). A getter may raise
// the parse error of its field; reading the Young's modulus may show a
// message and give 0.
class HingeInputs
{
public:
    virtual ~HingeInputs() = default;

    virtual double UserInputD1() = 0;
    virtual double UserInputD2() = 0;
    virtual double UserInputDZ() = 0;
    virtual double UserInputH() = 0;
    virtual double UserInputL() = 0;
    virtual double UserInputT() = 0;
    virtual double UserInputEmod() = 0;
    virtual double UserInputYieldStress() = 0;

protected:
    HingeInputs() = default;
    HingeInputs(const HingeInputs &) = default;
    HingeInputs &operator=(const HingeInputs &) = default;
};
