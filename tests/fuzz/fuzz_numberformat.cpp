// The pattern formatter over any double and any pattern. Half the inputs
// build a pattern from parts whose text is known (placeholders, point,
// exponent, escaped literals in up to four sections), and the written text
// must be exactly what a plain decimal rounding of the value's shortest
// digits gives, and read back to the rounded value; literal sections print
// as written. The other half give the formatter raw pattern text, which must
// merely never fail.

#include "platform/NumberFormat.h"

#include "fuzz/FuzzCheck.h"

#include <QLocale>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Four locales, so the decimal point written is a point for C and US English and a comma for
// German and French.
const std::array<QLocale, 4> &locales()
{
    static const std::array<QLocale, 4> all{QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                            QLocale(QLocale::French, QLocale::France),
                                            QLocale(QLocale::English, QLocale::UnitedStates)};
    return all;
}

// A section as the pattern's author meant it.
struct SectionSpec
{
    QString prefix; // literal text, printed as it stands
    QString suffix;
    bool hasNumber = false;
    std::string integer;  // '0' and '#' before the point
    bool point = false;
    std::string decimals; // '0' and '#' after the point
    bool scientific = false;
    QChar letter = QLatin1Char('E');
    QChar exponentSign;   // none, '+' or '-'
    int exponentZeros = 1;

    // Only '0' placeholders force a digit; '#' placeholders are optional.
    int minIntegerDigits() const { return int(std::count(integer.begin(), integer.end(), '0')); }
    int minDecimals() const { return int(std::count(decimals.begin(), decimals.end(), '0')); }
    // Every decimal placeholder, '0' or '#', is a place that the value is rounded to.
    int maxDecimals() const { return int(decimals.size()); }

    // Rebuilds the pattern text the spec stands for: escaped prefix, integer placeholders, point
    // and decimals, exponent letter, optional sign and zeros, then escaped suffix. A spec without
    // a number yields only its literals.
    QString patternText() const
    {
        QString text = escaped(prefix);
        if (hasNumber) {
            text += QString::fromStdString(integer);
            if (point)
                text += QLatin1Char('.') + QString::fromStdString(decimals);
            if (scientific) {
                text += letter;
                if (!exponentSign.isNull())
                    text += exponentSign;
                text += QString(exponentZeros, QLatin1Char('0'));
            }
        }
        return text + escaped(suffix);
    }

    // A backslash goes before every character, so a literal made of pattern characters, such as
    // "0#", still prints as written.
    static QString escaped(const QString &literal)
    {
        QString text;
        for (const QChar c : literal)
            text += QLatin1Char('\\') + c;
        return text;
    }
};

// value = 0.digits x 10^pointPos, digits without leading or trailing zeros;
// no digits for zero. Taken from the fewest significant digits that read
// back as the value.
struct Decimal
{
    std::string digits;
    int pointPos = 0;
};

Decimal shortestDecimal(double value)
{
    Decimal d;
    if (value == 0)
        return d;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, written.ptr);
    int exponent = 0;
    const std::size_t e = text.find('e');
    if (e != std::string::npos)
        exponent = std::stoi(text.substr(e + 1));
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    int integerDigits = int(point == std::string::npos ? mantissa.size() : point);
    for (const char c : mantissa) {
        if (c != '.')
            d.digits += c;
    }
    // Dropping a leading zero moves the point left, so integerDigits shrinks with it to keep the
    // value.
    while (!d.digits.empty() && d.digits.front() == '0') {
        d.digits.erase(d.digits.begin());
        --integerDigits;
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    d.pointPos = integerDigits + exponent;
    return d;
}

// Adds one in the last place of a digit string; true on a carry out.
bool increment(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Keeps `keep` digits, half away from zero; false when nothing is left.
void roundDigits(std::string &digits, std::size_t keep, bool &carry)
{
    // Rounds on the first dropped digit alone; the digits hold a magnitude, so rounding up means
    // away from zero. "125" kept to 2 gives "13"; with keep 0, "5" becomes "1" with a carry.
    carry = false;
    if (digits.size() <= keep)
        return;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up)
        carry = increment(digits);
}

