#include "windows/main/ArveloMain.h"

// The update check: the request on the window's connection, the scheduled
// check, the evaluation of the reply and the download page.

void ArveloMain::myURLConnection_ContentReceived(UrlConnection *, const QString &, qint64, const QString &)
{
}

void ArveloMain::CheckVersion()
{
}

void ArveloMain::EvaluateContent(const QString &)
{
}

void ArveloMain::ScheduledCheck4Update()
{
}

QString ArveloMain::DownloadPage() const
{
    return QString();
}
