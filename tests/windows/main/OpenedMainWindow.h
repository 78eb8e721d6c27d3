#pragma once

#include "app/App.h"
#include "app/MainMenuBar.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// The main window as the program opens it, in the test's own home folder:
// settings file, materials list and all.

inline QString settingsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Arvelo"));
}

inline QString settingsPath(const QString &name = QStringLiteral("Arvelo.ini"))
{
    return QDir(settingsFolder()).filePath(name);
}

inline void putBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline void putSettings(const QJsonObject &settings)
{
    putBytes(settingsPath(), QJsonDocument(settings).toJson());
}

// Settings of a later start: English, the unit system given, saving at exit
// off, nothing typed yet.
inline QJsonObject laterStart(bool metric)
{
    return QJsonObject{{QStringLiteral("Language"), QStringLiteral("en")},
                       {QStringLiteral("FirstStart"), false},
                       {QStringLiteral("SettingsSaveAtExit"), false},
                       {QStringLiteral("Metric"), metric},
                       {QStringLiteral("UpdateCheckPeriod"), 99999}};
}

// Builds a window of the class given and opens it as the program does; the
// application object holds its menu bar, as after start-up.
template <typename Window>
std::unique_ptr<Window> openWindow()
{
    auto window = std::make_unique<Window>();
    App::instance()->setMenuBar(qobject_cast<MainMenuBar *>(window->menuBar()));
    window->Event_Opening();
    return window;
}
