// A materials file of any bytes through the steps the windows run: clean-up,
// split, completion of the imperial values, the cells of the lists in
// several locales and unit systems, and the order of value cells.
//
// Clean-up leaves only CR LF line ends, never two in a row nor one at the
// end, and is done after one pass. Completion keeps the fields a line has
// and appends whole numbers, or fails with one of its two documented
// errors. Every line makes a row of exactly the list's columns. The order
// of two cells is a consistent comparison.

#include "platform/Exceptions.h"
#include "windows/base/MaterialsList.h"

#include "fuzz/FuzzCheck.h"

#include <QLocale>
#include <QStringList>

#include <array>
#include <cstdint>

namespace {

const std::array<QLocale, 3> &locales()
{
    static const std::array<QLocale, 3> all{QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                            QLocale(QLocale::French, QLocale::France)};
    return all;
}

void checkCleanText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r'))
            FUZZ_CHECK(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'), text);
        if (text[i] == QLatin1Char('\n'))
            FUZZ_CHECK(i > 0 && text[i - 1] == QLatin1Char('\r'), text);
    }
    FUZZ_CHECK(!text.contains(QStringLiteral("\r\n\r\n")), text);
    FUZZ_CHECK(!text.endsWith(QStringLiteral("\r\n")), text);
    QString again = text;
    FUZZ_CHECK(!MaterialsList::cleanUp(again) && again == text, text);
}

bool isWholeNumber(const QString &field)
{
    bool ok = false;
    field.toLongLong(&ok);
    return ok;
}

// The line with its imperial values, or the line as it was when it cannot
// be completed.
QString completedLine(const QString &line)
{
    const QStringList fields = MaterialsList::splitFields(line);
    try {
        const QStringList completed = MaterialsList::completedFields(fields);
        FUZZ_CHECK(completed.size() >= MaterialsList::kFieldCount, line);
        FUZZ_CHECK(completed.mid(0, fields.size()) == fields, line);
        for (qsizetype i = fields.size(); i < completed.size(); ++i)
            FUZZ_CHECK(isWholeNumber(completed[i]), line + QStringLiteral(" -> ") + completed.join(QLatin1Char(',')));
        FUZZ_CHECK(MaterialsList::isComplete(completed.join(QLatin1Char(','))), line);
        return completed.join(QLatin1Char(','));
    } catch (const OutOfBoundsException &) {
        FUZZ_CHECK(fields.size() < 4, line);
    } catch (const InvalidArgumentException &) {
        FUZZ_CHECK(fields.size() == 4 || fields.size() == 5, line);
    }
    return line;
}

void checkRow(const QString &line, const QLocale &locale)
{
    FUZZ_CHECK(MaterialsList::cells(line, MaterialsList::kFieldCount, true, locale).size()
                   == MaterialsList::kFieldCount,
               line);
    for (const bool metric : {true, false})
        FUZZ_CHECK(MaterialsList::cells(line, 4, metric, locale).size() == 4, line);
}

void checkOrder(const QStringList &cells, const QLocale &locale)
{
    for (qsizetype i = 0; i + 1 < cells.size() && i < 8; ++i) {
        const QString &a = cells[i];
        const QString &b = cells[i + 1];
        const int ab = MaterialsList::compareValueCells(a, b, locale);
        FUZZ_CHECK(ab == -MaterialsList::compareValueCells(b, a, locale), a + QStringLiteral(" / ") + b);
        FUZZ_CHECK(MaterialsList::compareValueCells(a, a, locale) == 0, a);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString original = text;
    const bool changed = MaterialsList::cleanUp(text);
    FUZZ_CHECK(changed == (text != original), original);
    checkCleanText(text);

    QStringList lines = MaterialsList::splitLines(text);
    FUZZ_CHECK(MaterialsList::joinLines(lines) == text, text);
    // The header stays as it is; every material line is completed. Each
    // line is shown in one of the locales, the first ones only: a long
    // file adds nothing but time.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!MaterialsList::isComplete(lines[i]))
            lines[i] = completedLine(lines[i]);
        if (i < 32) {
            const QLocale &locale = locales()[std::size_t(i) % locales().size()];
            checkRow(lines[i], locale);
            checkOrder(MaterialsList::splitFields(lines[i]), locale);
        }
    }
    const QString written = MaterialsList::joinLines(lines);
    QString again = written;
    FUZZ_CHECK(!MaterialsList::cleanUp(again), written);
    return 0;
}
