/*
 * Builds the built-in materials text and transforms the text of MatList.csv. The built-in list is
 * kDefaultLines joined by CR LF, and the Dutch list is that text with names replaced. cleanUp
 * normalises line ends through unifyLineEnds and then removes empty lines and trailing ends.
 * splitLines and splitFields break the text down, and completedFields adds imperial values through
 * toImperial. cells and localeNumber make the shown cells, which compareValueCells reads back in
 * order to sort. The only state the functions share is the crLf string.
 */
#include "windows/base/MaterialsList.h"

#include "platform/Exceptions.h"
#include "platform/Int64Conversion.h"
#include "platform/NumberFormat.h"
#include "platform/NumberParse.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const QLatin1Char kComma(',');

// ksi per GPa, and equally psi per MPa (one million / 6894.75729316836).
constexpr double kImperialPerMetric = 145.03773773020924;

// The imperial values are data of their own, rounded by hand; they are not
// computed from the metric ones.
constexpr std::array kDefaultLines = {
    "Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],"
    "Maximum static stress [psi],Do not remove this line!",
    "Aluminum,5052-H32 HV=68,70.3,193,10200,28000",
    "Aluminum,5083-H32 HV=98,70.3,250,10200,36300",
    "Aluminum,6061-T6 HV=107,68.9,255,10000,37000",
    "Aluminum,6063-T6 HV=83,68.9,214,10000,31040",
    "Aluminum,6082-T6 HV=99,70,260,10150,37700",
    "Aluminum,7075-T6 HV=175,71.7,503,10400,72950",
    "Silicon Carbide,SC-30 CoorsTek,410,480,59465,69620",
    "Silicon Nitride,Si3N4 SN-220 Kyocera,290,610,42060,88470",
    "Stainless steel,AISI 301 HV=400,180,1100,26100,159550",
    "Stainless steel,AISI 304 HV=213,193,215,28000,31200",
    "Stainless steel,AISI 314 HV=180,200,300,29000,43500",
    "Steel S235,S235,210,235,30460,34100",
    "Steel S275,S275,210,275,30460,39900",
    "Steel S355,S355,210,355,30460,51500",
    "Tool Steel,AISI 420 HV=541,200,1360,29000,197250",
    "Tool Steel,AISI 440C HV=620,200,1900,29000,275570",
};

// In this order: the longer names go before "Steel" alone is replaced.
constexpr std::array<std::pair<const char *, const char *>, 4> kDutchNames = {{
    {"Aluminum", "Aluminium"},
    {"Stainless steel", "RVS"},
    {"Tool Steel", "Gereedschapsstaal"},
    {"Steel", "Staal"},
}};

const QString &crLf()
{
    // A function-local static, built on first use, so every caller gets the same string.
    static const QString text = QStringLiteral("\r\n");
    return text;
}

// Every line end as CR LF; true when one was written otherwise.
bool unifyLineEnds(QString &text)
{
    QString unified;
    unified.reserve(text.size());
    bool changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR followed by an LF is copied as one end and the LF skipped, which is no change:
        // "a\r\nb" stays, while "a\nb" becomes "a\r\nb" and returns true.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            unified += crLf();
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            unified += crLf();
            changed = true;
        } else {
            unified += c;
        }
    }
    // The text is replaced only when something changed.
    if (changed)
        text = unified;
    return changed;
}

const QString &fieldAt(const QStringList &fields, qsizetype index)
{
    if (index < 0 || index >= fields.size())
        throw OutOfBoundsException(QStringLiteral("A materials line has no field %1").arg(index));
    return fields.at(index);
}

QString cellOf(const QStringList &fields, qsizetype index, bool number, const QLocale &locale)
{
    // A field past the end of the line gives an empty cell.
    if (index >= fields.size())
        return QString();
    double value = 0;
    // Text fields, and numbers that do not read with a point, are shown exactly as written.
    if (!number || !NumberParse::tryReadPointNumber(fields.at(index), value))
        return fields.at(index);
    return MaterialsList::localeNumber(fields.at(index), locale);
}

double valueOf(const QString &field)
{
    double value = 0;
    if (!NumberParse::tryReadPointNumber(field, value))
        throw InvalidArgumentException(QStringLiteral("The materials value \"%1\" is no number").arg(field));
    return value;
}

double readCell(const QString &text, const QLocale &locale)
{
    double value = 0;
    if (NumberParse::tryParseLocaleNumber(text, value, locale))
        return value;
    // When the locale cannot read the text, it is read with a point instead, for example a cell
    // written with a point under a comma locale.
    return NumberParse::readPointNumber(text);
}

} // namespace

