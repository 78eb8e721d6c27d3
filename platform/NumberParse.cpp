/*
 * Reads numbers in two ways. Text the user typed goes through a QLocale that rejects group
 * separators. Text from files uses a point as decimal separator and is read in the C locale.
 * pointNumberLength finds how long the leading number is; readPointNumber converts just that
 * prefix, and isPointNumber also requires nothing but blanks after it. The try, throwing and
 * integer variants add finiteness checks, exceptions or truncation and clamping on top.
 */
#include "platform/NumberParse.h"

#include "platform/Exceptions.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Length of the point-decimal number at the start of text[from...], 0 when
// there is none. A dangling exponent ("5e", "5e+") is not part of it.
qsizetype pointNumberLength(const QString &text, qsizetype from)
{
    qsizetype i = from;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    // Integer and fraction digits are counted together, so ".5" and "5." are numbers while "+",
    // "." or "-." give length 0.
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        // The exponent is taken only when a digit follows it: for "5e+" the scan stays after "5"
        // and the length is 1.
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - from;
}

// strtod follows LC_NUMERIC, which Qt sets from the environment; file
// numbers always use a point, so read them in the C locale.
double strtodC(const char *text)
{
    // The C locale is created once, on the first call, and kept for every later one.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return strtod_l(text, nullptr, cLocale);
}

qsizetype skipBlanks(const QString &text, qsizetype from)
{
    while (from < text.size() && text[from].isSpace())
        ++from;
    return from;
}

} // namespace

namespace NumberParse {

bool tryParseLocaleNumber(const QString &text, double &value, const QLocale &locale)
{
    QLocale reader = locale;
    // Under a locale whose group separator is ".", "1.360" then fails instead of reading as 1360.
    reader.setNumberOptions(reader.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double parsed = reader.toDouble(text, &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double parseLocaleNumber(const QString &text, const QLocale &locale)
{
    double value = 0;
    if (!tryParseLocaleNumber(text, value, locale))
        throw InvalidArgumentException(QStringLiteral("\"%1\" is not a number").arg(text));
    return value;
}

double readPointNumber(const QString &text)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype length = pointNumberLength(text, start);
    if (length == 0)
        return 0;
    // The prefix holds only ASCII signs, digits, a point and "e", so Latin-1 loses nothing.
    const QByteArray number = text.mid(start, length).toLatin1();
    return strtodC(number.constData());
}

bool isPointNumber(const QString &text)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype length = pointNumberLength(text, start);
    // " 7 " passes, while "7 mm" fails because the scan after the number stops at "m".
    return length > 0 && skipBlanks(text, start + length) == text.size();
}

bool tryReadPointNumber(const QString &text, double &value)
{
    if (!isPointNumber(text))
        return false;
    const double read = readPointNumber(text);
    if (!std::isfinite(read))
        return false;
    value = read;
    return true;
}

std::int64_t readLeadingInteger(const QString &text)
{
    const double value = readPointNumber(text);
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly a double and -2^63 is exactly the int64 minimum. Out-of-range values are
    // clamped before the cast: "1e30" gives max, and "-70.9" truncates to -70.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(value));
}

} // namespace NumberParse
