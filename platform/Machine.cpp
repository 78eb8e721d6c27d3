#include "platform/Machine.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>

#include <syslog.h>

namespace {

Machine *replacementMachine = nullptr;

// One rectangle of every display, none without a GUI.
QList<QRect> ofEveryScreen(QRect (QScreen::*rectangle)() const)
{
    QList<QRect> rectangles;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return rectangles;
    for (const QScreen *screen : QGuiApplication::screens())
        rectangles.append((screen->*rectangle)());
    return rectangles;
}

} // namespace

Machine::~Machine() = default;

QDateTime Machine::now() const
{
    return QDateTime::currentDateTime();
}

QSize Machine::screenSize() const
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

QList<QRect> Machine::screenGeometries() const
{
    return ofEveryScreen(&QScreen::geometry);
}

QList<QRect> Machine::availableGeometries() const
{
    return ofEveryScreen(&QScreen::availableGeometry);
}

QString Machine::executableFolder() const
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists Qt cannot tell; the kernel can.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString Machine::documentsFolder() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString Machine::qtTranslationsFolder() const
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QLocale Machine::systemLocale() const
{
    return QLocale::system();
}

bool Machine::darkMode() const
{
    // Qt 6.4 cannot be asked for the colour scheme; the platform theme hands
    // the desktop's palette to the application, whose window colour then
    // tells dark from light.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool Machine::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void Machine::logError(const QString &text)
{
    // openlog keeps the ident pointer, so it lives as long as the log is open.
    static const char ident[] = "Arvelo";
    const QByteArray message = text.toUtf8();
    openlog(ident, LOG_PID, LOG_USER);
    syslog(LOG_ERR, "%s", message.constData());
    closelog();
}

QString Machine::osVersion() const
{
    return QSysInfo::prettyProductName();
}

Machine &Machine::current()
{
    static Machine real;
    return replacementMachine ? *replacementMachine : real;
}

void Machine::install(Machine *replacement)
{
    replacementMachine = replacement;
}