QString trimmedDecimals(std::string decimals, int minDecimals)
{
    // Drops trailing zeros only as far as the optional '#' decimals reach: "500" with one '0'
    // placeholder gives "5".
    while (int(decimals.size()) > minDecimals && decimals.back() == '0')
        decimals.pop_back();
    return QString::fromStdString(decimals);
}

QString joined(const QString &integer, const QString &decimals, const QString &point)
{
    // When both sides are empty, a single zero still prints, as when 0 passes through the pattern
    // "#".
    if (integer.isEmpty() && decimals.isEmpty())
        return QStringLiteral("0");
    return decimals.isEmpty() ? integer : integer + point + decimals;
}

QString fixedNumber(const SectionSpec &s, double value, const QString &point, bool &zero)
{
    const Decimal d = shortestDecimal(value);
    std::string integer;
    std::string fraction;
    // Splits the shortest digits at the point: 0.007 (pointPos -2) gives fraction "007", and 1200
    // (digits "12", pointPos 4) gives integer "1200".
    if (d.digits.empty()) {
    } else if (d.pointPos <= 0) {
        fraction = std::string(std::size_t(-d.pointPos), '0') + d.digits;
    } else if (d.pointPos >= int(d.digits.size())) {
        integer = d.digits + std::string(std::size_t(d.pointPos) - d.digits.size(), '0');
    } else {
        integer = d.digits.substr(0, std::size_t(d.pointPos));
        fraction = d.digits.substr(std::size_t(d.pointPos));
    }
    const auto places = std::size_t(s.maxDecimals());
    std::string all = integer + fraction;
    bool carry = false;
    // Integer and fraction are rounded together so a carry can run into the integer part. For
    // example, 9.96 with one decimal turns "996", kept to 2, into "100" with a carry, so the
    // integer becomes "10" and the fraction "0".
    roundDigits(all, integer.size() + places, carry);
    const std::size_t integerSize = integer.size() + (carry ? 1 : 0);
    integer = all.substr(0, integerSize);
    fraction = all.substr(integerSize);
    fraction.resize(places, '0');
    // Zero is judged on the rounded digits before any padding to minimum widths; a value that
    // rounds to nothing makes expectedText switch to the zero section.
    zero = integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (int(integer.size()) < s.minIntegerDigits())
        integer.insert(0, std::size_t(s.minIntegerDigits()) - integer.size(), '0');
    return joined(QString::fromStdString(integer), trimmedDecimals(fraction, s.minDecimals()), point);
}

QString scientificNumber(const SectionSpec &s, double value, const QString &point, bool &zero)
{
    Decimal d = shortestDecimal(value);
    zero = d.digits.empty();
    // The mantissa carries as many integer digits as the pattern has integer placeholders, at
    // least one, and the exponent absorbs the rest. For example, 1234.5 under "0.00E0" keeps the 3
    // digits "123" with exponent 4 - 1 = 3, giving 1.23E3.
    const auto places = std::size_t(std::max<int>(int(s.integer.size()), 1));
    const std::size_t keep = places + std::size_t(s.maxDecimals());
    bool carry = false;
    roundDigits(d.digits, keep, carry);
    // A carry such as "99" to "100" adds a digit, so the point moves one place to the right.
    if (carry)
        ++d.pointPos;
    const int exponent = zero ? 0 : d.pointPos - int(places);
    std::string digits = d.digits;
    // Short digit strings are padded with zeros to the kept length. After a carry the string is
    // one digit longer, and that trailing zero falls outside both substrings below.
    digits.resize(std::max(keep, digits.size()), '0');
    const QString integer = QString::fromStdString(digits.substr(0, places));
    const QString decimals = trimmedDecimals(digits.substr(places, std::size_t(s.maxDecimals())), s.minDecimals());
    QString exponentText = QString::number(std::abs(exponent));
    exponentText = QString(std::max<qsizetype>(0, s.exponentZeros - exponentText.size()), QLatin1Char('0'))
                   + exponentText;
    // A negative exponent always prints its minus. A plus appears only when the pattern asks for
    // one, and a '-' in the pattern adds nothing for positive exponents.
    if (exponent < 0)
        exponentText.prepend(QLatin1Char('-'));
    else if (s.exponentSign == QLatin1Char('+'))
        exponentText.prepend(QLatin1Char('+'));
    return joined(integer, decimals, point) + s.letter + exponentText;
}

