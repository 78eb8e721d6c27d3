#pragma once

#include <QString>

#include <memory>
#include <optional>

class QFileDialog;

// Every text file the program reads or writes passes through here: whole
// files, UTF-8, line ends as they stand. By name, a file lies in the
// settings folder (sFilePath, set when the settings are loaded); the save
// and open dialogs reach any file the user picks.
//
// Each operation catches its own failures and reports them (ErrorHook) with
// its location ("RWfiles.ReadFile", ...) and the position reached; it raises
// the error again only when the report could not be shown. A missing file
// and a cancelled dialog are no failures.
//
// The file operations need no widget; the dialogs (SaveDialog, OpenDialog
// and the notice of SaveFile without a file) are defined with the widgets
// (RWfilesDialogs.cpp). Both dialogs are Qt's own, not the desktop's, so
// that their title, captions, position and suggested name take effect; they
// run through Dialogs::exec without an owner window, and each starts in the
// user's documents folder (Machine::documentsFolder), the first folder it
// lists. They tell a file's type by its name and open no file to list it.
class RWfiles
{
public:
    // A file chosen in the save dialog.
    struct FileReference
    {
        QString path;
    };

    // The settings folder, shared by every RWfiles, with or without a final
    // "/"; empty until the settings store sets it. While it is empty no file
    // is found by name and every write by name fails: an empty path never
    // stands for the working directory.
    static QString sFilePath;

    // Whether the file of the latest ReadFile existed.
    bool FileExists = false;

    // The whole text of the file of that name in the settings folder; empty
    // when it does not exist (FileExists then stays false) or cannot be read.
    // Only a regular file of at most RegularFile::kMaxBytes is read; another
    // is reported at its first reading in the run, and neither read again
    // nor written over in that run. Positions: 10 the folder; 20 the file,
    // its existence, opening; 30 reading.
    QString ReadFile(const QString &fileName);

    // Moves the file of that name from one folder into another when it
    // exists; the old folder path is joined to the name as it stands, so it
    // must end with "/". Positions: 0, 10 the two paths; 20 the move.
    void MoveFileOld(const QString &oldFolderPath, const QString &newFolderPath, const QString &fileName);

    // The file the user chose in the save dialog "Save a Flexure Hinge", or
    // none when cancelled. Kind "json" offers the JSON type, "rtf" the Word,
    // OpenDocument text and RTF types, in this order; any other kind offers
    // every file. The suggested name is today's date and " - ...". A name
    // without the extension of an offered type gets that of the chosen type,
    // and replacing an existing file is confirmed first. Positions: 0 making
    // the dialog; 20 showing it.
    std::optional<FileReference> SaveDialog(const QString &kind, const QString &languageCode);

    // The whole text of the JSON file the user chose in the open dialog;
    // empty when cancelled. FileExists is not touched. Positions: 0 making
    // the dialog; 20 showing it; 30 opening the file; 40 reading it.
    QString OpenDialog(const QString &languageCode);

    // Who wants a write by name: the user, who is told of every write that
    // does not happen, or the program on its own (the tidied materials list,
    // the settings as a window closes).
    enum class Asked { ByUser, ByProgram };

    // Writes exactly the text into the file of that name in the settings
    // folder, all or nothing: a failed write leaves the old file whole.
    // In portable mode a file that leads out of the folder through a link is
    // not written: PortableWrites tells the user, at every write the user
    // asked for, and of the program's own writes only the folder's first.
    // True when written. Positions: 0 the folder; 10 creating; 30 writing.
    bool SaveFile(const QString &text, const QString &fileName, Asked asked = Asked::ByUser);

    // Writes exactly the text into the chosen file, all or nothing. Without a
    // file, writes nothing and shows the caution notice "Nothing saved." in
    // the program's language (LanguageCode). True when written. Positions:
    // 0 creating; 20 writing.
    bool SaveFile(const QString &text, const std::optional<FileReference> &file);

private:
    static std::unique_ptr<QFileDialog> SetSaveDialogProperties(const QString &languageCode);
    static std::unique_ptr<QFileDialog> SetOpenDialogProperties(const QString &languageCode);

    static QString kSaveFlexure(const QString &languageCode);
    static QString kSave(const QString &languageCode);
    static QString kOpenSavedFlexure(const QString &languageCode);
    static QString kOpen(const QString &languageCode);
    static QString kNothingSaved(const QString &languageCode);
    static QString kCancel(const QString &languageCode);
};
