#pragma once

#include "app/MySettings.h"
#include "app/RWfiles.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/material_editor/EditMaterial.h"

#include <QLineEdit>
#include <QLocale>
#include <QStringList>

#include <memory>

// What the tests of the material editor share: its private side and the
// materials the tests open it over.
class EditMaterialTestAccess
{
public:
    // Built as the accessor builds it, not yet opened.
    static std::unique_ptr<EditMaterial> build() { return std::unique_ptr<EditMaterial>(new EditMaterial); }
    static void open(EditMaterial &editor) { editor.Event_Opening(); }
    static qint64 selectedRow(const EditMaterial &editor) { return editor.iSelectedRow; }
    static bool isMetric(const EditMaterial &editor) { return editor.isMetric; }
    static QString &matData() { return EditMaterial::MatData; }
    static bool &changesAreMade() { return EditMaterial::ChangesAreMade; }
    static qint64 controlCount(const EditMaterial &editor) { return editor.m_controls.count(); }
    static QWidget *controlAt(const EditMaterial &editor, qint64 index)
    {
        return qobject_cast<QWidget *>(editor.m_controls.at(index));
    }

    // A control by name (and index), as the window registered it.
    template <typename T = QWidget>
    static T *control(const EditMaterial &editor, const QString &name, qint64 index = -1)
    {
        return editor.m_controls.get<T>(name, index);
    }
};

using Access = EditMaterialTestAccess;

namespace EditMaterialTesting {

inline const QString kHeader = QStringLiteral("Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],"
                                       "Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!");

inline QString materials(const QStringList &lines)
{
    return (QStringList{kHeader} + lines).join(QStringLiteral("\r\n"));
}

inline const QStringList kTwoMaterials{QStringLiteral("Steel,S235,210,235,30458,34084"),
                                QStringLiteral("Aluminium,AlMg3,70.3,80,10196,11603")};

inline QLineEdit *field(const EditMaterial &editor, const QString &name)
{
    return Access::control<QLineEdit>(editor, name);
}

inline QStringList sixFields(const EditMaterial &editor)
{
    QStringList texts;
    for (const char *name : {"txtName", "txtCode", "txtEmod", "txtMaxS", "txtEmodImp", "txtMaxSImp"})
        texts.append(field(editor, QString::fromLatin1(name))->text());
    return texts;
}

// Typed into the six fields (metric mode drives the imperial ones, so the
// metric values go first and the imperial ones after).
inline void type(const EditMaterial &editor, const QStringList &cells)
{
    const QStringList order{"txtName", "txtCode", "txtEmod", "txtMaxS", "txtEmodImp", "txtMaxSImp"};
    for (int i = 0; i < 6; ++i)
        field(editor, order.at(i))->setText(cells.at(i));
}

inline MyDesktopListBox *listOf(const EditMaterial &editor)
{
    return Access::control<MyDesktopListBox>(editor, QStringLiteral("lstMat"));
}

// The names in the list, top to bottom.
inline QStringList names(const MyDesktopListBox *list)
{
    QStringList all;
    for (qint64 row = 0; row < list->rowCount(); ++row)
        all.append(list->cellText(row, 0));
    return all;
}

inline qint64 rowOf(const MyDesktopListBox *list, const QString &name)
{
    for (qint64 row = 0; row < list->rowCount(); ++row) {
        if (list->cellText(row, 0) == name)
            return row;
    }
    return -1;
}

// Every test starts with the shared state of a first opening: English, a
// settings folder of its own, no materials text loaded, nothing applied.
inline void startShared(const QString &settingsFolder)
{
    RWfiles::sFilePath = settingsFolder;
    Access::matData().clear();
    Access::changesAreMade() = false;
    EditMaterial::Language = QStringLiteral("en");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

inline void endShared()
{
    QLocale::setDefault(QLocale::c());
    RWfiles::sFilePath.clear();
    Access::matData().clear();
    Access::changesAreMade() = false;
    MySettings::getInstance().Metric = true;
}

// The editor as the accessor opens it, over the shared materials text.
inline std::unique_ptr<EditMaterial> openEditor(bool metric, const QStringList &lines = kTwoMaterials)
{
    MySettings::getInstance().Metric = metric;
    Access::matData() = materials(lines);
    std::unique_ptr<EditMaterial> editor = Access::build();
    Access::open(*editor);
    return editor;
}

} // namespace EditMaterialTesting

using namespace EditMaterialTesting;
