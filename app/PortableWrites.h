#pragma once

#include <QString>

// In portable mode the settings folder "Data" beside the program may have
// come from someone else (a zip, a shared drive), and any file in it may be
// a link to any place on the computer. The program reads through such links
// but writes only inside the folder, judged by resolved paths: a link to
// another file inside it is written through, one that leads outside is not,
// and "Data" may itself be a link, the folder then being where it leads.
// A write follows a link even to a file that does not exist yet (QSaveFile
// creates the target), so that place is judged as well.
//
// The per-user folder is the user's own, and its links are followed
// wherever they lead, as dotfile managers rely on.
class PortableWrites
{
public:
    // The portable settings folder of this run; empty when the settings lie
    // in the per-user folder.
    static void setFolder(const QString &folder);

    // Whether a write of the file may go ahead: always outside portable mode
    // and for a file that does not lie in the portable folder; otherwise
    // whether the place the write would change lies inside the folder.
    static bool allows(const QString &path);

    // Which refusals of admit the user is told of.
    enum class Notice {
        // Each one: the user asked for the write and waits for it.
        EachRefusal,
        // Only the first for the folder in the run, whichever write told it:
        // every write the program makes on its own would say the same.
        FirstOfTheFolder,
    };

    // As allows; a refusal is told to the user as notice says, in the
    // program's language, with the file's path (CautionHook, whose failure
    // passes to the caller).
    static bool admit(const QString &path, Notice notice);

    // The message of a refusal, before the file's path.
    static QString kLeadsOutside(const QString &languageCode = QString());
};
