#pragma once

#include <QString>

#include <optional>

// Every text file the program reads or writes passes through here: whole
// files, UTF-8, line ends as they stand. By name, a file lies in the
// settings folder (sFilePath, set when the settings are loaded); the save
// and open dialogs reach any file the user picks.
//
// Each operation catches its own failures and reports them (ErrorHook) with
// its location and the position reached; it raises the error again only
// when the report could not be shown.
//
// The file operations need no widget; the dialogs (SaveDialog, OpenDialog
// and the notice of SaveFile without a file) are defined with the widgets.
class RWfiles
{
public:
    // A file chosen in the save dialog.
    struct FileReference
    {
        QString path;
    };

    // The settings folder, shared by every RWfiles; empty until the settings
    // store sets it.
    static QString sFilePath;

    // Whether the file of the latest ReadFile existed.
    bool FileExists = false;

    // The whole text of the file of that name in the settings folder; empty
    // when it does not exist (FileExists then stays false) or cannot be read.
    QString ReadFile(const QString &fileName);

    // Moves the file of that name from one folder into another when it exists.
    void MoveFileOld(const QString &oldFolderPath, const QString &newFolderPath, const QString &fileName);

    // The file the user chose in the save dialog, or none when cancelled.
    // kind "json" offers the JSON type, "rtf" the Word, OpenDocument and RTF
    // types.
    std::optional<FileReference> SaveDialog(const QString &kind, const QString &languageCode);

    // The whole text of the file the user chose in the open dialog; empty
    // when cancelled.
    QString OpenDialog(const QString &languageCode);

    // Writes exactly the text into the file of that name in the settings
    // folder, all or nothing: a failed write leaves the old file whole.
    // True when written.
    bool SaveFile(const QString &text, const QString &fileName);

    // Writes exactly the text into the chosen file, all or nothing; without a
    // file, tells the user that nothing was saved. True when written.
    bool SaveFile(const QString &text, const std::optional<FileReference> &file);
};
