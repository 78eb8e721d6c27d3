#include "windows/main/ArveloMain.h"

#include "platform/Exceptions.h"

// The update check: the window's connection to the update server, the
// request, the scheduled check and the evaluation of the reply.
//
// The connection class is not in this build yet: no connection is made, so
// the window holds 69 controls and myURLConnection() raises
// NilObjectException. Once it is, makeUpdateCheckConnection() makes it and
// bindUpdateCheckConnection() binds its content to
// myURLConnection_ContentReceived inside Globals::guard(location).

QObject *ArveloMain::makeUpdateCheckConnection()
{
    return nullptr;
}

void ArveloMain::bindUpdateCheckConnection(QObject *, const QString &)
{
}

UrlConnection *ArveloMain::myURLConnection() const
{
    throw NilObjectException(QStringLiteral("No control myURLConnection in the window"));
}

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
