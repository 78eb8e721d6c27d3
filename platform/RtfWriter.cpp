#include "platform/RtfWriter.h"

#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace RtfWriter {

namespace {

// Lines of the file end in CR LF, as every text the program writes; a
// reader of RTF ignores them.
const QString kLineEnd = QStringLiteral("\r\n");

// A UTF-16 unit by its number. RTF reads the number as a signed 16-bit
// value; "?" is what a reader without Unicode shows instead.
void appendNumbered(QString &out, char16_t unit)
{
    const int value = unit > 0x7FFF ? int(unit) - 0x10000 : int(unit);
    out += QStringLiteral("\\u%1?").arg(value);
}

// One character of text (a UTF-16 unit) as RTF.
void appendUnit(QString &out, char16_t unit)
{
    switch (unit) {
    case u'\\':
        out += QStringLiteral("\\\\");
        return;
    case u'{':
        out += QStringLiteral("\\{");
        return;
    case u'}':
        out += QStringLiteral("\\}");
        return;
    case u'\t':
        out += QStringLiteral("\\tab ");
        return;
    case char16_t(QChar::LineSeparator):
        out += QStringLiteral("\\line ");
        return;
    default:
        break;
    }
    if (unit >= 0x20 && unit < 0x7F) {
        out += QChar(unit);
        return;
    }
    appendNumbered(out, unit);
}

void appendText(QString &out, const QString &text)
{
    for (const QChar ch : text)
        appendUnit(out, ch.unicode());
}

// A name is plain text: a TAB or a line separator in it is a character of
// the name, not the control word that a reader would show as a break in
// the body.
void appendName(QString &out, const QString &name)
{
    for (const QChar ch : name) {
        if (ch == u'\t' || ch == QChar::LineSeparator)
            appendNumbered(out, ch.unicode());
        else
            appendUnit(out, ch.unicode());
    }
}

struct RunStyle
{
    QString family;
    int halfPoints = 24;
    bool bold = false;
};

RunStyle styleOf(const QTextCharFormat &format, const QFont &documentFont)
{
    const QFont font = format.font().resolve(documentFont);
    RunStyle style;
    style.family = font.family();
    double points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 0.75;
    if (points > 0)
        style.halfPoints = qRound(points * 2);
    style.bold = font.weight() > QFont::Medium;
    return style;
}

QString fontTable(const QStringList &families)
{
    QString table = QStringLiteral("{\\fonttbl ");
    for (qsizetype i = 0; i < families.size(); ++i) {
        table += QStringLiteral("{\\f%1 \\fnil ").arg(i);
        // A semicolon would end the name early.
        appendName(table, QString(families.at(i)).remove(QLatin1Char(';')));
        table += QStringLiteral(";}");
    }
    return table + QLatin1Char('}');
}

QString runStart(const RunStyle &style, qsizetype fontIndex)
{
    return QStringLiteral("\\f%1 \\fs%2 \\cf1 %3")
        .arg(fontIndex)
        .arg(style.halfPoints)
        .arg(style.bold ? QStringLiteral("\\b ") : QStringLiteral("\\b0 "));
}

} // namespace

QString fromDocument(const QTextDocument &document)
{
    const QFont documentFont = document.defaultFont();
    const RunStyle base = styleOf(QTextCharFormat(), documentFont);
    QStringList families{base.family};

    // The body first, collecting the families of the font table as they come.
    QString body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            body += QStringLiteral("\\par ") + kLineEnd;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const RunStyle style = styleOf(fragment.charFormat(), documentFont);
            qsizetype fontIndex = families.indexOf(style.family);
            if (fontIndex < 0) {
                fontIndex = families.size();
                families.append(style.family);
            }
            body += runStart(style, fontIndex);
            appendText(body, fragment.text());
        }
    }

    QString rtf = QStringLiteral("{\\rtf1 \\ansi \\ansicpg1252 \\deff0 \\uc1 ") + kLineEnd;
    rtf += fontTable(families) + kLineEnd;
    rtf += QStringLiteral("{\\colortbl ;\\red0 \\green0 \\blue0 ;}") + kLineEnd;
    rtf += QStringLiteral("\\pard \\plain ") + runStart(base, 0) + kLineEnd;
    rtf += body;
    rtf += QLatin1Char('}') + kLineEnd;
    return rtf;
}

} // namespace RtfWriter