QString sectionText(const SectionSpec &s, double value, const QString &point, bool &zero)
{
    // A section with only literals prints them for any value; it counts as zero only when the
    // value itself is zero.
    if (!s.hasNumber) {
        zero = value == 0;
        return s.prefix + s.suffix;
    }
    const QString number = s.scientific ? scientificNumber(s, value, point, zero) : fixedNumber(s, value, point, zero);
    return s.prefix + number + s.suffix;
}

QString expectedText(const std::vector<SectionSpec> &sections, const QStringList &texts, double value,
                     const QString &point)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    const bool negative = value < 0;
    // A negative value uses the second section only when that section is present and non-empty.
    // Otherwise the first section prints the magnitude, and a minus goes before the whole text.
    const bool ownNegative = negative && texts.size() >= 2 && !texts[1].isEmpty();
    const SectionSpec &zeroSection = texts.size() >= 3 && !texts[2].isEmpty() ? sections[2] : sections[0];
    bool zero = false;
    const QString text = sectionText(ownNegative ? sections[1] : sections[0], std::fabs(value), point, zero);
    // A value whose digits round to nothing prints the zero section (the third if it is non-empty,
    // else the first) for 0.0, with no sign.
    if (zero) {
        bool unused = false;
        return sectionText(zeroSection, 0.0, point, unused);
    }
    return negative && !ownNegative ? QLatin1Char('-') + text : text;
}

// A literal of a few characters, some of them the pattern's own.
QString literal(FuzzedDataProvider &data)
{
    // Includes the pattern's own characters, so escaping is exercised as well as plain letters.
    static const QString alphabet = QStringLiteral("0#.;\\eE+- abcxyzÄ€\u2212%");
    QString text;
    const int length = data.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < length; ++i)
        text += alphabet[data.ConsumeIntegralInRange<qsizetype>(0, alphabet.size() - 1)];
    return text;
}

std::string placeholders(FuzzedDataProvider &data, int maxLength)
{
    std::string text;
    const int length = data.ConsumeIntegralInRange(0, maxLength);
    for (int i = 0; i < length; ++i)
        text += data.ConsumeBool() ? '0' : '#';
    return text;
}

SectionSpec section(FuzzedDataProvider &data)
{
    SectionSpec s;
    s.prefix = literal(data);
    s.integer = placeholders(data, 4);
    s.point = data.ConsumeBool();
    if (s.point)
        s.decimals = placeholders(data, 20);
    s.hasNumber = !s.integer.empty() || s.point;
    if (s.hasNumber && data.ConsumeBool()) {
        s.scientific = true;
        s.letter = data.ConsumeBool() ? QLatin1Char('E') : QLatin1Char('e');
        const int sign = data.ConsumeIntegralInRange(0, 2);
        s.exponentSign = sign == 0 ? QChar() : sign == 1 ? QLatin1Char('+') : QLatin1Char('-');
        s.exponentZeros = data.ConsumeIntegralInRange(1, 4);
    }
    s.suffix = literal(data);
    return s;
}

double value(FuzzedDataProvider &data)
{
    // Raw bit patterns reach NaN, infinities, subnormals and the largest doubles.
    if (data.ConsumeBool())
        return std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
    // Short decimals, where rounding meets its halfway cases.
    const auto whole = double(data.ConsumeIntegralInRange<std::int64_t>(-100000000, 100000000));
    // Short decimals such as 125 / 10^2 = 1.25, where a half often falls exactly on a rounding
    // place.
    return whole / std::pow(10.0, data.ConsumeIntegralInRange(0, 9));
}

