#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

// Reads back the small part of RTF that the program's writer uses, to check
// what a word processor would find in a saved document: the text (a
// paragraph end as "\n", \tab as TAB, \line as U+2028), the runs of bold
// text and the font of each run, font and colour tables skipped. A break
// met inside the font table lands in the text, where a word processor
// shows it. Records what a strict reader would stumble over: a control word
// not ended by a blank (or "?" after \uN), unbalanced braces, a character
// outside ASCII.
struct RtfReading
{
    QString text;
    QStringList boldRuns;
    qsizetype paragraphEnds = 0;
    bool asciiOnly = true;
    bool bracesBalanced = true;
    QStringList undelimitedWords;
    // The numbers of every \fs and \cf met in the body.
    QList<int> fontSizes;
    QList<int> colours;
    // The entries of the colour table, e.g. "\red0 \green0 \blue0 ".
    QString colourTable;
    // The names of the font table, in order.
    QStringList fonts;
    // The text of the body in runs of one font, each named by the font
    // table's entry for its \fN ("no font N" where the table has none).
    QList<std::pair<QString, QString>> fontRuns;

    static RtfReading read(const QString &rtf)
    {
        RtfReading r;
        struct State
        {
            bool bold = false;
            int font = -1;
            QString destination;
        };
        QList<State> stack{State()};
        QString boldRun;
        QString fontName;
        QMap<int, QString> fontsByNumber;
        auto put = [&](QChar ch) {
            State &state = stack.last();
            if (state.destination == QLatin1String("fonttbl")) {
                if (ch == QLatin1Char(';')) {
                    r.fonts.append(fontName);
                    fontsByNumber.insert(state.font, fontName);
                    fontName.clear();
                } else {
                    fontName += ch;
                }
                return;
            }
            if (!state.destination.isEmpty())
                return;
            r.text += ch;
            const QString font = fontsByNumber.value(state.font, QStringLiteral("no font %1").arg(state.font));
            if (r.fontRuns.isEmpty() || r.fontRuns.last().first != font)
                r.fontRuns.append({font, QString()});
            r.fontRuns.last().second += ch;
            // A bold run ends with its paragraph.
            if (ch == QLatin1Char('\n') && !boldRun.isEmpty())
                r.boldRuns.append(std::exchange(boldRun, QString()));
            else if (state.bold)
                boldRun += ch;
            else if (!boldRun.isEmpty())
                r.boldRuns.append(std::exchange(boldRun, QString()));
        };
        auto putBreak = [&](QChar ch) {
            if (stack.last().destination == QLatin1String("fonttbl"))
                r.text += ch;
            else
                put(ch);
        };
        auto endBold = [&] {
            if (!boldRun.isEmpty())
                r.boldRuns.append(std::exchange(boldRun, QString()));
        };
        qsizetype depth = 0;
        for (qsizetype i = 0; i < rtf.size(); ++i) {
            const QChar ch = rtf.at(i);
            if (ch.unicode() > 0x7F)
                r.asciiOnly = false;
            if (ch == QLatin1Char('{')) {
                ++depth;
                stack.append(stack.last());
                continue;
            }
            if (ch == QLatin1Char('}')) {
                if (--depth < 0)
                    r.bracesBalanced = false;
                if (stack.size() > 1)
                    stack.removeLast();
                continue;
            }
            if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
                continue;
            if (ch != QLatin1Char('\\')) {
                if (stack.last().destination == QLatin1String("colortbl"))
                    r.colourTable += ch;
                put(ch);
                continue;
            }
            ++i;
            if (i >= rtf.size())
                break;
            const QChar next = rtf.at(i);
            if (!next.isLetter()) {
                put(next);
                continue;
            }
            QString word;
            while (i < rtf.size() && rtf.at(i).isLetter())
                word += rtf.at(i++);
            QString number;
            while (i < rtf.size() && (rtf.at(i).isDigit() || (number.isEmpty() && rtf.at(i) == QLatin1Char('-'))))
                number += rtf.at(i++);
            const bool hasNumber = !number.isEmpty();
            const int value = number.toInt();
            const QChar delimiter = i < rtf.size() ? rtf.at(i) : QChar();
            if (word == QLatin1String("u")) {
                if (delimiter != QLatin1Char('?'))
                    r.undelimitedWords.append(word + number);
                put(QChar(char16_t(value & 0xFFFF)));
                continue; // the "?" is skipped by the loop
            }
            if (delimiter != QLatin1Char(' '))
                r.undelimitedWords.append(word + number);
            if (delimiter != QLatin1Char(' '))
                --i;
            if (stack.last().destination == QLatin1String("colortbl"))
                r.colourTable += QLatin1Char('\\') + word + number + QLatin1Char(' ');
            if (word == QLatin1String("fonttbl") || word == QLatin1String("colortbl")) {
                stack.last().destination = word;
            } else if (word == QLatin1String("b")) {
                stack.last().bold = !hasNumber || value != 0;
                if (!stack.last().bold)
                    endBold();
            } else if (word == QLatin1String("plain")) {
                stack.last().bold = false;
                endBold();
            } else if (word == QLatin1String("par")) {
                ++r.paragraphEnds;
                putBreak(QLatin1Char('\n'));
            } else if (word == QLatin1String("tab")) {
                putBreak(QLatin1Char('\t'));
            } else if (word == QLatin1String("line")) {
                putBreak(QChar::LineSeparator);
            } else if (word == QLatin1String("f")) {
                stack.last().font = value;
            } else if (word == QLatin1String("fs") && stack.last().destination.isEmpty()) {
                r.fontSizes.append(value);
            } else if (word == QLatin1String("cf") && stack.last().destination.isEmpty()) {
                r.colours.append(value);
            }
        }
        endBold();
        if (depth != 0)
            r.bracesBalanced = false;
        return r;
    }
};
