/*
 * Show picks the help file and the report location by language; ShowHelpFile checks HtmlPath and
 * joins the file name to it; ShowHelpWindows hands that file, or the folder's index.html when the
 * file is missing, to the desktop as a file URL.
 */
#include "app/ShowHelp.h"

#include "app/MySettings.h"
#include "platform/ErrorHook.h"
#include "platform/Exceptions.h"
#include "platform/Machine.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

void openFile(const QString &path)
{
    // A false answer from the desktop becomes an IOException, which ShowHelpFile reports at
    // position 30.
    if (!Machine::current().openUrl(QUrl::fromLocalFile(path)))
        throw IOException(QStringLiteral("Nothing opened \"%1\"").arg(path));
}

} // namespace

ShowHelp::ShowHelp()
    : AllPrefs(&MySettings::getInstance())
{
}

void ShowHelp::Show()
{
    if (AllPrefs->Language == QLatin1String("nl"))
        ShowHelpDutch();
    else
        ShowHelpEnglish();
}

void ShowHelp::ShowHelpEnglish()
{
    ShowHelpFile(QStringLiteral("English.chm"), QStringLiteral("ShowHelp.ShowHelpEnglish"));
}

void ShowHelp::ShowHelpDutch()
{
    ShowHelpFile(QStringLiteral("Nederlands.chm"), QStringLiteral("ShowHelp.ShowHelpDutch"));
}

void ShowHelp::ShowHelpFile(const QString &fileName, const QString &location)
{
    qint64 position = 0;
    try {
        // An empty folder would be taken for the working directory.
        if (HtmlPath.isEmpty())
            throw IOException(QStringLiteral("The help folder is not set."));
        // A path holding a NUL character cannot name a file.
        if (HtmlPath.contains(QChar(0)))
            throw InvalidArgumentException(QStringLiteral("The help folder is no path."));
        // QDir supplies the separator: HtmlPath "/help/EN/" and "English.chm" give
        // "/help/EN/English.chm".
        HelpPathFileCHM = QDir(HtmlPath).filePath(fileName);
        position = 30;
        ShowHelpWindows();
    } catch (...) {
        ErrorHook::reportOrRethrow(location, position);
    }
}

void ShowHelp::ShowHelpWindows()
{
    if (QFileInfo(HelpPathFileCHM).isFile())
        openFile(HelpPathFileCHM);
    else
        openFile(HtmlPath + QStringLiteral("index.html"));
}
