#pragma once

#include "app/MySettings.h"

#include <QJsonObject>
#include <QStringList>

// The eight input values and the material row as the settings object holds
// them, with its JSON object, to be put back when the window cannot take
// the fields' values (closing, saving a hinge).
struct HeldInput
{
    explicit HeldInput(const MySettings &settings)
        : data(settings.Data)
        , texts{settings.D1, settings.D2, settings.Height, settings.Length,
                settings.Thickness, settings.dZ, settings.Emod, settings.MaxStress}
        , selectedMaterial(settings.SelectedMaterial)
    {
    }

    void restore(MySettings &settings) const
    {
        settings.Data = data;
        settings.D1 = texts.at(0);
        settings.D2 = texts.at(1);
        settings.Height = texts.at(2);
        settings.Length = texts.at(3);
        settings.Thickness = texts.at(4);
        settings.dZ = texts.at(5);
        settings.Emod = texts.at(6);
        settings.MaxStress = texts.at(7);
        settings.SelectedMaterial = selectedMaterial;
    }

    QJsonObject data;
    QStringList texts;
    qint64 selectedMaterial;
};

