#pragma once

#include "windows/base/ControlRegistry.h"
#include "windows/base/MyBaseWindow.h"

#include <QPersistentModelIndex>
#include <QStringList>

#include <optional>
#include <string_view>

class ControlFactory;
class ControlSetLabel;
class FilteredTextField;
class MyDesktopListBox;
class NumTextField;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The material editor, in which the user maintains the materials list: the
// list with every material's name, code, Young's modulus and maximum static
// stress in metric and imperial units, the six fields of one material, and
// the buttons that change the list and write it.
//
// At most one is open: instance() answers the open editor, and builds a new
// one when none is open or the last one has been closed. Building runs
// Layout (frame), CreateControls (the 28 controls of EditMaterialControls,
// with their handlers) and then the opening (Event_Opening): services,
// unit mode from the settings, texts in the interface language and the
// list from the shared materials text. The opener centres it and shows it
// modally (ShowModal).
//
// The unit mode is taken once, as the editor opens: in metric mode the
// metric value fields drive the imperial ones, in imperial mode the other
// way round. Only its width can change (740 and up); its controls keep
// to the edges their anchors say. Escape presses Cancel; Enter presses the
// focused button, and Cancel where the focused control does not take it.
//
// Every handler runs inside Globals::guard, reported as
// "EditMaterial.<control>.<Event>"; tests reach the private parts through a
// class of their own named EditMaterialTestAccess.
class EditMaterial : public MyBaseWindow
{
    Q_OBJECT

public:
    static EditMaterial *instance();
    ~EditMaterial() override;

    // The characters the name and code fields refuse.
    QString ForbiddenKeys() const;

    NumTextField *txtEmod() const;
    NumTextField *txtMaxS() const;
    NumTextField *txtMaxSImp() const;
    NumTextField *txtEmodImp() const;

    // Handlers: the control that raised the event comes first.
    void lstMat_SelectionChanged(MyDesktopListBox *list);
    bool lstMat_RowComparison(MyDesktopListBox *list, qint64 row1, qint64 row2, qint64 column, qint64 &result);
    void cmdCancel_Pressed(QPushButton *button);
    // True swallows the key.
    bool txtName_KeyDown(FilteredTextField *field, const QString &key);
    bool txtCode_KeyDown(FilteredTextField *field, const QString &key);
    void txtEmod_TextChanged(NumTextField *field);
    void txtMaxS_TextChanged(NumTextField *field);
    void txtMaxSImp_TextChanged(NumTextField *field);
    void txtEmodImp_TextChanged(NumTextField *field);
    void cmdAdd_Pressed(QPushButton *button);
    void cmdChange_Pressed(QPushButton *button);
    void cmdRemove_Pressed(QPushButton *button);
    void cmdApply_Pressed(QPushButton *button);
    void cmdDefaultList_Pressed(QPushButton *button);
    void cmdTip_Pressed(QPushButton *button);
    void cmdClearList_Pressed(QPushButton *button);
    void Event_Opening();

    // The editor's texts in the language of the code (empty: the default
    // locale's language); public, so that its layout table can name them.
    static QString kEditMatList(const QString &languageCode = QString());
    static QString kAdd(const QString &languageCode = QString());
    static QString kChange(const QString &languageCode = QString());
    static QString kRemove(const QString &languageCode = QString());
    static QString kApply(const QString &languageCode = QString());
    static QString kWindowTitle(const QString &languageCode = QString());
    static QString kTooltipApply(const QString &languageCode = QString());
    static QString kMatAddedToListbox(const QString &languageCode = QString());
    static QString kLineExists(const QString &languageCode = QString());
    static QString kNotEnoughInput(const QString &languageCode = QString());
    static QString kChangesWereApplied(const QString &languageCode = QString());
    static QString kTip(const QString &languageCode = QString());
    static QString kTiptextSI(const QString &languageCode = QString());
    static QString kTiptextImp(const QString &languageCode = QString());
    static QString kNoChangesMade(const QString &languageCode = QString());
    static QString kClearWholeList(const QString &languageCode = QString());
    static QString kLoadDefaultList(const QString &languageCode = QString());
    static QString kDefaultListTooltip(const QString &languageCode = QString());
    static QString kAddTooltip(const QString &languageCode = QString());
    static QString kChangeTooltip(const QString &languageCode = QString());
    static QString kRemoveTooltip(const QString &languageCode = QString());
    static QString kClearListTooltip(const QString &languageCode = QString());
    static QString kEmptyTheList(const QString &languageCode = QString());
    static QString kDefaultList(const QString &languageCode = QString());
    static QString kNothingSelected(const QString &languageCode = QString());
    static QString kApplyAllChanges(const QString &languageCode = QString());
    static QString kFirstMaterialLine(const QString &languageCode = QString());
    static QString kChangesWereMade(const QString &languageCode = QString());
    static QString kMatRemoved(const QString &languageCode = QString());

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class EditMaterialTestAccess;

    EditMaterial();

    void Layout();
    void CreateControls();
    void CreateControls0();
    ControlFactory factory();

    void SetLanguage();
    void SetLanguageButtons(const QString &languageCode);
    void SetLanguageLabels(const QString &languageCode);
    void Initialize();
    // The common course of Add (false) and Change (true).
    void ProcessInput(bool change);
    // The six fields in the order of a row's cells.
    QStringList inputFields() const;
    QList<QStringList> listRows() const;
    // The list's current index of the row selected last; none when no row
    // was selected since opening or that row has gone.
    std::optional<qsizetype> changedRow() const;
    // No row selected and none to change, as after Change and Remove.
    void forgetSelection();
    void NotifySuccess(bool change);
    void ResetFields();
    void ApplyAllChanges();
    void CreateMaterialListToBeSaved();
    // Replaces the rows by the built-in list of the interface language.
    void fillWithDefaultList();
    // Asks the question; true on the action button.
    bool confirmed(const QString &question);
    // A note or warning the user may silence until the editor next opens.
    void tell(const QString &message, const QString &iconName);
    // Writes the counterpart's text when the changed field holds a value.
    static void convert(const NumTextField *from, NumTextField *to, bool toImperial);

    QGroupBox *grpMaterial() const;
    MyDesktopListBox *lstMat() const;
    QPushButton *cmdCancel() const;
    QLabel *lblName() const;
    QLabel *lblCode() const;
    FilteredTextField *txtName() const;
    FilteredTextField *txtCode() const;
    QGroupBox *grpSIunits() const;
    ControlSetLabel *lblEmod(qint64 index) const;
    QLabel *lblGpa() const;
    ControlSetLabel *lblMaxS(qint64 index) const;
    QLabel *lblMpa() const;
    QGroupBox *grpImp() const;
    QLabel *lblPsi() const;
    QLabel *lblKsi() const;
    QPushButton *cmdAdd() const;
    QPushButton *cmdChange() const;
    QPushButton *cmdRemove() const;
    QPushButton *cmdApply() const;
    QPushButton *cmdDefaultList() const;
    QPushButton *cmdTip() const;
    QPushButton *cmdClearList() const;


    // The row of the latest selection: the row Change replaces; -1 once
    // Change or Remove has taken that row out.
    qint64 iSelectedRow = 0;
    // The text of the materials file, built just before it is written.
    QString MaterialList;
    // The six fields of the material being added or changed.
    QStringList sNewMatLine;

    // The row of the latest selection, followed through sorting, adding and
    // removing; invalid once that row has gone or Change or Remove has
    // forgotten it.
    QPersistentModelIndex m_selectedMaterial;
    ControlRegistry m_controls;
};
