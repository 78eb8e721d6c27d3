#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

// The icons and type names of what a file dialog lists, told by an entry's
// name and by what the listing found it to be (folder, file or something
// else), never by opening it. Qt's own provider reads the first bytes of
// each file it is asked about, on the thread of the windows: a file that
// never answers (the kernel's message log, a file on a network mount that
// is gone) would hang the program, and a file's contents are not what the
// user named it.
class FileIconsByName : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    QMimeType typeByName(const QFileInfo &file) const;

    QMimeDatabase m_types;
};
