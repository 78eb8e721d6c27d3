#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A file type of the file dialogs: the name the dialogs show for it and its
// extension (with the point).
struct FileType
{
    QString name;
    QString extension;
    QString mimeType; // left empty: the dialogs filter by extension

    // The type as one filter of a file dialog: "application/rtf (*.rtf)".
    QString filter() const;
};

// The four file types of the file dialogs, made once at start-up
// (Initialize, before any window opens) and kept for the life of the
// process. An accessor called earlier makes them itself.
class MyFileTypes
{
public:
    static void Initialize();

    static const FileType &Rtf();
    static const FileType &json();
    static const FileType &ApplicationMsword();
    static const FileType &OpenDocumentText();

    // The filters of a file dialog offering these types, in this order.
    static QStringList filters(const QList<FileType> &types);

private:
    // The four, in the order they are made.
    static const QList<FileType> &pAllFileTypes();
};
