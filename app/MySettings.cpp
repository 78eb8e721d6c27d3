#include "app/MySettings.h"

#include "app/HingeInputTable.h"
#include "app/PortableWrites.h"
#include "app/RWfiles.h"
#include "model/NumberKeyFilter.h"
#include "platform/ErrorHook.h"
#include "platform/Exceptions.h"
#include "platform/Machine.h"
#include "platform/NumberParse.h"
#include "platform/PathSeparator.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStandardPaths>

QString MySettings::AppPath;

namespace {

// Where the main window opens when the file does not say: centred on a
// window of 550 by 650, but never off the top left of the screen.
constexpr qint64 kHalfWindowWidth = 275;
constexpr qint64 kHalfWindowHeight = 325;
constexpr qint64 kNearestToCorner = 10;

qint64 positiveOrCorner(qint64 position)
{
    return position > 0 ? position : kNearestToCorner;
}

QJsonObject parseSettings(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QJsonObject();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw JSONException(QStringLiteral("The settings are not JSON: %1 at offset %2")
                                .arg(error.errorString())
                                .arg(error.offset));
    if (!document.isObject())
        throw JSONException(QStringLiteral("The settings are not a JSON object."));
    // Qt keeps a key's leading byte-order mark when it compares keys but drops
    // it when it gives the key back, so "\uFEFFD1" beside "D1" would be
    // written as a second "D1", and the next start would read the stray value.
    // Each key is said once, without leading marks; the later one wins.
    QJsonObject settings;
    const QJsonObject parsed = document.object();
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        QString key = it.key();
        while (key.startsWith(QChar(0xFEFF)))
            key.remove(0, 1);
        settings.insert(key, it.value());
    }
    return settings;
}

// An input value as the property holds it: the shortest plain decimal text
// (a point, no exponent) that gives the same number, which UpdateSettings
// reads back unchanged. A hand edit may have quoted the number; a text that
// is no number as a whole reads as missing, and so does a number that no
// field could hold by typing.
QString inputText(const QJsonValue &value)
{
    double number = 0;
    if (value.isDouble())
        number = value.toDouble();
    else if (!value.isString() || !NumberParse::tryReadPointNumber(value.toString(), number))
        return QStringLiteral("0");
    if (!NumberKeyFilter::isTypeableNumber(number))
        return QStringLiteral("0");
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

// An input text as the file stores it. The fields hold what the user typed,
// in the current locale, and an emptied field stands for 0; a value the
// file gave still has its point.
bool tryInputNumber(const QString &text, double &value)
{
    if (text.isEmpty()) {
        value = 0;
        return true;
    }
    return NumberParse::tryParseLocaleNumber(text, value) || NumberParse::tryReadPointNumber(text, value);
}

double inputNumber(const QString &text)
{
    double value = 0;
    if (!tryInputNumber(text, value))
        throw InvalidArgumentException(QStringLiteral("\"%1\" is not a number").arg(text));
    return value;
}

} // namespace

MySettings &MySettings::getInstance()
{
    static MySettings instance;
    return instance;
}

void MySettings::Initialize()
{
    RWfiles files;
    RWfiles::sFilePath = IniFileLocation();
    Data = parseSettings(files.ReadFile(kFileName));
    SetGeneral();
    SetDimensions();
    SetMaterialProperties();
    SetwindowPosition();
}

QString MySettings::IniFileLocation()
{
    qint64 position = 0;
    PortableWrites::setFolder(QString());
    try {
        AppPath = Machine::current().executableFolder();
        QString portable = AppPath;
        if (!portable.endsWith(Paths::kSlash))
            portable += Paths::kSlash;
        portable += QStringLiteral("Data") + Paths::kSlash;
        position = 10;
        const QDir portableFolder(portable);
        position = 15;
        const QFileInfo marker(portableFolder.filePath(QStringLiteral("Portable.dat")));
        position = 20;
        // Without an executable folder "/Data/" would be the root's.
        if (!AppPath.isEmpty() && marker.exists()) {
            position = 30;
            PortableWrites::setFolder(portable);
            return portable;
        }
        position = 40;
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (dataFolder.isEmpty())
            throw IOException(QStringLiteral("There is no per-user data folder."));
        const QString folder = QDir(dataFolder).filePath(QStringLiteral("Arvelo"));
        // A fresh account may not have the data folder itself yet.
        if (!QDir().mkpath(folder))
            throw IOException(QStringLiteral("Cannot create the folder \"%1\".").arg(folder));
        return QDir::toNativeSeparators(folder);
    } catch (...) {
        ErrorHook::reportOrRethrow(QStringLiteral("MySettings.IniFileLocation"), position);
        return QString();
    }
}

