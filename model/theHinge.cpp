/*
 * Computes a flexure hinge's stiffnesses, force, stress and angle afresh on each call from eight
 * stored inputs, most of them built on the shared helpers D1D2 and SqrHD. Divisors pass through
 * isUsable, so a zero or NaN divisor gives the result 0, while HD1D2, dZL and Angle divide
 * directly.
 */
#include "model/theHinge.h"

#include "model/HingeInputs.h"
#include "platform/Exceptions.h"

#include <cmath>

namespace {

// The guard of the formulas: a divisor that is zero or NaN gives the result
// 0. A plain `x != 0` would let NaN through.
bool isUsable(double x)
{
    return x != 0 && !std::isnan(x);
}

} // namespace

void theHinge::GetDimensionsAndMaterial(HingeInputs *window)
{
    requireObject(window, "theHinge.GetDimensionsAndMaterial: no window");
    D1 = window->UserInputD1();
    D2 = window->UserInputD2();
    dZ = window->UserInputDZ();
    H = window->UserInputH();
    L = window->UserInputL();
    T = window->UserInputT();
    Emod = window->UserInputEmod();
    YieldStress = window->UserInputYieldStress();
}

double theHinge::D1D2() const
{
    const double sum = D2 + D1;
    // With D1 = D2 = 5 the sum is 10 and the result is (5 * 10) / 10 = 5, so equal diameters give
    // that diameter.
    return isUsable(sum) ? (D2 * (2 * D1)) / sum : 0;
}

double theHinge::SqrHD() const
{
    const double d = D1D2();
    return isUsable(d) ? std::sqrt(H / d) : 0;
}

double theHinge::Cx() const
{
    return ((0.48 * Emod) * T) * SqrHD();
}

double theHinge::Czz() const
{
    return (T * (T * Cx())) / 12;
}

double theHinge::Cyy() const
{
    return ((((0.093 * Emod) * T) * SqrHD()) * H) * H;
}

double theHinge::Cz() const
{
    return isUsable(L) ? Cyy() / (L * L) : 0;
}

double theHinge::Cy() const
{
    return isUsable(L) ? Czz() / (L * L) : 0;
}

double theHinge::Cs() const
{
    return isUsable(H) ? (((0.56 * Emod) * T) * SqrHD()) / (1.2 + D1D2() / H) : 0;
}

double theHinge::Cxx() const
{
    return (T * (T * Cs())) / 12;
}

double theHinge::Force() const
{
    return dZ * Cz();
}

double theHinge::Stress() const
{
    return isUsable(L) ? (((dZ / L) * 0.58) * Emod) * SqrHD() : 0;
}

double theHinge::HD1D2() const
{
    return H / D1D2();
}

double theHinge::dZL() const
{
    return dZ / L;
}

double theHinge::Angle() const
{
    // For dZ = 0.2 and L = 10, dZL is 0.02 and asin gives about 0.02 rad; above 0.5, sqrt(-1)
    // returns NaN.
    if (dZL() > 0.5)
        return std::sqrt(-1.0);
    return std::asin(dZ / L);
}
