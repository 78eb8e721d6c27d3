#pragma once

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "support/FileBytes.h"
#include "windows/main/ArveloMain.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// The settings file of the test's own home folder, and a main window opened
// from it as the program opens its own.
namespace OpenedMainWindow {

inline QString settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Arvelo/Arvelo.ini"));
}

using FileBytes::bytesOf;
using FileBytes::putBytes;

inline void putSettings(const QJsonObject &settings)
{
    putBytes(settingsPath(), QJsonDocument(settings).toJson());
}

// Empty when the file is missing or holds no JSON object.
inline QJsonObject storedSettings()
{
    return QJsonDocument::fromJson(bytesOf(settingsPath())).object();
}

// A settings file of a later start, English and SI, saving at exit on, the
// last update check on the fake machine's day (2024-03-15) and monthly.
inline QJsonObject laterStart()
{
    return QJsonObject{
        {QStringLiteral("Language"), QStringLiteral("en")},
        {QStringLiteral("FirstStart"), false},
        {QStringLiteral("SettingsSaveAtExit"), true},
        {QStringLiteral("Metric"), true},
        {QStringLiteral("LastCheckForUpdate"), QStringLiteral("2024-03-15")},
        {QStringLiteral("UpdateCheckPeriod"), 30},
        {QStringLiteral("D1"), 7},
        {QStringLiteral("D2"), 6},
        {QStringLiteral("Height"), 0.5},
        {QStringLiteral("Length"), 30},
        {QStringLiteral("Thickness"), 20},
        {QStringLiteral("dZ"), 0.25},
        {QStringLiteral("Emod"), 210},
        {QStringLiteral("MaxStress"), 315},
        {QStringLiteral("SelectedMaterial"), -1},
        {QStringLiteral("WindowLeft"), 300},
        {QStringLiteral("WindowTop"), 200},
    };
}

// Builds a window and opens it; the application object holds its menu
// bar, as after start-up.
inline std::unique_ptr<ArveloMain> open()
{
    auto window = std::make_unique<ArveloMain>();
    App::instance()->setMenuBar(qobject_cast<MainMenuBar *>(window->menuBar()));
    window->Event_Opening();
    return window;
}

} // namespace OpenedMainWindow