// The number a section wrote, read back with a point, lies within half a
// unit of its last place from the value.
void checkReadsBack(QString written, bool signAdded, const SectionSpec &s, const QString &point, double value)
{
    const QString whole = written;
    // For a negative value without its own section, the added minus sits before the prefix, so it
    // is removed first.
    if (signAdded)
        written.remove(0, 1);
    // The number is whatever lies between prefix and suffix; its locale point is then turned back
    // into '.' for from_chars.
    QString number = written.mid(s.prefix.size(), written.size() - s.prefix.size() - s.suffix.size());
    number.replace(point, QStringLiteral("."));
    const std::string text = number.toStdString();
    double read = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), read);
    FUZZ_CHECK(parsed.ptr == text.data() + text.size(), whole);
    // Rounding the largest doubles up may leave their range ("2E308").
    if (parsed.ec == std::errc::result_out_of_range && std::abs(value) > 1e307)
        return;
    FUZZ_CHECK(parsed.ec == std::errc(), whole);
    const int places = std::max<int>(int(s.integer.size()), 1);
    // Half a unit of the last written place. Fixed patterns use 10^-maxDecimals. Scientific ones
    // scale the mantissa's last place by the number read, roughly: read 1230 with one integer and
    // two decimal places gives 1230 x 10^-2 = 12.3.
    const double unit = s.scientific ? std::abs(read) * std::pow(10.0, 1 - places - s.maxDecimals())
                                     : std::pow(10.0, -s.maxDecimals());
    const double tolerance = 0.5 * unit * (1 + 1e-9) + std::abs(value) * 1e-15;
    FUZZ_CHECK(std::abs(read - value) <= tolerance,
               whole + QStringLiteral(" reads as ") + QString::number(read, 'g', 17));
}

void structured(FuzzedDataProvider &data)
{
    const QLocale &locale = locales()[data.ConsumeIntegralInRange<std::size_t>(0, locales().size() - 1)];
    const double v = value(data);
    std::vector<SectionSpec> sections;
    QStringList texts;
    const int count = data.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < count; ++i) {
        // An empty section stands for the first one.
        sections.push_back(i > 0 && data.ConsumeIntegralInRange(0, 5) == 0 ? SectionSpec{} : section(data));
        texts.append(sections.back().patternText());
    }
    const QString pattern = texts.join(QLatin1Char(';'));
    const QString point = locale.decimalPoint();
    const QString written = NumberFormat::format(v, pattern, locale);
    const QString expected = expectedText(sections, texts, v, point);
    FUZZ_CHECK(written == expected, QStringLiteral("value %1, pattern \"%2\", locale %3: \"%4\", expected \"%5\"")
                                        .arg(QString::number(v, 'g', 17), pattern, locale.name(), written, expected));

    // Non-finite and zero values print fixed words or the zero section, so there are no digits to
    // read back.
    if (!std::isfinite(v) || v == 0)
        return;
    const bool ownNegative = v < 0 && texts.size() >= 2 && !texts[1].isEmpty();
    const SectionSpec &used = ownNegative ? sections[1] : sections[0];
    bool zero = false;
    // Recomputes only whether the used section rounded the value to zero, in which case the zero
    // section was printed instead.
    sectionText(used, std::fabs(v), point, zero);
    if (used.hasNumber && !zero)
        checkReadsBack(written, v < 0 && !ownNegative, used, point, std::fabs(v));
}

void rawPattern(FuzzedDataProvider &data)
{
    const QLocale &locale = locales()[data.ConsumeIntegralInRange<std::size_t>(0, locales().size() - 1)];
    const double v = value(data);
    const std::string bytes = data.ConsumeRemainingBytesAsString();
    const QString pattern = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    // Raw patterns only have to format without failing; the one output checked is that NaN prints
    // as "NaN" whatever the pattern.
    const QString written = NumberFormat::format(v, pattern, locale);
    if (std::isnan(v))
        FUZZ_CHECK(written == QStringLiteral("NaN"), written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // The first choice the input makes picks between the structured and the raw-pattern checks,
    // and each one consumes the rest of the input.
    if (data.ConsumeBool())
        structured(data);
    else
        rawPattern(data);
    return 0;
}
