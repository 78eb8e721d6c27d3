#include "support/TestGuards.h"

#include "app/Globals.h"
#include "app/MyMessageBox.h"
#include "app/ReleaseFile.h"
#include "platform/CautionHook.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHook.h"
#include "platform/Machine.h"
#include "platform/ModalWindows.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedWindows.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

constexpr int kWatchdogIntervalMs = 100;

QString describeForFailure(const QString &className, const QString &title, const QString &text = QString())
{
    QString description = className;
    if (!title.isEmpty())
        description += QStringLiteral(" \"%1\"").arg(title);
    if (!text.isEmpty())
        description += QStringLiteral(": %1").arg(text);
    return description;
}

QString describeForFailure(const ShownDialog &shown)
{
    return describeForFailure(shown.className, shown.title, shown.text);
}

// A modal widget outside the seam would wait for a user who never comes:
// record the failure and close it, so the test goes on.
int realModalWindowsAllowed = 0;

void closeStrayModalWidget()
{
    if (realModalWindowsAllowed > 0 || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QWidget *widget = QApplication::activeModalWidget();
    if (!widget)
        return;
    QString description = QString::fromLatin1(widget->metaObject()->className());
    if (auto *dialog = qobject_cast<QDialog *>(widget))
        description = describeForFailure(ScriptedDialogs::describe(*dialog));
    const QByteArray message =
        QStringLiteral("A modal window was shown outside Dialogs::exec and ModalWindows::run: %1")
            .arg(description)
            .toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    if (auto *dialog = qobject_cast<QDialog *>(widget))
        dialog->reject();
    else
        widget->close();
    widget->hide();
}

// The real machine's facts, without its actions: a test that has not put a
// FakeMachine in place neither opens a browser nor writes the system log.
class GuardMachine : public Machine
{
public:
    bool openUrl(const QUrl &url) override
    {
        const QByteArray message =
            QStringLiteral("A URL was opened outside a FakeMachine: %1").arg(url.toString()).toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        return false;
    }

    void logError(const QString &text) override
    {
        std::fputs(qPrintable(QStringLiteral("System log: ") + text + QLatin1Char('\n')), stderr);
    }
};

void installGuards()
{
    static GuardMachine machine;
    Machine::install(&machine);
    TestGuards::installStrictDialogs();
    TestGuards::installStrictWindows();
    // Errors that core code catches reach the same report, and its cautions
    // the same box, as in the program.
    ErrorHook::install([](const std::exception_ptr &error, const QString &location, qint64 position) {
        return Globals::HandleException(error, location, position);
    });
    CautionHook::install(&MyMessageBox::caution);
    // A window that opens may find an update check due: it asks a port
    // that refuses, never the maker's server.
    ReleaseFile::setUrl(
        QStringLiteral("http://127.0.0.1:%1/Releases/ReleaseArvelo.txt").arg(refusingLoopbackPort()));
    auto *watchdog = new QTimer(QCoreApplication::instance());
    QObject::connect(watchdog, &QTimer::timeout, closeStrayModalWidget);
    watchdog->start(kWatchdogIntervalMs);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installGuards)

namespace TestGuards {

void installStrictDialogs()
{
    Dialogs::setRunner(failUnexpectedDialog);
}

int failUnexpectedDialog(QDialog &dialog)
{
    const QByteArray message =
        QStringLiteral("Unexpected dialog: %1").arg(describeForFailure(ScriptedDialogs::describe(dialog))).toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    dialog.reject();
    return QDialog::Rejected;
}

AllowRealModalWindows::AllowRealModalWindows()
{
    ++realModalWindowsAllowed;
}

AllowRealModalWindows::~AllowRealModalWindows()
{
    --realModalWindowsAllowed;
}

void installStrictWindows()
{
    ModalWindows::setRunner(failUnexpectedWindow);
}

void failUnexpectedWindow(QWidget &window)
{
    const ShownWindow shown = ScriptedWindows::describe(window);
    const QByteArray message =
        QStringLiteral("Unexpected modal window: %1").arg(describeForFailure(shown.className, shown.title)).toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    window.close();
}

} // namespace TestGuards
