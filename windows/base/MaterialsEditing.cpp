/*
 * Turns the six field texts into a material with typedMaterial, which add builds on; change runs
 * add and then also needs a chosen row. Duplicates are found by comparing comma-joined lines as
 * text. None of these functions alter the rows: a Done edit only hands back the material for the
 * caller to place. fileText writes each row either from its saved line or from its cells, turned
 * back into point decimals by cellForFile.
 */
#include "windows/base/MaterialsEditing.h"

#include "platform/NumberParse.h"
#include "windows/base/MaterialsList.h"

#include <algorithm>

namespace MaterialsEditing {

namespace {

bool isValue(const QString &text, const QLocale &locale)
{
    double value = 0;
    // A negative number, such as "-5", parses but still counts as an empty field.
    return NumberParse::tryParseLocaleNumber(text, value, locale) && value >= 0;
}

// The cells hold the values as the locale writes them; the file holds them
// with a point whatever the locale, or the next start under another locale
// reads them as no number.
QString cellForFile(QString cell, bool isValue, const QLocale &locale)
{
    // The locale's decimal point is replaced only in value cells, and a comma is then replaced in
    // every cell. Under a comma locale "70,3" becomes "70.3", and a name "Steel, hard" becomes
    // "Steel. hard", so it adds no column.
    if (isValue)
        cell.replace(locale.decimalPoint(), QStringLiteral("."));
    cell.replace(QLatin1Char(','), QLatin1Char('.'));
    for (const QChar breaking : {QLatin1Char('\t'), QLatin1Char('\r'), QLatin1Char('\n')})
        cell.replace(breaking, QLatin1Char(' '));
    return cell;
}

} // namespace

std::optional<QStringList> typedMaterial(const QStringList &fields, const QLocale &locale)
{
    if (fields.size() != MaterialsList::kFieldCount)
        return std::nullopt;
    QStringList material{fields.at(0).trimmed(), fields.at(1).trimmed()};
    if (material.at(0).isEmpty() || material.at(1).isEmpty())
        return std::nullopt;
    // Fields 2 to 5 are each checked, and the first that is not a value ends the test with none.
    // The values are kept exactly as typed.
    for (qsizetype value = 2; value < fields.size(); ++value) {
        if (!isValue(fields.at(value), locale))
            return std::nullopt;
        material.append(fields.at(value));
    }
    return material;
}

QString line(const QStringList &cells)
{
    return cells.join(QLatin1Char(','));
}

bool hasLine(const Rows &rows, const QString &wanted)
{
    return std::any_of(rows.begin(), rows.end(), [&](const QStringList &row) { return line(row) == wanted; });
}

Edit add(const Rows &rows, const QStringList &fields, const QLocale &locale)
{
    const std::optional<QStringList> material = typedMaterial(fields, locale);
    if (!material)
        return Edit{Outcome::EmptyField, {}};
    // The comparison is on text, so "70.3" and "70.30" make different lines and both can be added.
    if (hasLine(rows, line(*material)))
        return Edit{Outcome::AlreadyInList, {}};
    return Edit{Outcome::Done, *material};
}

Edit change(const Rows &rows, const QStringList &fields, std::optional<qsizetype> changedRow, const QLocale &locale)
{
    // Running add first means an empty field or a duplicate is reported before a missing row: a
    // duplicate with no row chosen gives AlreadyInList, not NoRow.
    const Edit added = add(rows, fields, locale);
    if (added.outcome != Outcome::Done)
        return added;
    // The row is only checked to lie within the rows; the caller puts the returned material there.
    if (!changedRow || *changedRow < 0 || *changedRow >= rows.size())
        return Edit{Outcome::NoRow, {}};
    return added;
}

QString fileText(const QString &header, const QList<ListedRow> &rows, const QLocale &locale)
{
    QStringList lines;
    for (const ListedRow &row : rows) {
        // A saved line is written exactly as it is, with none of the cell conversions.
        if (row.line) {
            lines.append(*row.line);
            continue;
        }
        QStringList cells;
        for (qsizetype cell = 0; cell < row.cells.size(); ++cell)
            cells.append(cellForFile(row.cells.at(cell), MaterialsList::isValueColumn(cell), locale));
        lines.append(cells.join(QLatin1Char(',')));
    }
    const QString lineEnd = MaterialsList::lineEnd();
    return header + lineEnd + lines.join(lineEnd);
}

QString fileText(const QString &header, const Rows &rows, const QLocale &locale)
{
    QList<ListedRow> written;
    for (const QStringList &cells : rows)
        written.append(ListedRow{cells, std::nullopt});
    return fileText(header, written, locale);
}

} // namespace MaterialsEditing
