#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The text of the materials list, "MatList.csv", without any widget: one
// header line, then one material per line with six comma-separated fields
// (name, code, GPa, MPa, ksi, psi; numbers with a point), lines joined by
// CR LF and no line end after the last. The base window runs these in the
// order load, clean up, split, complete, fill, write back; every step here
// is a plain function of its texts.
namespace MaterialsList {

inline constexpr int kFieldCount = 6;
// Columns of the lists: name, code, then the values.
inline constexpr qint64 kFirstValueColumn = 2;
inline constexpr qint64 kLastValueColumn = 5;

QString fileName();
QString lineEnd();

// The built-in list: the header and the sixteen materials, English names.
QString defaultList();
// The same with the Dutch material names.
QString defaultListNL();
// The built-in list for a language: Dutch names for "nl", else English.
QString builtInList(const QString &languageCode);

// Makes every line end CR LF (a lone CR or LF counts as one), shrinks every
// run of line ends to one and drops the line ends at the end. True when the
// text changed.
bool cleanUp(QString &text);

// The lines of the text split at CR LF; no line at all for an empty text.
QStringList splitLines(const QString &text);
QString joinLines(const QStringList &lines);

QStringList splitFields(const QString &line);

// Whether the line has all six fields.
bool isComplete(const QString &line);

// A value in GPa or MPa as the whole number of ksi or psi (truncated),
// written in plain digits. InvalidArgumentException when the field is not
// one finite number as a whole, or its result lies beyond the 64-bit range.
QString toImperial(const QString &metricField);

// The fields of a line with its missing imperial values added from its
// metric ones: four fields get both, five fields their psi value only.
// Nothing is ever made up: a line of fewer than four fields has nothing to
// convert from (OutOfBoundsException), and one whose values are not all
// finite numbers cannot be trusted (InvalidArgumentException). Six fields
// or more come back as they are.
QStringList completedFields(const QStringList &fields);

// A number of the file (point decimal) as the locale writes it by
// "0.#######": at most seven decimals, no trailing zeros, no grouping.
QString localeNumber(const QString &pointText, const QLocale &locale = QLocale());

// The cells of one list row for a line: with six columns name, code, GPa,
// MPa, ksi, psi; with four name, code and the pair of the unit system.
// Numbers go through localeNumber; a value that is not one finite number
// shows as the file has it, never as a 0 it does not hold; a field the line
// lacks gives an empty cell, so a short line still takes its own row.
QStringList cells(const QString &line, qsizetype columnCount, bool isMetric, const QLocale &locale = QLocale());

// Whether a column of the lists holds numbers.
bool isValueColumn(qint64 column);

// The order of two value cells as they were written: read in the locale
// (a text the locale cannot read as a whole is read with a point as far as
// it is a number). -1, 0 or 1.
int compareValueCells(const QString &first, const QString &second, const QLocale &locale = QLocale());

} // namespace MaterialsList
