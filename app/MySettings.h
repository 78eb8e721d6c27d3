#pragma once

#include <QJsonObject>
#include <QString>

// The settings store: one object for the process (getInstance). Initialize
// chooses the settings folder, reads "Arvelo.ini" (a JSON object, whatever
// the extension says) into Data and copies each setting into its property;
// the windows read and change the properties, and UpdateSettings copies
// them back into Data before the file is written:
//
//     settings.UpdateSettings();
//     files.SaveFile(settings.formattedText(), MySettings::kFileName);
//
// The settings folder is "Data" beside the executable when it holds an item
// "Portable.dat" (portable mode; the path then ends with "/", and writes
// stay inside it: PortableWrites), else "Arvelo" in the per-user data folder
// (~/.local/share/Arvelo), made with any missing parents. Keys the file
// holds beyond the program's own stay in Data and are written back
// unchanged.
class MySettings
{
public:
    static MySettings &getInstance();

    // The settings file in the settings folder.
    static inline const QString kFileName = QStringLiteral("Arvelo.ini");

    MySettings(const MySettings &) = delete;
    MySettings &operator=(const MySettings &) = delete;

    // Chooses the settings folder (into RWfiles::sFilePath; a failure there
    // is reported and leaves it empty), reads the settings file into Data and
    // fills every property from it; a key that is missing, or not of its
    // type, gives the property its missing value, as does an input number
    // that no field could hold by typing (one below zero). A missing, empty
    // or blank file is an empty object. A file that is not a JSON object
    // raises JSONException with Data and the properties as they were.
    // Nothing else is caught.
    void Initialize();
    // Copies the properties into Data. An input text (D1 ... MaxStress) is
    // read with the current locale, without group separators, or else as a
    // number with a decimal point, as the file gives it; a text that is
    // neither raises InvalidArgumentException at its key, the keys set before
    // it keeping their new values.
    void UpdateSettings();
    // As UpdateSettings, for a file that must be written whole whatever the
    // properties hold: an input text that is not a number leaves its key as
    // Data has it (0 when Data has no number there). Raises nothing.
    void UpdateSettingsKeepingInput();

    // Whether the text loads as settings: blank, or a JSON object.
    static bool IsSettingsText(const QString &text);
    // Today as the settings store a day, year-month-day.
    static QString Today();
    // Where the main window opens when the file does not say: centred on
    // the first display, each 10 when that is not positive.
    static qint64 DefaultWindowLeft();
    static qint64 DefaultWindowTop();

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
    // The folder that holds the executable, as Machine::executableFolder()
    // gives it (no final "/"); set while the settings folder is chosen.
    static QString AppPath;
    bool CHMviewerPresent = false;
    QString LastCheckForUpdate;
    qint64 UpdateCheckPeriod = 7;

private:
    MySettings() = default;

    // The settings folder; empty when it could not be chosen (reported).
    QString IniFileLocation();
    // Half the first display's width and height.
    static qint64 WindowCenterHorz();
    static qint64 WindowCenterVert();

    void SetGeneral();
    void SetDimensions();
    void SetMaterialProperties();
    void SetwindowPosition();
    void updateData(bool keepUnreadableInput);
};
