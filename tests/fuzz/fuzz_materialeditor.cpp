// The material editor over a materials file of any bytes and fields typed
// with any text: the material typed, adding it or changing a row into it,
// the counterpart of a value, and the file text the list is written as.
//
// The written file reads back, line by line and cell by cell, as the rows
// it was made of (a comma in a cell as a point, a TAB or line end as a
// blank): no cell breaks a line or a column. An edit is done exactly when
// the typed material is complete and not in the list yet. A counterpart is
// a whole number, given exactly when the value reads as a finite number.

#include "platform/NumberParse.h"
#include "windows/base/MaterialsEditing.h"
#include "windows/base/MaterialsList.h"
#include "windows/material_editor/MaterialFields.h"

#include "fuzz/FuzzCheck.h"

#include <QLocale>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

const std::array<QLocale, 3> &locales()
{
    static const std::array<QLocale, 3> all{QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                            QLocale(QLocale::French, QLocale::France)};
    return all;
}

QString text(FuzzedDataProvider &data, std::size_t maxLength)
{
    const std::string raw = data.ConsumeRandomLengthString(maxLength);
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

QString cellAsWritten(QString cell)
{
    cell.replace(QLatin1Char(','), QLatin1Char('.'));
    cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cell;
}

void checkFileText(const QString &header, const MaterialsEditing::Rows &rows)
{
    const QString written = MaterialsEditing::fileText(header, rows);
    if (rows.isEmpty()) {
        FUZZ_CHECK(written == header + MaterialsList::lineEnd(), written);
        return;
    }
    QString cleaned = written;
    FUZZ_CHECK(!MaterialsList::cleanUp(cleaned), written);
    const QStringList lines = MaterialsList::splitLines(written);
    FUZZ_CHECK(lines.size() == rows.size() + 1 && lines.first() == header, written);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList expected;
        for (const QString &cell : rows[i])
            expected.append(cellAsWritten(cell));
        FUZZ_CHECK(MaterialsList::splitFields(lines[i + 1]) == expected, lines[i + 1]);
    }
}

void checkEdit(const MaterialsEditing::Rows &rows, const QStringList &fields, const QLocale &locale,
               std::optional<qsizetype> changedRow)
{
    const std::optional<QStringList> typed = MaterialsEditing::typedMaterial(fields, locale);
    const QString detail = fields.join(QStringLiteral(" | "));
    if (typed) {
        FUZZ_CHECK(typed->size() == MaterialsList::kFieldCount, detail);
        FUZZ_CHECK(!typed->at(0).isEmpty() && !typed->at(1).isEmpty(), detail);
        for (qsizetype i = 2; i < typed->size(); ++i) {
            double value = 0;
            FUZZ_CHECK(NumberParse::tryParseLocaleNumber(typed->at(i), value, locale) && value >= 0, detail);
        }
    }
    const bool inList = typed && MaterialsEditing::hasLine(rows, MaterialsEditing::line(*typed));
    const MaterialsEditing::Edit added = MaterialsEditing::add(rows, fields, locale);
    using Outcome = MaterialsEditing::Outcome;
    FUZZ_CHECK(added.outcome == (!typed ? Outcome::EmptyField : inList ? Outcome::AlreadyInList : Outcome::Done),
               detail);
    if (added.outcome == Outcome::Done)
        FUZZ_CHECK(added.material == *typed, detail);
    const MaterialsEditing::Edit changed = MaterialsEditing::change(rows, fields, changedRow, locale);
    const Outcome expected = added.outcome != Outcome::Done ? added.outcome
                             : changedRow                  ? Outcome::Done
                                                           : Outcome::NoRow;
    FUZZ_CHECK(changed.outcome == expected, detail);
}

void checkCounterpart(const QString &value, bool toImperial, const QLocale &locale)
{
    const std::optional<QString> other = MaterialFields::counterpart(value, toImperial, locale);
    double read = 0;
    const bool number = NumberParse::tryParseLocaleNumber(value, read, locale);
    if (!number) {
        FUZZ_CHECK(!other, value);
        return;
    }
    // Only a value whose conversion leaves the doubles has none.
    const double factor = toImperial ? 145.0377377 : 1 / 145.0377377;
    if (!other) {
        FUZZ_CHECK(std::abs(read) > 1e302, value);
        return;
    }
    bool whole = false;
    const double counterpartValue = other->toDouble(&whole);
    FUZZ_CHECK(whole && !other->contains(QLatin1Char('.')) && !other->startsWith(QStringLiteral("-0")), *other);
    FUZZ_CHECK(std::abs(counterpartValue - read * factor) <= 0.5 + std::abs(read * factor) * 1e-6,
               value + QStringLiteral(" -> ") + *other);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = locales()[data.ConsumeIntegralInRange<std::size_t>(0, locales().size() - 1)];

    // The list as the editor loads it: the file's lines after the header,
    // split into their cells.
    QString file = text(data, 1024);
    MaterialsList::cleanUp(file);
    const QStringList lines = MaterialsList::splitLines(file);
    const QString header = lines.value(0);
    MaterialsEditing::Rows rows;
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows.append(MaterialsList::splitFields(lines[i]));

    QStringList fields;
    for (int i = 0; i < MaterialsList::kFieldCount; ++i)
        fields.append(i < 2 || data.ConsumeBool() ? text(data, 16) : rows.value(0).value(i));
    if (data.ConsumeBool())
        fields.removeLast();
    std::optional<qsizetype> changedRow;
    if (!rows.isEmpty() && data.ConsumeBool())
        changedRow = data.ConsumeIntegralInRange<qsizetype>(0, rows.size() - 1);
    checkEdit(rows, fields, locale, changedRow);

    if (const auto typed = MaterialsEditing::typedMaterial(fields, locale))
        rows.append(*typed);
    checkFileText(header, rows);

    for (qsizetype i = 2; i < fields.size(); ++i)
        checkCounterpart(fields[i], i % 2 == 0, locale);
    return 0;
}
