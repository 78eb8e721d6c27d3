#pragma once

#include "app/MySettings.h"

#include <QLatin1String>
#include <QString>

#include <array>
#include <cstddef>
#include <span>

// The eight inputs of a hinge, each said once: the key the settings store it
// under, the settings property that holds it, the kind of unit it is typed
// in, and its value in either example hinge. The windows join each entry to
// their own field; an operation that must visit the inputs in an order of
// its own keeps that order as a list of inputs, not of fields.
class HingeInputTable
{
public:
    enum class Input { D1, D2, Height, Length, Thickness, dZ, Emod, MaxStress };

    enum class UnitKind { Dimension, YoungsModulus, Stress };

    struct Entry
    {
        Input input;
        QLatin1String settingsKey;
        QString MySettings::*setting;
        UnitKind unit;
        // The example's own name for the value ("H" for the height).
        QLatin1String exampleKey;
        double metricExample;   // mm, GPa, MPa
        double imperialExample; // mil, ksi, psi
    };

    static constexpr std::size_t kCount = 8;

    // Every entry, in the order the settings store them.
    static std::span<const Entry, kCount> all();
    static const Entry &entry(Input input);
};
