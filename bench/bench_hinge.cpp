/*
 * Times one pass of the main window's calculation on fixed inputs. SteelHinge answers the window's
 * getters with constants, theHinge copies them through GetDimensionsAndMaterial, and
 * ResultFormatting turns each shown result into display text.
 */
#include "model/HingeInputs.h"
#include "model/ResultFormatting.h"
#include "model/theHinge.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The reference hinge of 7 mm, steel, as the window's getters give it.
class SteelHinge : public HingeInputs
{
public:
    // The lengths are written in metres, so 0.007 is the 7 mm.
    double UserInputD1() override { return 0.007; }
    double UserInputD2() override { return 0.007; }
    double UserInputDZ() override { return 0.00025; }
    double UserInputH() override { return 0.0005; }
    double UserInputL() override { return 0.03; }
    double UserInputT() override { return 0.02; }
    double UserInputEmod() override { return 2.1e11; }
    double UserInputYieldStress() override { return 2.5e8; }
};

} // namespace

// One calculation as the main window runs it: copy the inputs, read every
// result, and format the ten that are shown.
static void BM_HingeCalculationAndDisplay(benchmark::State &state)
{
    using ResultFormatting::Kind;
    // The inputs, the hinge and the unit texts are made once, outside the timed loop, so only the
    // calculation and the formatting are measured.
    SteelHinge window;
    theHinge hinge;
    const QString linear = QStringLiteral("N/m");
    const QString rotational = QStringLiteral("Nm/rad");
    const QString newton = QStringLiteral("N");
    const QString megapascal = QStringLiteral("MPa");
    const QString milliradian = QStringLiteral("mrad");
    for (auto _ : state) {
        // Copying the inputs on every pass keeps the reading of all eight getters in the timed
        // work, as the window repeats it for each calculation.
        hinge.GetDimensionsAndMaterial(&window);
        // Results that are read but not shown go through DoNotOptimize so that the compiler cannot
        // drop their computation.
        benchmark::DoNotOptimize(hinge.HD1D2());
        benchmark::DoNotOptimize(hinge.dZL());
        const std::array<ResultFormatting::Formatted, 10> texts = {
            ResultFormatting::display(Kind::Stiffness, hinge.Cx(), linear, true),
            ResultFormatting::display(Kind::Stiffness, hinge.Cy(), linear, true),
            ResultFormatting::display(Kind::Stiffness, hinge.Cz(), linear, true),
            ResultFormatting::display(Kind::Stiffness, hinge.Cs(), linear, true),
            ResultFormatting::display(Kind::Stiffness, hinge.Cxx(), rotational, true),
            ResultFormatting::display(Kind::Stiffness, hinge.Cyy(), rotational, true),
            ResultFormatting::display(Kind::Stiffness, hinge.Czz(), rotational, true),
            ResultFormatting::display(Kind::Force, hinge.Force(), newton, true),
            ResultFormatting::display(Kind::Stress, hinge.Stress(), megapascal, true),
            ResultFormatting::display(Kind::Rotation, hinge.Angle(), milliradian, true),
        };
        // The ten texts are kept as a whole for the same reason.
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_HingeCalculationAndDisplay);
