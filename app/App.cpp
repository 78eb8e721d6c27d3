/*
 * Sets up the process's application object. The constructor fixes the release version, registers
 * the icon resources and connects the error and caution hooks to this program's report and message
 * box. notify wraps every event dispatch, so an escaping exception is reported under the
 * receiver's class and the event's name instead of ending the event loop. Icons are lazy file
 * icons built from resource PNGs named by size. The version texts are read back from the
 * registered instance, so an App must be constructed before they are asked for.
 */
#include "app/App.h"

#include "app/BuildInfo.h"
#include "app/Globals.h"
#include "app/LazyFileIcon.h"
#include "app/MainMenuBar.h"
#include "app/MyMessageBox.h"
#include "platform/CautionHook.h"
#include "platform/ErrorHook.h"
#include "platform/Exceptions.h"

#include <QIcon>
#include <QMetaEnum>

// Resources of a static library must be registered by hand, and outside
// any namespace.
static void registerIconResources()
{
    Q_INIT_RESOURCE(appicon);
}

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_version(releaseVersion())
{
    registerIconResources();
    // Every error that reaches the hook becomes a full report; the report's answer, whether a
    // dialog was shown, is handed back to the hook.
    ErrorHook::install([](const std::exception_ptr &error, const QString &location, qint64 position) {
        return Globals::HandleException(error, location, position);
    });
    CautionHook::install(&MyMessageBox::caution);
    setApplicationName(QStringLiteral("Arvelo"));
    setApplicationVersion(QStringLiteral("%1.%2.%3")
                              .arg(m_version.majorVersion)
                              .arg(m_version.minorVersion)
                              .arg(m_version.bugVersion));
    // Lets the desktop match the windows to arvelo.desktop and its icon.
    setDesktopFileName(QStringLiteral("arvelo"));
    // The application icon reaches 256 pixels; frameIcon, which windows hand to the window
    // manager, stops at 48.
    setWindowIcon(iconOfSizes({16, 32, 48, 256}));
}

QIcon App::iconOfSizes(std::initializer_list<int> sizes)
{
    QList<LazyFileIcon::File> files;
    for (const int size : sizes)
        files.append({QSize(size, size), QStringLiteral(":/icons/arvelo-%1.png").arg(size)});
    return LazyFileIcon::make(files);
}

QIcon App::frameIcon()
{
    return iconOfSizes({16, 32, 48});
}

App::~App() = default;

App *App::instance()
{
    // Yields nullptr when no application object exists or when it is a plain QApplication.
    return qobject_cast<App *>(QCoreApplication::instance());
}

App::VersionData App::releaseVersion()
{
    VersionData version;
    version.majorVersion = ARVELO_VERSION_MAJOR;
    version.minorVersion = ARVELO_VERSION_MINOR;
    version.bugVersion = ARVELO_VERSION_PATCH;
    version.nonReleaseVersion = 0;
    version.stage = Final;
    version.longVersion = QStringLiteral("Arvelo, the flexure hinge calculator");
    version.packageInfo = QStringLiteral("Derurozed Uzudido Zoredi");
    return version;
}

QString App::sVersion()
{
    // shortVersion is never set by releaseVersion, so it stays empty and the text keeps its
    // trailing blank, as in "2.2.0 ".
    const VersionData &version = requireObject(instance(), "App")->versionData();
    return QString::number(version.majorVersion) + QLatin1Char('.') + QString::number(version.minorVersion)
        + QLatin1Char('.') + QString::number(version.bugVersion) + QLatin1Char(' ') + version.shortVersion;
}

QString App::LatestVersion()
{
    return QStringLiteral("Arvelo - ") + sVersion();
}

QDateTime App::BuildDateTime()
{
    // The build's moment is a compile-time count of seconds since the epoch, shown in the
    // machine's zone.
    return QDateTime::fromSecsSinceEpoch(ARVELO_BUILD_EPOCH_SECONDS, Qt::LocalTime);
}

namespace {

QString eventLocation(const char *className, QEvent::Type type)
{
    // valueToKey answers null for a type the enum does not name, such as a custom event number,
    // and the number is used instead, as in "<class>.1001".
    const char *typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(int(type));
    return QString::fromLatin1(className) + QLatin1Char('.')
        + (typeName ? QString::fromLatin1(typeName) : QString::number(int(type)));
}

} // namespace

bool App::notify(QObject *receiver, QEvent *event)
{
    // Taken before the handler runs, which may destroy the receiver.
    const char *className = receiver ? receiver->metaObject()->className() : "QObject";
    // A null event is reported as None.
    const QEvent::Type type = event ? event->type() : QEvent::None;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Nothing can take the exception further: the event loop would end
        // the program. When not even the report could be shown, it has gone
        // to stderr and the system log.
        Globals::HandleException(std::current_exception(), eventLocation(className, type), 0);
        // The exception is not rethrown; false tells the sender the event went unhandled.
        return false;
    }
}

MainMenuBar *App::menuBar() const
{
    return m_menuBar;
}

void App::setMenuBar(MainMenuBar *bar)
{
    m_menuBar = bar;
}
