#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

// Every fact the program asks of the machine it runs on, behind one object
// that tests replace (see tests/support/FakeMachine.h). Code never asks Qt or
// the system for these directly: it calls Machine::current().
//
// The real machine answers from Qt and the system; each answer is read anew
// on every call. All calls come from the GUI thread.
class Machine
{
public:
    Machine() = default;
    Machine(const Machine &) = delete;
    Machine &operator=(const Machine &) = delete;
    virtual ~Machine();

    // The local date and time.
    virtual QDateTime now() const;
    // The size of the first (primary) display in device-independent pixels;
    // an empty size when there is no display.
    virtual QSize screenSize() const;
    // The place of every display on the virtual desktop, in device-
    // independent pixels, the main (primary) display first; empty when
    // there is no display.
    virtual QList<QRect> screenGeometries() const;
    // The part of every display that windows may take (without the
    // desktop's panels and docks), in the order of screenGeometries().
    virtual QList<QRect> availableGeometries() const;
    // The folder that holds the running executable, without a trailing slash.
    virtual QString executableFolder() const;
    // The user's documents folder, where the file dialogs start; the home
    // folder where the system names none that exists.
    virtual QString documentsFolder() const;
    // The folder of Qt's own translation catalogues (qtbase_<code>.qm) as
    // Qt was installed with it; empty when Qt names none.
    virtual QString qtTranslationsFolder() const;
    // The user's locale as the system gives it.
    virtual QLocale systemLocale() const;
    // Whether the desktop shows a dark appearance.
    virtual bool darkMode() const;
    // Hands a web address or mail link to the desktop's handler for it;
    // false when no handler took it.
    virtual bool openUrl(const QUrl &url);
    // Writes a text to the system log at error level, under the name "Arvelo".
    virtual void logError(const QString &text);
    // The operating system's name and version, as the system gives them.
    virtual QString osVersion() const;

    // The machine in use: the installed replacement, or the real one.
    static Machine &current();
    // Puts a replacement in use; nullptr brings back the real machine. The
    // replacement is not owned and must outlive its use.
    static void install(Machine *replacement);
};
