// Number reading over any text, against std::from_chars as the reference.
//
// A typed number is read in one of several locales; the same text with the
// locale's decimal separator turned into a point must read the same through
// from_chars (a finite number, bit for bit), and a text that from_chars
// refuses the locale must refuse as well. Numbers from files (point decimal,
// whatever follows ignored) must give from_chars' value of the longest
// number they begin with.

#include "platform/NumberParse.h"

#include "fuzz/FuzzCheck.h"

#include <QLocale>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

const std::array<QLocale, 6> &locales()
{
    static const std::array<QLocale, 6> all{QLocale::c(),
                                            QLocale(QLocale::English, QLocale::UnitedStates),
                                            QLocale(QLocale::German, QLocale::Germany),
                                            QLocale(QLocale::French, QLocale::France),
                                            QLocale(QLocale::Dutch, QLocale::Netherlands),
                                            QLocale(QLocale::Spanish, QLocale::Spain)};
    return all;
}

QString hex(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toHex(' '));
}

// The whole text as from_chars reads it: a finite number, or none.
std::optional<double> wholeNumber(const std::string &text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// What from_chars makes of a text typed in the locale: its decimal
// separator becomes a point, a point (a group separator or no part of a
// number there) makes it no number, and the locale's signs and exponent
// become ASCII. Blanks around the number and a leading plus are allowed.
std::optional<double> referenceLocaleNumber(const QString &typed, const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    if (decimal != QLatin1String(".") && typed.contains(QLatin1Char('.')))
        return std::nullopt;
    QString text = typed.trimmed();
    text.replace(decimal, QStringLiteral("."));
    text.replace(locale.negativeSign(), QStringLiteral("-"));
    // Qt takes the minus sign of typesetting in every locale.
    text.replace(QChar(0x2212), QLatin1Char('-'));
    text.replace(locale.positiveSign(), QStringLiteral("+"));
    if (text.startsWith(QLatin1Char('+')) && text.size() > 1 && text[1] != QLatin1Char('-'))
        text.remove(0, 1);
    for (const QChar c : text) {
        // from_chars' own words ("inf", "nan") are no finite numbers anyway;
        // hex digits need "0x", which from_chars never takes here.
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    return wholeNumber(text.toStdString());
}

void checkLocaleNumber(const QString &typed, const QLocale &locale)
{
    double value = 0;
    const bool read = NumberParse::tryParseLocaleNumber(typed, value, locale);
    const std::optional<double> reference = referenceLocaleNumber(typed, locale);
    const QString detail = QStringLiteral("\"%1\" (%2) in %3: %4, from_chars %5")
                               .arg(typed, hex(typed), locale.name(),
                                    read ? QString::number(value, 'g', 17) : QStringLiteral("no number"),
                                    reference ? QString::number(*reference, 'g', 17) : QStringLiteral("no number"));
    FUZZ_CHECK(read == reference.has_value(), detail);
    if (read) {
        FUZZ_CHECK(std::isfinite(value), detail);
        FUZZ_CHECK(value == *reference && std::signbit(value) == std::signbit(*reference), detail);
    }
    bool thrown = false;
    try {
        const double parsed = NumberParse::parseLocaleNumber(typed, locale);
        FUZZ_CHECK(read && parsed == value, detail);
    } catch (const std::exception &) {
        thrown = true;
    }
    FUZZ_CHECK(thrown == !read, detail);
}

// The number a file's text begins with, as from_chars reads it: blanks
// skipped, a plus dropped before a digit or point; a text that does not
// begin with a digit or a point and a digit is none.
struct PointReference
{
    bool number = false;
    std::errc error{};
    double value = 0;
    bool whole = false; // nothing but blanks after it
};

PointReference referencePointNumber(const QString &fileText)
{
    PointReference reference;
    qsizetype i = 0;
    while (i < fileText.size() && fileText[i].isSpace())
        ++i;
    QString rest = fileText.mid(i);
    const auto startsNumber = [](const QString &t, qsizetype at) {
        const auto digit = [&](qsizetype k) { return k < t.size() && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
        return digit(at) || (at < t.size() && t[at] == QLatin1Char('.') && digit(at + 1));
    };
    if (rest.startsWith(QLatin1Char('+')) && startsNumber(rest, 1))
        rest.remove(0, 1);
    const qsizetype start = rest.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (!startsNumber(rest, start))
        return reference;
    // Only ASCII can be part of the number; cut there so that from_chars
    // sees no byte of a longer character.
    qsizetype ascii = 0;
    while (ascii < rest.size() && rest[ascii].unicode() <= 0x7f)
        ++ascii;
    const std::string text = rest.left(ascii).toStdString();
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), reference.value);
    reference.number = true;
    reference.error = parsed.ec;
    const qsizetype length = parsed.ptr - text.data();
    qsizetype after = length;
    while (after < rest.size() && rest[after].isSpace())
        ++after;
    reference.whole = after == rest.size();
    return reference;
}

void checkPointNumber(const QString &fileText)
{
    const double value = NumberParse::readPointNumber(fileText);
    const PointReference reference = referencePointNumber(fileText);
    const QString detail = QStringLiteral("\"%1\" (%2): %3, from_chars %4")
                               .arg(fileText, hex(fileText), QString::number(value, 'g', 17),
                                    QString::number(reference.value, 'g', 17));
    FUZZ_CHECK(!std::isnan(value), detail);
    if (!reference.number) {
        FUZZ_CHECK(value == 0 && !std::signbit(value), detail);
        FUZZ_CHECK(!NumberParse::isPointNumber(fileText), detail);
        FUZZ_CHECK(NumberParse::readLeadingInteger(fileText) == 0, detail);
        return;
    }
    FUZZ_CHECK(NumberParse::isPointNumber(fileText) == reference.whole, detail);
    if (reference.error == std::errc()) {
        FUZZ_CHECK(value == reference.value && std::signbit(value) == std::signbit(reference.value), detail);
    } else {
        // Beyond the double range: an infinity above it, zero or the
        // smallest subnormals below it.
        FUZZ_CHECK(reference.error == std::errc::result_out_of_range, detail);
        FUZZ_CHECK(std::isinf(value) || std::abs(value) <= std::numeric_limits<double>::min(), detail);
    }
    // Clamped to the 64-bit range.
    const std::int64_t whole = NumberParse::readLeadingInteger(fileText);
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        FUZZ_CHECK(whole == std::numeric_limits<std::int64_t>::max(), detail);
    else if (value < -limit)
        FUZZ_CHECK(whole == std::numeric_limits<std::int64_t>::min(), detail);
    else
        FUZZ_CHECK(whole == static_cast<std::int64_t>(std::trunc(value)), detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale &locale = locales()[data.ConsumeIntegralInRange<std::size_t>(0, locales().size() - 1)];
    const std::string raw = data.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    checkLocaleNumber(text, locale);
    checkPointNumber(text);
    return 0;
}
