#pragma once

#include "app/HingeInputTable.h"
#include "app/MySettings.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <cstddef>

// The eight input values and the material row as the settings object holds
// them, with its JSON object, to be put back when the window cannot take
// the fields' values (closing, saving a hinge).
struct HeldInput
{
    explicit HeldInput(const MySettings &settings)
        : data(settings.Data)
        , selectedMaterial(settings.SelectedMaterial)
    {
        for (const HingeInputTable::Entry &input : HingeInputTable::all())
            texts.at(static_cast<std::size_t>(input.input)) = settings.*input.setting;
    }

    void restore(MySettings &settings) const
    {
        settings.Data = data;
        for (const HingeInputTable::Entry &input : HingeInputTable::all())
            settings.*input.setting = texts.at(static_cast<std::size_t>(input.input));
        settings.SelectedMaterial = selectedMaterial;
    }

    QJsonObject data;
    std::array<QString, HingeInputTable::kCount> texts;
    qint64 selectedMaterial;
};
