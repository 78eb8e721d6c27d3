/*
 * Writes a double by a pattern of up to three ";"-separated sections. splitSections cuts the
 * pattern, and parseSection reads each part into a Section: literal prefix, placeholder counts,
 * exponent settings and literal suffix. decompose turns the absolute value into its shortest
 * decimal digits, Digits::roundTo cuts them to the places the section holds, and fixedText or
 * scientificText lays them out with the locale's point. format picks the section by sign and, when
 * rounding leaves no digit, writes zero with the zero section instead.
 */
#include "platform/NumberFormat.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One section of a pattern: literal text around one number.
struct Section
{
    QString prefix;
    QString suffix;
    bool hasNumber = false;
    // Also the width of the mantissa's integer part in scientific notation (see mantissaPlaces).
    int integerPlaces = 0; // "0" and "#" before the point
    int minIntegerDigits = 0; // "0" before the point
    int minDecimals = 0; // "0" after the point
    int maxDecimals = 0; // "0" and "#" after the point
    bool scientific = false;
    // Kept as written, so "e00" writes a lower-case letter.
    QChar exponentLetter;
    bool exponentAlwaysSigned = false;
    // The least number of exponent digits: the count of zeros after the letter and sign.
    int exponentDigits = 0;
};

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

// Splits at the ";" that are not escaped; escapes stay in the parts.
QStringList splitSections(const QString &pattern)
{
    QStringList sections;
    QString current;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // An escape and its character stay together, so an escaped ";" never splits; a lone
        // trailing backslash is kept as an ordinary character.
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
        } else if (c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last part is always appended, so "" gives one empty section and "0;" gives "0" and "".
    sections.append(current);
    return sections;
}

// Length of an exponent part ("E00", "e+0") at text[i...], 0 when none.
qsizetype exponentLength(const QString &text, qsizetype i)
{
    if (i >= text.size() || (text[i] != QLatin1Char('E') && text[i] != QLatin1Char('e')))
        return 0;
    qsizetype j = i + 1;
    if (j < text.size() && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
        ++j;
    const qsizetype zerosFrom = j;
    while (j < text.size() && text[j] == QLatin1Char('0'))
        ++j;
    // "E+00" gives 4 and "E0" gives 2; "E" or "E+" with no zero gives 0, so the letter stays a
    // literal.
    return j > zerosFrom ? j - i : 0;
}

Section parseSection(const QString &text)
{
    Section section;
    enum { Prefix, Number, Suffix } state = Prefix;
    bool afterPoint = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A second "." is no number character, so it ends the number and becomes suffix text.
        const bool numberChar = isPlaceholder(c) || (c == QLatin1Char('.') && !afterPoint);
        // Once in the suffix, placeholders are literal: in "0x0" the second "0" is suffix text.
        if (state != Suffix && numberChar) {
            state = Number;
            section.hasNumber = true;
            if (c == QLatin1Char('.')) {
                afterPoint = true;
            } else if (afterPoint) {
                ++section.maxDecimals;
                if (c == QLatin1Char('0'))
                    ++section.minDecimals;
            } else {
                ++section.integerPlaces;
                if (c == QLatin1Char('0'))
                    ++section.minIntegerDigits;
            }
            continue;
        }
        if (state == Number) {
            if (const qsizetype length = exponentLength(text, i)) {
                section.scientific = true;
                section.exponentLetter = c;
                // text[i + 1] exists, since length is at least 2; "E+00" gives mid "+00", so two
                // exponent digits.
                section.exponentAlwaysSigned = text[i + 1] == QLatin1Char('+');
                section.exponentDigits = int(text.mid(i + 1, length - 1).count(QLatin1Char('0')));
                i += length - 1;
                state = Suffix;
                continue;
            }
            state = Suffix;
        }
        QString &literal = state == Prefix ? section.prefix : section.suffix;
        // The backslash itself is dropped and only the next character kept; a trailing backslash
        // writes nothing.
        if (c == QLatin1Char('\\')) {
            if (i + 1 < text.size())
                literal += text[++i];
        } else {
            literal += c;
        }
    }
    return section;
}

// A non-negative value as decimal digits: value = 0.d1d2d3... x 10^pointPos.
// No leading or trailing zeros; no digits at all for zero.
struct Digits
{
    std::string digits;
    int pointPos = 0;

    bool isZero() const { return digits.empty(); }

    char at(int index) const
    {
        // Places outside the digits read as "0", so layouts can pad on either side: 0.05 is "5" at
        // pointPos -1, and decimals from index -1 read "05".
        return index >= 0 && index < int(digits.size()) ? digits[std::size_t(index)] : '0';
    }

    void stripTrailingZeros()
    {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    }

