#pragma once

#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// The bold runs of a styled text, as the user sees them, in order.
inline QStringList boldRunsOf(const QTextDocument *document)
{
    QStringList runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontWeight() > QFont::Medium)
                runs.append(it.fragment().text());
        }
    }
    return runs;
}
