/*
 * Carries out the material editor's list edits and the final save. Add and Change both go through
 * ProcessInput, which hands the current rows and the six fields to MaterialsEditing and applies
 * its verdict to the list; Remove, Load default list and Clear list change the list directly. Each
 * successful edit enables Apply. ApplyAllChanges sorts the list, turns it into file text and saves
 * it, and closes the editor only after a successful save. The row remembered on selection is
 * cleared by forgetSelection after a removal, and questions and notices go through confirmed and
 * tell.
 */
#include "windows/material_editor/EditMaterial.h"

#include "app/Globals.h"
#include "model/NumTextField.h"
#include "platform/Exceptions.h"
#include "windows/base/FilteredTextField.h"
#include "windows/base/MaterialsEditing.h"
#include "windows/base/MaterialsList.h"
#include "windows/base/MyDesktopListBox.h"

#include <QPushButton>

namespace {

// The only button offered. confirmed counts a returned kYes as consent and any other answer as a
// refusal.
const QString kOK = QStringLiteral("OK");
const QString kYes = QStringLiteral("Yes");

} // namespace

void EditMaterial::cmdAdd_Pressed(QPushButton *)
{
    ProcessInput(false);
}

void EditMaterial::cmdChange_Pressed(QPushButton *)
{
    ProcessInput(true);
}

void EditMaterial::cmdRemove_Pressed(QPushButton *)
{
    try {
        MyDesktopListBox *list = lstMat();
        // -1 means no row is selected: the user is warned and nothing is removed.
        if (list->selectedRow() == -1) {
            requireObject(MsgBox.get(), "cmdRemove_Pressed: message box")
                ->ShowMsg(kNothingSelected(Language), QStringLiteral("CautionIcon"), kOK);
            return;
        }
        list->removeRow(list->selectedRow());
        // The list now differs from the saved file, so Apply becomes available; the other list
        // edits below do the same.
        cmdApply()->setEnabled(true);
        ResetFields();
        forgetSelection();
        tell(kMatRemoved(Language), QStringLiteral("NoteIcon"));
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("EditMaterial.cmdRemove.Pressed"), 0);
    }
}

// Only the editor's list changes: the shared materials text and the file
// stay as they are until Apply, so Cancel leaves the user's list alone.
void EditMaterial::cmdDefaultList_Pressed(QPushButton *)
{
    // A refused question leaves both the list and Apply as they were.
    if (!confirmed(kDefaultList(Language)))
        return;
    fillWithDefaultList();
    cmdApply()->setEnabled(true);
}

void EditMaterial::cmdClearList_Pressed(QPushButton *)
{
    if (!confirmed(kEmptyTheList(Language)))
        return;
    lstMat()->removeAllRows();
    cmdApply()->setEnabled(true);
}

void EditMaterial::cmdApply_Pressed(QPushButton *)
{
    ApplyAllChanges();
}

void EditMaterial::ProcessInput(bool change)
{
    // Records the last step reached for reportOrRethrow: 0 before the edit is decided, 20 after
    // it, 40 before the old row is removed and 60 before the new one is added.
    qint64 position = 0;
    try {
        const MaterialsEditing::Rows rows = listRows();
        const std::optional<qsizetype> changed = changedRow();
        // A Change passes the remembered row, which is empty when no row was picked or that row
        // has since been removed.
        const MaterialsEditing::Edit edit = change ? MaterialsEditing::change(rows, inputFields(), changed)
                                                   : MaterialsEditing::add(rows, inputFields());
        position = 20;
        switch (edit.outcome) {
        case MaterialsEditing::Outcome::Done:
            break;
        case MaterialsEditing::Outcome::EmptyField:
            // An empty field is reported as no changes for Change, but as too little input for
            // Add.
            tell(change ? kNoChangesMade(Language) : kNotEnoughInput(Language), QStringLiteral("CautionIcon"));
            return;
        case MaterialsEditing::Outcome::AlreadyInList:
        case MaterialsEditing::Outcome::NoRow:
            tell(change ? kNoChangesMade(Language) : kLineExists(Language), QStringLiteral("CautionIcon"));
            return;
        }
        sNewMatLine = edit.material;
        MyDesktopListBox *list = lstMat();
        position = 40;
        // A Change replaces the old row: it is removed by its current index, the edited line is
        // added and the list is sorted again.
        if (change)
            list->removeRow(*changed);
        position = 60;
        list->addRow(sNewMatLine);
        cmdApply()->setEnabled(true);
        SortListBox(list);
        if (change)
            forgetSelection();
        NotifySuccess(change);
        ResetFields();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("EditMaterial.ProcessInput"), position);
    }
}