    // Keeps the first `keep` digits, rounding half away from zero; a carry
    // out of the first digit adds a new leading "1".
    void roundTo(int keep)
    {
        // A negative keep means the value lies wholly below the last kept place, so it becomes
        // zero.
        if (keep >= int(digits.size()))
            return;
        if (keep < 0) {
            digits.clear();
            return;
        }
        // With keep 2, 9.96 ("996", pointPos 1) rounds up, the carry turns "99" into "00", a "1"
        // is prepended and pointPos becomes 2: the value 10, stored as "1".
        const bool up = digits[std::size_t(keep)] >= '5';
        digits.resize(std::size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[std::size_t(i)] == '9')
                digits[std::size_t(i--)] = '0';
            if (i >= 0) {
                ++digits[std::size_t(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
        stripTrailingZeros();
    }
};

// The shortest digits that read back as the value (finite, >= 0).
Digits decompose(double value)
{
    Digits result;
    if (value == 0)
        return result;
    char buffer[64];
    // The shortest scientific form that reads back the same double, e.g. 12345.6 as "1.23456e+04".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, written.ptr);
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            result.digits += text[i];
    }
    // The exponent is one less than pointPos, since the digits read as 0.d1d2..., not d1.d2...;
    // here 12345.6 gives "123456" at 5.
    result.pointPos = std::atoi(text.c_str() + e + 1) + 1;
    result.stripTrailingZeros();
    return result;
}

// The decimals from `from` on (a digit index of d), `maxDecimals` of them,
// trailing zeros dropped down to `minDecimals`.
QString decimalsText(const Digits &d, int from, const Section &section)
{
    QString decimals;
    for (int i = 0; i < section.maxDecimals; ++i)
        decimals += QLatin1Char(d.at(from + i));
    // With "0.#######", 2.5 gives "5000000", cut to "5"; minDecimals "0"s are never dropped.
    while (decimals.size() > section.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return decimals;
}

QString joinNumber(const QString &integer, const QString &decimals, const QString &point)
{
    // A "#" pattern for 0, or for 0.4 after rounding, would write nothing.
    if (integer.isEmpty() && decimals.isEmpty())
        return QStringLiteral("0");
    return decimals.isEmpty() ? integer : integer + point + decimals;
}

// The number of rounded digits in fixed notation.
QString fixedText(const Digits &d, const Section &section, const QString &point)
{
    QString integer;
    // A pointPos of 0 or less leaves no integer digit, so 0.5 with "#.000" becomes ".500".
    for (int i = 0; i < d.pointPos; ++i)
        integer += QLatin1Char(d.at(i));
    while (integer.size() < section.minIntegerDigits)
        integer.prepend(QLatin1Char('0'));
    return joinNumber(integer, decimalsText(d, d.pointPos, section), point);
}

int mantissaPlaces(const Section &section)
{
    // At least one mantissa digit, so a pattern like ".00E00" still writes one before the point.
    return std::max(section.integerPlaces, 1);
}

// The number of rounded digits in scientific notation.
QString scientificText(const Digits &d, const Section &section, const QString &point)
{
    const int places = mantissaPlaces(section);
    // 12345.6 with "0.00E00" keeps "123" at pointPos 5, so the exponent is 5 - 1 = 4: "1.23E04".
    // 99960 rounds to "1" at pointPos 6, so "1.00E05". Zero takes exponent 0.
    const int exponent = d.isZero() ? 0 : d.pointPos - places;
    QString integer;
    for (int i = 0; i < places; ++i)
        integer += QLatin1Char(d.at(i));
    QString exponentText = QString::number(std::abs(exponent));
    while (exponentText.size() < section.exponentDigits)
        exponentText.prepend(QLatin1Char('0'));
    if (exponent < 0)
        exponentText.prepend(QLatin1Char('-'));
    else if (section.exponentAlwaysSigned)
        exponentText.prepend(QLatin1Char('+'));
    return joinNumber(integer, decimalsText(d, places, section), point)
        + section.exponentLetter + exponentText;
}

// The section's text for a non-negative value; `roundsToZero` tells whether
// the number it would write is zero.
QString sectionText(const Section &section, double value, const QString &point, bool &roundsToZero)
{
    // A section without placeholders writes only its literals and is zero only for an exact zero.
    roundsToZero = value == 0;
    if (!section.hasNumber)
        return section.prefix + section.suffix;
    Digits d = decompose(value);
    // The digits kept are those before the point plus the decimals: the integer digits in fixed
    // notation, the mantissa places in scientific notation.
    d.roundTo((section.scientific ? mantissaPlaces(section) : d.pointPos) + section.maxDecimals);
    roundsToZero = d.isZero();
    const QString number = section.scientific ? scientificText(d, section, point) : fixedText(d, section, point);
    return section.prefix + number + section.suffix;
}

} // namespace

namespace NumberFormat {

QString notANumberText()
{
    return QStringLiteral("NaN");
}

QString infinityText(bool negative)
{
    return negative ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

QString format(double value, const QString &pattern, const QLocale &locale)
{
    if (std::isnan(value))
        return notANumberText();
    if (std::isinf(value))
        return infinityText(value < 0);

    const QStringList texts = splitSections(pattern);
    std::vector<Section> sections;
    for (const QString &text : texts)
        sections.push_back(parseSection(text));
    const QString point = locale.decimalPoint();
    const bool negative = value < 0;
    // An empty negative or zero section ("0;;x") falls back to the first.
    const bool ownNegativeSection = negative && texts.size() >= 2 && !texts[1].isEmpty();
    const Section &zeroSection = texts.size() >= 3 && !texts[2].isEmpty() ? sections[2] : sections[0];

    bool roundsToZero = false;
    QString text = sectionText(ownNegativeSection ? sections[1] : sections[0], std::fabs(value), point, roundsToZero);
    if (roundsToZero) {
        bool unused = false;
        // The zero text is written unsigned from the zero section, so -0.001 with "0.00" gives
        // "0.00", not "-0.00".
        return sectionText(zeroSection, 0.0, point, unused);
    }
    if (negative && !ownNegativeSection)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace NumberFormat
