/*
 * Builds the hinge document as plain text from pieces that each carry their own CR LF, joined by
 * create in the order header, material, dimensions, results, footer. Every value goes through
 * valueLine. Its label is produced by named, which gives "label =" or "label SYMBOL =", or by
 * symbol, which gives "SYMBOL =". Nothing here parses or rounds numbers.
 */
#include "app/DocumentText.h"

#include "app/MakerConstants.h"

namespace DocumentText {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kTab = QStringLiteral("\t");
const QString kBlank = QStringLiteral(" ");

QString title(const QString &text)
{
    // Titles are indented three blanks and end in a colon: "Results" gives "   Results:" and CR
    // LF.
    return QStringLiteral("   ") + text + QStringLiteral(":") + kLineEnd;
}

QString valueLine(const QString &label, const Value &value)
{
    // An empty unit still leaves the blank before the line end: "D1 =", TAB, "2.5", blank, CR LF.
    return label + kTab + value.text + kBlank + value.unit + kLineEnd;
}

// "Height" becomes "Height =".
QString named(const QString &label)
{
    return label + QStringLiteral(" =");
}

QString named(const QString &label, const char *symbol)
{
    return label + kBlank + QString::fromLatin1(symbol) + QStringLiteral(" =");
}

QString symbol(const char *text)
{
    return QString::fromLatin1(text) + QStringLiteral(" =");
}

} // namespace

QString header(const Labels &labels, const QDate &today)
{
    // The date is always in year-month-day order whatever the locale; an empty line follows the
    // header.
    return labels.design + today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" - ...") + kLineEnd
        + kLineEnd;
}

QString materialBlock(const Shown &shown, const Labels &labels)
{
    QString text = title(labels.material);
    // With no row selected the name line is left out, and the block opens straight with Young's
    // modulus.
    if (shown.material)
        text += shown.material->name + QStringLiteral(", ") + shown.material->code + kLineEnd;
    text += valueLine(named(labels.youngsModulus), shown.youngsModulus);
    text += valueLine(named(labels.maxStress), shown.maxStress);
    return text + kLineEnd;
}

QString dimensionBlock(const Shown &shown, const Labels &labels)
{
    return title(labels.input) + valueLine(symbol("D1"), shown.d1) + valueLine(symbol("D2"), shown.d2)
        + valueLine(named(labels.height, "H"), shown.height) + valueLine(named(labels.thickness, "T"), shown.thickness)
        + valueLine(named(labels.length, "L"), shown.length)
        + valueLine(named(labels.deflection, "dZ"), shown.deflection) + kLineEnd;
}

QString resultsBlock(const Shown &shown, const Labels &labels)
{
    // The seven symbol-only coefficient lines come first, then an empty line, then force, stress
    // and rotation, then another empty line.
    return title(labels.results) + valueLine(symbol("Cx"), shown.cx) + valueLine(symbol("Cy"), shown.cy)
        + valueLine(symbol("Cz"), shown.cz) + valueLine(symbol("Cs"), shown.cs) + valueLine(symbol("Cxx"), shown.cxx)
        + valueLine(symbol("Cyy"), shown.cyy) + valueLine(symbol("Czz"), shown.czz) + kLineEnd
        + valueLine(named(labels.force), shown.force) + valueLine(named(labels.stress), shown.stress)
        + valueLine(named(labels.rotation), Value{shown.rotation, QStringLiteral("mrad")}) + kLineEnd;
}

QString footer(const QString &latestVersion)
{
    return QStringLiteral("- - - - - - - - - - - - - - - - -") + kLineEnd + kLineEnd + latestVersion + kLineEnd
        + QStringLiteral("Copyright (c) ") + QString(Maker::kCopyrightYears) + kBlank
        + QString(Maker::kCopyrightHolder) + kLineEnd
        + QString(Maker::kWebHost) + kLineEnd + kBlank;
}

QString create(const Shown &shown, const Labels &labels, const QDate &today, const QString &latestVersion)
{
    // No separator is inserted here; each piece already ends with its own line end.
    return header(labels, today) + materialBlock(shown, labels) + dimensionBlock(shown, labels)
        + resultsBlock(shown, labels) + footer(latestVersion);
}

} // namespace DocumentText
