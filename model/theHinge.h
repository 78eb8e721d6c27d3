#pragma once

class HingeInputs;
class theHingeTestAccess;

// One flexure hinge: its inputs in SI units, and every result computed from
// them in SI units on each read. Nothing is cached, so a result always
// follows the inputs of the last GetDimensionsAndMaterial.
class theHinge
{
public:
    theHinge() = default;
    virtual ~theHinge() = default;
    theHinge(const theHinge &) = default;
    theHinge &operator=(const theHinge &) = default;

    // Copies the window's eight inputs, in a fixed order, each stored as soon
    // as it is read: a getter that raises ends the copy there, and the error
    // passes on. A null window raises NilObjectException before anything is
    // stored.
    virtual void GetDimensionsAndMaterial(HingeInputs *window);

    double Cx() const; // N/m
    double Czz() const; // N m/rad
    double Cz() const; // N/m
    double Cyy() const; // N m/rad
    double Cy() const; // N/m
    double Cxx() const; // N m/rad
    double Cs() const; // N/m
    double Force() const; // N
    double Stress() const; // Pa
    double Angle() const; // rad; NaN when dZ/L is above 0.5
    double HD1D2() const; // h/D, above 0.5 the model is not valid
    double dZL() const; // dZ/L

private:
    friend class theHingeTestAccess;

    double SqrHD() const;
    double D1D2() const;

    // Metres and pascals; the starting values are never shown, since the
    // window always copies its inputs before reading a result.
    double D2 = 5;
    double T = 5;
    double L = 10;
    double H = 0.25;
    double dZ = 0.2;
    double Emod = 0;
    double D1 = 5;
    double YieldStress = 0;
};
