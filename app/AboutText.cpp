/*
 * Joins seven About-box lines, each label glued straight to its value, with CR LF; the extra CR LF
 * after the join makes the last line end like the others.
 */
#include "app/AboutText.h"

#include "app/MakerConstants.h"

#include <QStringList>

QString AboutText::compose(const Texts &texts)
{
    const QStringList lines{
        QStringLiteral("Arvelo"),
        texts.versionLabel + texts.version,
        texts.releaseDateLabel + texts.buildDate.toString(QStringLiteral("yyyy-MM-dd")),
        texts.copyrightLabel + Maker::kCopyrightHolder + QLatin1Char(' ') + Maker::kCopyrightYears,
        QString(),
        texts.homepageLabel + texts.webAddress,
        QString(Maker::kMailAddress),
    };
    const QString lineEnd = QStringLiteral("\r\n");
    return lines.join(lineEnd) + lineEnd;
}
