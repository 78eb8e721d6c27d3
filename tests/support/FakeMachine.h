#pragma once

#include "platform/Machine.h"

#include <QList>
#include <QStringList>

#include <functional>

// A machine of fixed, settable facts for tests. Constructing one puts it in
// use (Machine::current() answers from it); destroying it brings back the
// machine that was in use before. Opened URLs and logged texts are recorded
// instead of reaching the desktop or the system log.
//
//     FakeMachine machine;
//     machine.dark = true;
//     ... code under test ...
//     QCOMPARE(machine.openedUrls.size(), 1);
class FakeMachine : public Machine
{
public:
    FakeMachine()
        : m_previous(&Machine::current())
    {
        Machine::install(this);
    }
    ~FakeMachine() override { Machine::install(m_previous); }

    QDateTime time = QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0));
    QSize screen = QSize(1920, 1080);
    // Every display; empty stands for one display of the size screen at 0, 0.
    QList<QRect> screens;
    // The available part of every display; empty stands for the whole of
    // each display (screenGeometries()).
    QList<QRect> availableAreas;
    QString folder = QStringLiteral("/opt/arvelo");
    QString documents = QStringLiteral("/home/arvelo/Documents");
    // No catalogues of Qt unless a test names a folder of them.
    QString qtTranslations;
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    bool dark = false;
    QString os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    // What openUrl answers when no hook is set.
    bool openUrlResult = true;

    // Optional hooks, run before the call is recorded; a hook may throw to
    // make the call fail. openUrlHook's answer replaces openUrlResult.
    std::function<bool(const QUrl &)> openUrlHook;
    std::function<void(const QString &)> logErrorHook;

    QList<QUrl> openedUrls;
    QStringList loggedErrors;

    QDateTime now() const override { return time; }
    QSize screenSize() const override { return screen; }
    QList<QRect> screenGeometries() const override
    {
        return screens.isEmpty() ? QList<QRect>{QRect(QPoint(0, 0), screen)} : screens;
    }
    QList<QRect> availableGeometries() const override
    {
        return availableAreas.isEmpty() ? screenGeometries() : availableAreas;
    }
    QString executableFolder() const override { return folder; }
    QString documentsFolder() const override { return documents; }
    QString qtTranslationsFolder() const override { return qtTranslations; }
    QLocale systemLocale() const override { return locale; }
    bool darkMode() const override { return dark; }
    QString osVersion() const override { return os; }

    bool openUrl(const QUrl &url) override
    {
        const bool result = openUrlHook ? openUrlHook(url) : openUrlResult;
        openedUrls.append(url);
        return result;
    }

    void logError(const QString &text) override
    {
        if (logErrorHook)
            logErrorHook(text);
        loggedErrors.append(text);
    }

private:
    Machine *m_previous;
};