namespace MaterialsList {

QString fileName()
{
    return QStringLiteral("MatList.csv");
}

QString lineEnd()
{
    return crLf();
}

QString defaultList()
{
    QStringList lines;
    for (const char *line : kDefaultLines)
        lines.append(QString::fromLatin1(line));
    return joinLines(lines);
}

QString defaultListNL()
{
    QString text = defaultList();
    // Because the longer names are replaced first, "Stainless steel" becomes "RVS" before the
    // "Steel" step, and "Steel S235" becomes "Staal S235".
    for (const auto &[english, dutch] : kDutchNames)
        text.replace(QLatin1String(english), QLatin1String(dutch));
    return text;
}

QString builtInList(const QString &languageCode)
{
    // Only the exact code "nl" gets Dutch; "NL" or "nl-BE" get English.
    return languageCode == QLatin1String("nl") ? defaultListNL() : defaultList();
}

bool cleanUp(QString &text)
{
    bool changed = unifyLineEnds(text);
    const QString twoLineEnds = crLf() + crLf();
    // One pass turns three ends in a row into two, so the loop repeats until no pair is left.
    while (text.contains(twoLineEnds)) {
        text.replace(twoLineEnds, crLf());
        changed = true;
    }
    // A text made only of line ends ends up empty, which splitLines turns into no lines at all.
    while (text.endsWith(crLf())) {
        text.chop(crLf().size());
        changed = true;
    }
    return changed;
}

QStringList splitLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Only CR LF splits a line, so the text should go through cleanUp first.
    return text.split(crLf());
}

QString joinLines(const QStringList &lines)
{
    return lines.join(crLf());
}

QStringList splitFields(const QString &line)
{
    return line.split(kComma);
}

bool isComplete(const QString &line)
{
    // Five commas make six fields; more commas also count as complete.
    return line.count(kComma) + 1 >= kFieldCount;
}

QString toImperial(const QString &metricField)
{
    // "70.3" GPa gives about 10196.15 ksi, written as 10196. The 64-bit minimum is taken as the
    // sign that the conversion failed.
    const double value = valueOf(metricField) * kImperialPerMetric;
    const std::int64_t whole = toInt64OrMinimum(value);
    if (whole == std::numeric_limits<std::int64_t>::min())
        throw InvalidArgumentException(QStringLiteral("\"%1\" has no imperial value").arg(metricField));
    return QString::number(whole);
}

QStringList completedFields(const QStringList &fields)
{
    QStringList completed = fields;
    // A line with six fields or more is returned unchanged, and none of its values are read.
    if (completed.size() >= kFieldCount)
        return completed;
    // Field 3, the stress, is the last one a conversion reads.
    const QString stress = fieldAt(completed, 3);
    // Each value is read once only so that a non-number throws; the results are dropped. A
    // five-field line with a bad ksi therefore fails even though ksi is not converted.
    for (qsizetype field = kFirstValueColumn; field < completed.size(); ++field)
        valueOf(completed.at(field));
    // With four fields the ksi from field 2 lands at index 4, and the psi then lands at 5.
    // "Steel,S235,210,235" gains 30457 and 34083.
    if (completed.size() == 4)
        completed.append(toImperial(fieldAt(completed, 2)));
    completed.append(toImperial(stress));
    return completed;
}

QString localeNumber(const QString &pointText, const QLocale &locale)
{
    return NumberFormat::format(NumberParse::readPointNumber(pointText), QStringLiteral("0.#######"), locale);
}

QStringList cells(const QString &line, qsizetype columnCount, bool isMetric, const QLocale &locale)
{
    const QStringList fields = splitFields(line);
    QStringList row{cellOf(fields, 0, false, locale), cellOf(fields, 1, false, locale)};
    // Six columns show all four values. Any other count takes two values, starting at 2 for metric
    // and at 4 for imperial: the imperial row of the S235 line shows 30460 and 34100.
    if (columnCount == kFieldCount) {
        for (qsizetype field = 2; field < kFieldCount; ++field)
            row.append(cellOf(fields, field, true, locale));
    } else {
        const qsizetype first = isMetric ? 2 : 4;
        row.append(cellOf(fields, first, true, locale));
        row.append(cellOf(fields, first + 1, true, locale));
    }
    return row;
}

bool isValueColumn(qint64 column)
{
    return column >= kFirstValueColumn && column <= kLastValueColumn;
}

int compareValueCells(const QString &first, const QString &second, const QLocale &locale)
{
    const double a = readCell(first, locale);
    const double b = readCell(second, locale);
    if (a < b)
        return -1;
    // Equal values, and any pair where neither is less nor greater, give 0.
    return a > b ? 1 : 0;
}

} // namespace MaterialsList
