#pragma once

#include <QJsonObject>
#include <QString>

// The settings store: one object for the process (getInstance). Initialize
// chooses the settings folder, reads "Arvelo.ini" (a JSON object, whatever
// the extension says) into Data and copies each setting into its property;
// the windows read and change the properties, and UpdateSettings copies
// them back into Data before the file is written.
class MySettings
{
public:
    static MySettings &getInstance();

    MySettings(const MySettings &) = delete;
    MySettings &operator=(const MySettings &) = delete;

    // Chooses the settings folder (into RWfiles::sFilePath), reads the
    // settings file and fills the properties. Errors pass to the caller.
    void Initialize();
    // Copies the properties into Data, in the file's key order. Errors pass
    // to the caller.
    void UpdateSettings();

    // Data as formatted (indented) JSON text, as the file is written.
    QString formattedText() const;

    QJsonObject Data;

    QString Language = QStringLiteral("en");
    bool FirstStart = true;
    bool SettingsSaveAtExit = true;
    bool Metric = true;
    QString D1 = QStringLiteral("7");
    QString D2 = QStringLiteral("7");
    QString Height = QStringLiteral("0.5");
    QString Length = QStringLiteral("30");
    QString Thickness = QStringLiteral("20");
    QString dZ = QStringLiteral("0.25");
    QString Emod = QStringLiteral("200");
    QString MaxStress = QStringLiteral("1360");
    qint64 SelectedMaterial = 1;
    qint64 WindowLeft = 100;
    qint64 WindowTop = 100;
    // The folder that holds the executable; set while the settings folder is
    // chosen.
    static QString AppPath;
    bool CHMviewerPresent = false;
    QString LastCheckForUpdate;
    qint64 UpdateCheckPeriod = 7;

private:
    MySettings() = default;
};
