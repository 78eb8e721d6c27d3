#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The material editor's work on its list, without any widget: the material
// typed into the six fields, adding it, changing a row into it, and the text
// of "MatList.csv" the list is written as. A row is its six cells: name,
// code, GPa, MPa, ksi, psi.
namespace MaterialsEditing {

using Rows = QList<QStringList>;

// The material of the six field texts (name, code, GPa, MPa, ksi, psi): the
// name and the code trimmed, the values as typed. None when a field counts as
// empty: a name or code of blanks, or a value that is not a finite,
// non-negative number in the locale (no group separators).
std::optional<QStringList> typedMaterial(const QStringList &fields, const QLocale &locale = QLocale());

// The cells joined by ",", as the duplicate test compares them.
QString line(const QStringList &cells);

// Whether a row has that line (exact text, letter case included).
bool hasLine(const Rows &rows, const QString &line);

enum class Outcome {
    Done,          // the material is to be added, or to replace the row
    EmptyField,    // a field counts as empty
    AlreadyInList, // a row holds the same six texts
    NoRow,         // Change without a row to change
};

struct Edit
{
    Outcome outcome = Outcome::EmptyField;
    QStringList material; // the six cells, when Done
};

// Adding the typed material to the rows.
Edit add(const Rows &rows, const QStringList &fields, const QLocale &locale = QLocale());

// Changing the row at changedRow (none: no row chosen, or it is gone) into
// the typed material. The row itself takes part in the duplicate test, so a
// change that alters nothing is refused.
Edit change(const Rows &rows, const QStringList &fields, std::optional<qsizetype> changedRow,
            const QLocale &locale = QLocale());

// A row of the list as it goes into the file: its cells, and the line of
// the materials text it was filled from. The cells show a value to seven
// decimals and only the first six fields, so a row the user neither added
// nor changed goes back as that line, or saving would lose what the cells
// do not show; a row without one is written from its cells.
struct ListedRow
{
    QStringList cells;
    std::optional<QString> line;
};

// "MatList.csv": the header, CR LF, then one line per row in order; lines
// joined by CR LF without one after the last; no rows give the header and
// one CR LF. A row with a line is that line; any other row is its cells
// joined by ",", where the locale's decimal separator in a value cell (the
// third to the sixth) becomes a point, as does a comma inside any cell (a
// decimal comma, or one in a name from a hand edit), and a TAB, CR or LF
// becomes a blank, so that no cell breaks a line or a column.
QString fileText(const QString &header, const QList<ListedRow> &rows, const QLocale &locale = QLocale());
// The same for rows that are all written from their cells.
QString fileText(const QString &header, const Rows &rows, const QLocale &locale = QLocale());

} // namespace MaterialsEditing
