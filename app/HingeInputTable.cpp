/*
 * Holds the one table of the eight hinge inputs and hands it out whole or by input. Lookup by
 * input indexes the array with the enum's value, which holds only because a compile-time check
 * proves every row sits at its own input's index; reordering the rows or the enum without the
 * other stops the build instead of mixing the inputs up.
 */
#include "app/HingeInputTable.h"

namespace {

using Input = HingeInputTable::Input;
using Unit = HingeInputTable::UnitKind;
using Entry = HingeInputTable::Entry;

// In the order of Input, which is the order the settings store them: when
// one value cannot be stored, those before it already are.
constexpr std::array<Entry, HingeInputTable::kCount> kEntries{{
    {Input::D1, QLatin1String("D1"), &MySettings::D1, Unit::Dimension, QLatin1String("D1"), 7, 275},
    {Input::D2, QLatin1String("D2"), &MySettings::D2, Unit::Dimension, QLatin1String("D2"), 7, 275},
    {Input::Height, QLatin1String("Height"), &MySettings::Height, Unit::Dimension, QLatin1String("H"), 0.5, 20},
    {Input::Length, QLatin1String("Length"), &MySettings::Length, Unit::Dimension, QLatin1String("L"), 30, 1200},
    {Input::Thickness, QLatin1String("Thickness"), &MySettings::Thickness, Unit::Dimension, QLatin1String("T"), 20,
     900},
    {Input::dZ, QLatin1String("dZ"), &MySettings::dZ, Unit::Dimension, QLatin1String("dZ"), 0.25, 10},
    {Input::Emod, QLatin1String("Emod"), &MySettings::Emod, Unit::YoungsModulus, QLatin1String("Emod"), 210, 30400},
    {Input::MaxStress, QLatin1String("MaxStress"), &MySettings::MaxStress, Unit::Stress, QLatin1String("MaxStress"),
     315, 43500},
}};

// Walks the rows and fails at the first whose input's enum value differs from its index; being
// constexpr, it runs while compiling in the static_assert below.
constexpr bool inInputOrder()
{
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (static_cast<std::size_t>(kEntries[i].input) != i)
            return false;
    }
    return true;
}
static_assert(inInputOrder(), "an input is its own row");

} // namespace

std::span<const Entry, HingeInputTable::kCount> HingeInputTable::all()
{
    // The array becomes a fixed-extent span over the table itself, so callers read the rows in
    // place for the life of the process.
    return kEntries;
}

const Entry &HingeInputTable::entry(Input input)
{
    // Expects one of the eight enumerators: the index is the enum value, D1 at 0 through MaxStress
    // at 7.
    return kEntries[static_cast<std::size_t>(input)];
}