bool MySettings::IsSettingsText(const QString &text)
{
    try {
        parseSettings(text);
        return true;
    } catch (const JSONException &) {
        return false;
    }
}

QString MySettings::Today()
{
    return Machine::current().now().date().toString(QStringLiteral("yyyy-MM-dd"));
}

qint64 MySettings::DefaultWindowLeft()
{
    return positiveOrCorner(WindowCenterHorz() - kHalfWindowWidth);
}

qint64 MySettings::DefaultWindowTop()
{
    return positiveOrCorner(WindowCenterVert() - kHalfWindowHeight);
}

qint64 MySettings::WindowCenterHorz()
{
    return Machine::current().screenSize().width() / 2;
}

qint64 MySettings::WindowCenterVert()
{
    return Machine::current().screenSize().height() / 2;
}

void MySettings::SetGeneral()
{
    FirstStart = Data.value(QStringLiteral("FirstStart")).toBool(true);
    Metric = Data.value(QStringLiteral("Metric")).toBool(true);
    SettingsSaveAtExit = Data.value(QStringLiteral("SettingsSaveAtExit")).toBool(false);
    Language = Data.value(QStringLiteral("Language")).toString(QStringLiteral("en"));
    LastCheckForUpdate = Data.value(QStringLiteral("LastCheckForUpdate")).toString(Today());
    UpdateCheckPeriod = Data.value(QStringLiteral("UpdateCheckPeriod")).toInteger(30);
}

void MySettings::SetDimensions()
{
    for (const HingeInputTable::Entry &input : HingeInputTable::all()) {
        if (input.unit == HingeInputTable::UnitKind::Dimension)
            this->*input.setting = inputText(Data.value(input.settingsKey));
    }
}

void MySettings::SetMaterialProperties()
{
    for (const HingeInputTable::Entry &input : HingeInputTable::all()) {
        if (input.unit != HingeInputTable::UnitKind::Dimension)
            this->*input.setting = inputText(Data.value(input.settingsKey));
    }
    SelectedMaterial = Data.value(QStringLiteral("SelectedMaterial")).toInteger(-1);
}

void MySettings::SetwindowPosition()
{
    WindowLeft = Data.value(QStringLiteral("WindowLeft")).toInteger(DefaultWindowLeft());
    WindowTop = Data.value(QStringLiteral("WindowTop")).toInteger(DefaultWindowTop());
}

void MySettings::UpdateSettings()
{
    updateData(false);
}

void MySettings::UpdateSettingsKeepingInput()
{
    updateData(true);
}

void MySettings::updateData(bool keepUnreadableInput)
{
    const auto setInput = [&](const QString &key, const QString &text) {
        if (!keepUnreadableInput) {
            Data.insert(key, inputNumber(text));
            return;
        }
        double value = 0;
        if (tryInputNumber(text, value))
            Data.insert(key, value);
        else if (!Data.value(key).isDouble())
            Data.insert(key, 0);
    };
    Data.insert(QStringLiteral("Language"), Language);
    Data.insert(QStringLiteral("FirstStart"), FirstStart);
    Data.insert(QStringLiteral("SettingsSaveAtExit"), SettingsSaveAtExit);
    Data.insert(QStringLiteral("Metric"), Metric);
    Data.insert(QStringLiteral("LastCheckForUpdate"), LastCheckForUpdate);
    Data.insert(QStringLiteral("UpdateCheckPeriod"), UpdateCheckPeriod);
    for (const HingeInputTable::Entry &input : HingeInputTable::all())
        setInput(input.settingsKey, this->*input.setting);
    Data.insert(QStringLiteral("SelectedMaterial"), SelectedMaterial);
    Data.insert(QStringLiteral("WindowLeft"), WindowLeft);
    Data.insert(QStringLiteral("WindowTop"), WindowTop);
}

QString MySettings::formattedText() const
{
    return QString::fromUtf8(QJsonDocument(Data).toJson(QJsonDocument::Indented));
}
