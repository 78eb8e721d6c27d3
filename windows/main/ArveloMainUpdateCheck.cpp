#include "windows/main/ArveloMain.h"

#include "app/App.h"
#include "app/LinkOpener.h"
#include "app/MySettings.h"
#include "app/ReleaseFile.h"
#include "app/UpdateCheck.h"
#include "platform/Exceptions.h"
#include "platform/Machine.h"
#include "platform/UrlConnection.h"

#include <QUrl>

// The update check: the request on the window's connection, the scheduled
// check, the evaluation of the reply and the download page. What is due and
// what a reply means is decided in UpdateCheck; here it meets the
// connection, the settings and the message box.

// Only a reply of success for the release file is evaluated; an error page
// is passed over as a failed request would be.
void ArveloMain::myURLConnection_ContentReceived(UrlConnection *, const QString &url, qint64 httpStatus,
                                                 const QString &content)
{
    if (url != ReleaseFile::url() || !UpdateCheck::isSuccessStatus(httpStatus))
        return;
    EvaluateContent(content);
}

void ArveloMain::CheckVersion()
{
    myURLConnection()->send(QStringLiteral("GET"), ReleaseFile::url(), ReleaseFile::timeout());
    // Whatever the outcome, the next scheduled request waits a full period.
    requireObject(AllPrefs, "CheckVersion: settings")->LastCheckForUpdate = MySettings::Today();
}

// A body that is no version text (a proxy's or a portal's page) brings
// nothing, as a failed request would.
void ArveloMain::EvaluateContent(const QString &content)
{
    const QString language = Language;
    MyMessageBox &box = *requireObject(MsgBox.get(), "EvaluateContent: message box");
    switch (UpdateCheck::evaluateBody(content, App::sVersion())) {
    case UpdateCheck::Reply::Ignored:
        return;
    case UpdateCheck::Reply::Latest:
        if (ManualCheckNow)
            box.ShowMsg(kYouHaveTheLatestVersion(language) + App::sVersion(), QStringLiteral("NoteIcon"),
                        QStringLiteral("OK"));
        return;
    case UpdateCheck::Reply::Other:
        if (box.ShowMsg(kNewVersionGoToTheDownloadPage(language), QStringLiteral("NoteIcon"), QStringLiteral("OK"),
                        true, QString())
            == QLatin1String("Yes"))
            LinkOpener::open(QUrl(DownloadPage()));
        return;
    }
}

// A day of the last request that is missing or no date counts as today, and
// today is kept: the next settings file written has a sound one.
void ArveloMain::ScheduledCheck4Update()
{
    MySettings &settings = *requireObject(AllPrefs, "ScheduledCheck4Update: settings");
    const std::optional<qint64> days = UpdateCheck::daysSince(settings.LastCheckForUpdate, Machine::current().now());
    if (!days) {
        settings.LastCheckForUpdate = MySettings::Today();
        return;
    }
    if (UpdateCheck::isDue(days, settings.UpdateCheckPeriod)) {
        ManualCheckNow = false;
        CheckVersion();
    }
}

QString ArveloMain::DownloadPage() const
{
    return UpdateCheck::downloadPage(Language);
}
