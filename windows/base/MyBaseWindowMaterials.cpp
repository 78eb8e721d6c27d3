#include "windows/base/MyBaseWindow.h"

#include "app/Globals.h"
#include "platform/Exceptions.h"
#include "windows/base/MaterialsList.h"
#include "windows/base/MyDesktopListBox.h"

#include <QLocale>

#include <exception>

namespace {

// The materials text whose bad lines were last reported. They are news once
// per loaded list: every fill (each unit switch, each window) meets them
// again, and a report each time would say nothing new.
QString &reportedMaterials()
{
    static QString text;
    return text;
}

} // namespace

void MyBaseWindow::RightAlignMatListbox(MyDesktopListBox *list, std::initializer_list<qint64> columns)
{
    try {
        requireObject(list, "RightAlignMatListbox: list");
        for (const qint64 column : columns)
            list->setColumnAlignment(column, Qt::AlignRight);
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("MyBaseWindow.RightAlignMatListbox"), 0);
    }
}

void MyBaseWindow::FillMatlist(MyDesktopListBox *list)
{
    try {
        CleanupMatData();
        Material = MaterialsList::splitLines(MatData);
        AddImperialProperties(list);
        if (Material.isEmpty())
            return;
        requireObject(list, "FillMatlist: list")->removeAllRows();
        if (list->columnCount() == MaterialsList::kFieldCount)
            Fill6ColumnMatlist(list);
        else
            Fill4ColumnMatlist(list);
        SaveMatListIfUpdated();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("MyBaseWindow.FillMatlist"), 0);
    }
}

void MyBaseWindow::SortListBox(MyDesktopListBox *list)
{
    try {
        requireObject(list, "SortListBox: list")->sort(0, Qt::AscendingOrder);
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("MyBaseWindow.SortListBox"), 0);
    }
}

bool MyBaseWindow::SortListBox(MyDesktopListBox *list, qint64 row1, qint64 row2, qint64 column, qint64 &result)
{
    try {
        // The name and the code keep the list's own text order.
        if (!MaterialsList::isValueColumn(column))
            return false;
        requireObject(list, "SortListBox: list");
        result = MaterialsList::compareValueCells(list->cellText(row1, column), list->cellText(row2, column));
        return true;
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("MyBaseWindow.SortListBox"), column);
        return false;
    }
}

QString MyBaseWindow::GetMaterials()
{
    if (MatData.isEmpty())
        LoadMaterialsFromDisk();
    return MatData;
}

void MyBaseWindow::Fill4ColumnMatlist(MyDesktopListBox *list)
{
    fillRows(list, 4);
}

void MyBaseWindow::Fill6ColumnMatlist(MyDesktopListBox *list)
{
    fillRows(list, MaterialsList::kFieldCount);
}

void MyBaseWindow::fillRows(MyDesktopListBox *list, qsizetype columnCount)
{
    requireObject(list, "FillMatlist: list");
    const QLocale locale;
    for (qint64 line = 1; line < Material.size(); Globals::Add(line, 1))
        list->addRow(MaterialsList::cells(lineAt(line), columnCount, isMetric, locale), lineAt(line));
}

void MyBaseWindow::CleanupMatData()
{
    if (MaterialsList::cleanUp(MatData))
        MatlistIsUpdated = true;
}

void MyBaseWindow::LoadMaterialsFromDisk()
{
    try {
        const QString text = requireObject(RWfiles.get(), "LoadMaterialsFromDisk: RWfiles")
                                 ->ReadFile(MaterialsList::fileName());
        // A list read anew is reported anew, even when it reads the same.
        reportedMaterials().clear();
        // Nothing is written: the built-in list reaches the file only when a
        // fill or the editor writes it.
        MatData = text.isEmpty() ? MaterialsList::builtInList(Language) : text;
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("MyBaseWindow.LoadMaterialsFromDisk"), 0);
    }
}

void MyBaseWindow::AddImperialProperties(MyDesktopListBox *list)
{
    qint64 position = 0;
    try {
        if (Material.size() < 2)
            return;
        requireObject(list, "AddImperialProperties: list")->removeAllRows();
        position = 10;
        // A line that cannot be completed stays as the file has it and is
        // reported once, after the others are completed and written: one bad
        // line neither hides the lines after it nor empties the list.
        std::exception_ptr firstFailure;
        for (qint64 line = 1; line < Material.size(); Globals::Add(line, 1)) {
            position = 20;
            if (MaterialsList::isComplete(lineAt(line)))
                continue;
            try {
                AddImperialPropLine(line);
            } catch (...) {
                if (!firstFailure)
                    firstFailure = std::current_exception();
            }
        }
        SaveMatListIfUpdated();
        if (firstFailure && reportedMaterials() != MatData) {
            reportedMaterials() = MatData;
            std::rethrow_exception(firstFailure);
        }
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("MyBaseWindow.AddImperialProperties"), position);
    }
}

void MyBaseWindow::SaveMatListIfUpdated()
{
    if (!MatlistIsUpdated)
        return;
    MatData = MaterialsList::joinLines(Material);
    requireObject(RWfiles.get(), "SaveMatListIfUpdated: RWfiles")
        ->SaveFile(MatData, MaterialsList::fileName(), RWfiles::Asked::ByProgram);
}

void MyBaseWindow::CreateNewMatLine()
{
    MaterialLine = MaterialsList::completedFields(MaterialLine);
}

void MyBaseWindow::AddImperialPropLine(qint64 line)
{
    MaterialLine = MaterialsList::splitFields(lineAt(line));
    CreateNewMatLine();
    Material[line] = MaterialLine.join(QLatin1Char(','));
    MatlistIsUpdated = true;
}

const QString &MyBaseWindow::lineAt(qint64 line) const
{
    if (line < 0 || line >= Material.size())
        throw OutOfBoundsException(QStringLiteral("The materials list has no line %1").arg(line));
    return Material.at(line);
}
