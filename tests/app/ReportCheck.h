#pragma once

#include "support/ScriptedDialogs.h"

#include <QString>

// Whether a recorded dialog is the error report of an error caught at that
// location and position.
inline bool isReportOf(const ShownDialog &shown, const QString &location, qint64 position)
{
    return shown.text.contains(QLatin1Char('\'') + location + QStringLiteral("' was caught.\n"))
        && shown.text.endsWith(QStringLiteral("Position: %1\n").arg(position));
}

// The caption that closes an error report without mailing it.
inline const QString kReportCancel = QStringLiteral("Cancel");
