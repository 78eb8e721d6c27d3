#pragma once

#include <QString>

class MySettings;

// Opens the full help in the current interface language: the help file
// "Nederlands.chm" for the language "nl", "English.chm" for any other, in
// the language's help folder HtmlPath; when that file is missing, the
// folder's "index.html" in the browser. Both are handed to the desktop as
// file URLs, never to a shell, so no character of a path can run anything.
//
// The main window sets HtmlPath whenever it applies a language: the help
// folder (MyBaseWindow::AppHelpFolder) with "EN" or "NL" and a "/".
class ShowHelp
{
public:
    ShowHelp();

    // Opens the help for the language of the settings. A failure is reported
    // as "ShowHelp.ShowHelpEnglish" or "ShowHelp.ShowHelpDutch", position 0
    // (an unusable HtmlPath) or 30 (opening); it reaches the caller only
    // when the report could not be shown.
    void Show();

    // The language's help folder, ending with "/"; empty until set.
    QString HtmlPath;

private:
    void ShowHelpEnglish();
    void ShowHelpDutch();
    void ShowHelpFile(const QString &fileName, const QString &location);
    void ShowHelpWindows();

    // The help file chosen by the latest Show.
    QString HelpPathFileCHM;
    MySettings *AllPrefs;
};
