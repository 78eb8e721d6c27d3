/*
 * Prepares the material editor when it opens and answers its list and field events. Initialize
 * reads the unit mode and language, fills the list from the stored materials and right-aligns its
 * numeric columns, while SetLanguage puts localized text on the window, groups, buttons, labels
 * and headings. Picking a row copies its six cells into the fields and remembers the row for
 * Change and Remove. Typed keys in the name and code fields are filtered, and a value typed on the
 * active unit side fills its partner on the other side. isMetric, read once in Initialize, decides
 * which side is active.
 */
#include "windows/material_editor/EditMaterial.h"

#include "app/Globals.h"
#include "app/MySettings.h"
#include "model/NumTextField.h"
#include "platform/Exceptions.h"
#include "windows/base/ControlSetLabel.h"
#include "windows/base/FilteredTextField.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/material_editor/MaterialFields.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

void EditMaterial::Event_Opening()
{
    Initialize();
}

void EditMaterial::Initialize()
{
    qint64 position = 0;
    try {
        SetDarkMode(this);
        InitializeClasses();
        isMetric = requireObject(AllPrefs, "Initialize: settings")->Metric;
        SetLanguage();
        requireObject(MsgBox.get(), "Initialize: message box")->Language = Language;
        MatData = GetMaterials();
        FillMatlist(lstMat());
        position = 20;
        // Columns 2 to 5 are the four numeric ones: both moduli and both stresses.
        RightAlignMatListbox(lstMat(), {2, 3, 4, 5});
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("EditMaterial.Initialize"), position);
    }
}

void EditMaterial::SetLanguage()
{
    try {
        const QString code = Language;
        setWindowTitle(kWindowTitle(code));
        grpMaterial()->setTitle(kGrpMat(code));
        grpSIunits()->setTitle(kSIUnits(code));
        grpImp()->setTitle(kImperialUnits(code));
        SetLanguageButtons(code);
        SetLanguageLabels(code);
        // Young's modulus and yield each appear twice, once per unit group; the six headings are
        // joined by tabs into one string.
        const QStringList headings{kName(code), kCode(code), kYoungs(code), kYield(code), kYoungs(code), kYield(code)};
        lstMat()->setHeadings(headings.join(QLatin1Char('\t')));
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("EditMaterial.SetLanguage"), 0);
    }
}

void EditMaterial::SetLanguageButtons(const QString &languageCode)
{
    cmdCancel()->setText(kCancel(languageCode));
    cmdApply()->setText(kApply(languageCode));
    cmdApply()->setToolTip(kTooltipApply(languageCode));
    cmdAdd()->setText(kAdd(languageCode));
    cmdAdd()->setToolTip(kAddTooltip(languageCode));
    cmdChange()->setText(kChange(languageCode));
    cmdChange()->setToolTip(kChangeTooltip(languageCode));
    cmdRemove()->setText(kRemove(languageCode));
    cmdRemove()->setToolTip(kRemoveTooltip(languageCode));
    cmdTip()->setText(kTip(languageCode));
    cmdClearList()->setText(kClearWholeList(languageCode));
    cmdClearList()->setToolTip(kClearListTooltip(languageCode));
    cmdDefaultList()->setText(kLoadDefaultList(languageCode));
    cmdDefaultList()->setToolTip(kDefaultListTooltip(languageCode));
}

void EditMaterial::SetLanguageLabels(const QString &languageCode)
{
    lblName()->setText(kName(languageCode));
    lblCode()->setText(kCode(languageCode));
    // Index 0 is the metric group's caption and 1 the imperial group's, as in the control table.
    lblEmod(0)->setText(kYoungsMod(languageCode));
    lblEmod(1)->setText(kYoungsMod(languageCode));
    lblMaxS(0)->setText(kMaxStress(languageCode));
    lblMaxS(1)->setText(kMaxStress(languageCode));
}

