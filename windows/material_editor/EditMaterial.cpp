#include "windows/material_editor/EditMaterial.h"

#include "platform/Exceptions.h"
#include "platform/LocalisedConstant.h"

#include <QCloseEvent>
#include <QPointer>

EditMaterial *EditMaterial::instance()
{
    static QPointer<EditMaterial> editor;
    // A closed editor waits for its deletion; it is never shown again.
    if (!editor || editor->m_closed) {
        auto *made = new EditMaterial;
        made->setAttribute(Qt::WA_DeleteOnClose);
        editor = made;
    }
    return requireObject(editor.data(), "material editor");
}

EditMaterial::EditMaterial()
{
    setWindowTitle(kEditMatList(QString()));
    setContentSize(766, 376);
}

void EditMaterial::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    MyBaseWindow::closeEvent(event);
}

ARVELO_LOCALISED(EditMaterial, kEditMatList, "Edit Material List")
