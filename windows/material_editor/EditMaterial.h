#pragma once

#include "windows/base/MyBaseWindow.h"

// The material editor, in which the user maintains the materials list. For
// now an empty window of the editor's size that the user closes; it changes
// nothing.
//
// At most one is open: instance() answers the open editor, and builds a new
// one when none is open or the last one has been closed.
class EditMaterial : public MyBaseWindow
{
    Q_OBJECT

public:
    static EditMaterial *instance();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    EditMaterial();

    static QString kEditMatList(const QString &languageCode);

    bool m_closed = false;
};
