#pragma once

#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QPointer>
#include <QString>

#include <initializer_list>

class MainMenuBar;

// The one application object of the process. It carries the program's
// version data and the texts made of it: sVersion ("2.2.0 ", with its
// trailing blank) for the About box and the update check, LatestVersion
// ("Arvelo - 2.2.0 ") for the main window's title, the document footer and
// the mail subject.
//
// It also stands guard over every event: an exception that escapes an event
// handler is reported (Globals::HandleException) and the program goes on.
class App : public QApplication
{
    Q_OBJECT

public:
    enum Stage { Development = 0, Alpha = 1, Beta = 2, Final = 3 };

    struct VersionData
    {
        int majorVersion = 0;
        int minorVersion = 0;
        int bugVersion = 0;
        int nonReleaseVersion = 0;
        Stage stage = Development;
        QString longVersion;  // never read by the program
        QString shortVersion; // stands after the blank of sVersion
        QString packageInfo;
    };

    // Registers itself as the application object, with the version data of
    // this release.
    App(int &argc, char **argv);
    ~App() override;

    // The application object, or nullptr while none is registered or the
    // registered one is not an App.
    static App *instance();

    // The version data of this release: 2.2.0, final.
    static VersionData releaseVersion();
    const VersionData &versionData() const { return m_version; }
    void setVersionData(const VersionData &version) { m_version = version; }

    // Major, minor and bug version joined by points, a blank, then the short
    // version, all read from the registered application object. Throws
    // NilObjectException when there is none.
    static QString sVersion();
    // "Arvelo - " followed by sVersion(); throws as sVersion does.
    static QString LatestVersion();
    // The moment the program was built, in the local time zone.
    static QDateTime BuildDateTime();

    // Reports an exception that escapes the receiver's handling of the event
    // as "<receiver class>.<event type>", position 0, and answers that the
    // event was not handled. A last resort only: QtGui and QtWidgets are
    // built without unwind cleanups, so an exception that crosses their
    // frames (a button's clicked(), a menu action) leaks what they hold and
    // may leave their state half-changed. Handlers catch their own errors
    // (Globals::guard); this catches what they miss.
    bool notify(QObject *receiver, QEvent *event) override;

    // The icon a window offers the window manager: the application icon
    // (its files read when a size is first asked for) up to 48 x 48. Under
    // X11 a window hands over every size its icon has when it is first
    // shown, each decoded for it; desktops take larger sizes from the themed
    // icon that arvelo.desktop names.
    static QIcon frameIcon();

    // The application's menu bar: the same bar the main window shows, so
    // items found through it are the items the user sees. Null until
    // start-up sets it, or once its window has destroyed it.
    MainMenuBar *menuBar() const;
    void setMenuBar(MainMenuBar *bar);

private:
    static QIcon iconOfSizes(std::initializer_list<int> sizes);

    VersionData m_version;
    QPointer<MainMenuBar> m_menuBar;
};