// The six cells of the selected row into the six fields, each read at the
// row selected at that moment; the row is remembered for Change.
void EditMaterial::lstMat_SelectionChanged(MyDesktopListBox *list)
{
    try {
        requireObject(list, "lstMat_SelectionChanged: list");
        // With no rows or no selection, the fields keep what they hold.
        if (list->rowCount() <= 0 || list->selectedRow() < 0)
            return;
        // The row shows as it stands in both unit modes: were the copy to run
        // the conversion, imperial mode would round the row's metric values,
        // and a Change would then write them rounded.
        // Each field is set through its own class: a field shows a long
        // text from its first character.
        qint64 column = 0;
        const auto copy = [&](auto *field) {
            // Blocks TextChanged while the cell is written, so the conversion handlers stay quiet.
            const QSignalBlocker quiet(field);
            // column counts up once per call: name 0, code 1, metric modulus 2, metric stress 3,
            // imperial modulus 4, imperial stress 5.
            field->setText(list->cellText(list->selectedRow(), column++));
        };
        copy(txtName());
        copy(txtCode());
        copy(txtEmod());
        copy(txtMaxS());
        copy(txtEmodImp());
        copy(txtMaxSImp());
        iSelectedRow = list->selectedRow();
        // The row is kept both as a number and as a persistent index on column 0; changedRow reads
        // the index, which follows the row as other rows move.
        m_selectedMaterial = QPersistentModelIndex(list->model()->index(int(iSelectedRow), 0));
        cmdRemove()->setEnabled(true);
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("EditMaterial.lstMat.SelectionChanged"), 0);
    }
}

bool EditMaterial::lstMat_RowComparison(MyDesktopListBox *list, qint64 row1, qint64 row2, qint64 column,
                                        qint64 &result)
{
    return SortListBox(list, row1, row2, column, result);
}

bool EditMaterial::txtName_KeyDown(FilteredTextField *, const QString &key)
{
    // True refuses the key; the code field shares this filter through txtCode_KeyDown.
    return MaterialFields::isForbiddenKey(key);
}

bool EditMaterial::txtCode_KeyDown(FilteredTextField *field, const QString &key)
{
    return txtName_KeyDown(field, key);
}

void EditMaterial::convert(const NumTextField *from, NumTextField *to, bool toImperial)
{
    // Nothing is written when the text does not parse. For example, converting to imperial, 200
    // GPa gives 200 * 1e6 / 6894.757 = 29007.5, shown as 29008 ksi.
    if (const std::optional<QString> value = MaterialFields::counterpart(from->text(), toImperial))
        to->setText(*value);
}

void EditMaterial::txtEmod_TextChanged(NumTextField *)
{
    // Only the mode's own side converts: the imperial text written here fires
    // txtEmodImp_TextChanged, which does nothing in metric mode, so the values do not bounce back.
    if (isMetric)
        convert(txtEmod(), txtEmodImp(), true);
}

void EditMaterial::txtMaxS_TextChanged(NumTextField *)
{
    if (isMetric)
        convert(txtMaxS(), txtMaxSImp(), true);
}

void EditMaterial::txtMaxSImp_TextChanged(NumTextField *)
{
    // In imperial mode the value converts back to metric: 30000 psi gives 30000 * 6894.757 / 1e6 =
    // 206.8, shown as 207 MPa.
    if (!isMetric)
        convert(txtMaxSImp(), txtMaxS(), false);
}

void EditMaterial::txtEmodImp_TextChanged(NumTextField *)
{
    if (!isMetric)
        convert(txtEmodImp(), txtEmod(), false);
}

void EditMaterial::cmdTip_Pressed(QPushButton *)
{
    // The tip matches the unit mode read when the window opened.
    const QString tip = isMetric ? kTiptextSI(Language) : kTiptextImp(Language);
    requireObject(MsgBox.get(), "cmdTip_Pressed: message box")->ShowMsg(tip, QStringLiteral("NoteIcon"), QStringLiteral("OK"));
}
