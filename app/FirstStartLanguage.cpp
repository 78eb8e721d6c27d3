/*
 * Maps between language codes and the names shown in the first-start list through one fixed
 * four-row table. A code not in the table, English included, gives an empty name, and any unknown
 * name gives "en".
 */
#include "app/FirstStartLanguage.h"

#include <array>

namespace FirstStartLanguage {
namespace {

struct Row
{
    const char *code;
    const char *name; // UTF-8
};

constexpr std::array<Row, 4> kRows{{
    {"nl", "Nederlands"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
}};

} // namespace

QString nameOf(const QString &code)
{
    for (const Row &row : kRows) {
        if (code == QLatin1String(row.code))
            return QString::fromUtf8(row.name);
    }
    return QString();
}

QString codeOf(const QString &name)
{
    for (const Row &row : kRows) {
        if (name == QString::fromUtf8(row.name))
            return QString::fromLatin1(row.code);
    }
    return QStringLiteral("en");
}

QString proposal(const QLocale &systemLocale)
{
    const QString name = systemLocale.name();
    // "C", any-language locales and names not starting with two letters give "en"; otherwise the
    // first two letters are used, so "fr_CA" gives "fr".
    if (systemLocale.language() == QLocale::C || systemLocale.language() == QLocale::AnyLanguage
        || name.size() < 2 || !name.at(0).isLetter() || !name.at(1).isLetter())
        return QStringLiteral("en");
    return name.left(2);
}

} // namespace FirstStartLanguage