// Name, code, metric modulus, metric stress, imperial modulus, imperial stress: the column order
// the list holds and the order lstMat_SelectionChanged copies in.
QStringList EditMaterial::inputFields() const
{
    return {txtName()->text(), txtCode()->text(), txtEmod()->text(),
            txtMaxS()->text(), txtEmodImp()->text(), txtMaxSImp()->text()};
}

QList<QStringList> EditMaterial::listRows() const
{
    const MyDesktopListBox *list = lstMat();
    QList<QStringList> rows;
    for (qint64 row = 0; row < list->rowCount(); ++row)
        rows.append(list->rowCells(row));
    return rows;
}

std::optional<qsizetype> EditMaterial::changedRow() const
{
    // QPersistentModelIndex follows its row through removals and sorting and becomes invalid when
    // that row itself is removed, so row() is either the current position or there is none.
    if (!m_selectedMaterial.isValid())
        return std::nullopt;
    return m_selectedMaterial.row();
}

// Taking a row out makes the list select its neighbour, a row the user
// never chose: the next Change or Remove must not act on it.
void EditMaterial::forgetSelection()
{
    lstMat()->setSelectedRow(-1);
    iSelectedRow = -1;
    m_selectedMaterial = QPersistentModelIndex();
}

void EditMaterial::NotifySuccess(bool change)
{
    tell(change ? kChangesWereMade(Language) : kMatAddedToListbox(Language), QStringLiteral("NoteIcon"));
}

// The metric value before its imperial partner, so that in metric mode all
// six end empty.
void EditMaterial::ResetFields()
{
    txtName()->setText(QString());
    txtCode()->setText(QString());
    txtEmod()->setText(QString());
    txtEmodImp()->setText(QString());
    txtMaxS()->setText(QString());
    txtMaxSImp()->setText(QString());
    sNewMatLine.clear();
}

// A write that did not happen has been told to the user, at every Apply;
// the editor then stays open with its list and changes nothing the main
// window reads, so that the user can try again or cancel.
void EditMaterial::ApplyAllChanges()
{
    qint64 position = 0;
    try {
        if (!confirmed(kApplyAllChanges(Language)))
            return;
        // Sorted first so the saved text keeps the list's order.
        SortListBox(lstMat());
        CreateMaterialListToBeSaved();
        position = 20;
        if (!requireObject(RWfiles.get(), "ApplyAllChanges: RWfiles")
                 ->SaveFile(MaterialList, MaterialsList::fileName(), RWfiles::Asked::ByUser))
            return;
        // Set only after SaveFile reports success.
        ChangesAreMade = true;
        position = 30;
        tell(kChangesWereApplied(Language), QStringLiteral("NoteIcon"));
        close();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("EditMaterial.ApplyAllChanges"), position);
    }
}

void EditMaterial::CreateMaterialListToBeSaved()
{
    const MyDesktopListBox *list = lstMat();
    QList<MaterialsEditing::ListedRow> rows;
    for (qint64 row = 0; row < list->rowCount(); ++row)
        rows.append(MaterialsEditing::ListedRow{list->rowCells(row), list->rowSource(row)});
    MaterialList = MaterialsEditing::fileText(kFirstMaterialLine(Language), rows);
}

void EditMaterial::fillWithDefaultList()
{
    MyDesktopListBox *list = lstMat();
    list->removeAllRows();
    const QStringList lines = MaterialsList::splitLines(MaterialsList::builtInList(Language));
    const QLocale locale;
    for (qsizetype line = 1; line < lines.size(); ++line)
        list->addRow(MaterialsList::cells(lines.at(line), MaterialsList::kFieldCount, true, locale), lines.at(line));
}

bool EditMaterial::confirmed(const QString &question)
{
    return requireObject(MsgBox.get(), "EditMaterial: message box")
               ->ShowMsg(question, QStringLiteral("QuestionIcon"), kOK, true, QString())
           == kYes;
}

void EditMaterial::tell(const QString &message, const QString &iconName)
{
    requireObject(MsgBox.get(), "EditMaterial: message box")->ShowMsg(message, iconName, kOK, this);
}
