#include "platform/Localised.h"

#include "platform/Exceptions.h"
#include "platform/Machine.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace {

struct State
{
    QString folder;
    bool folderSet = false;
    QHash<QString, QHash<QString, QString>> tables;
};

State &state()
{
    static State s;
    return s;
}

QHash<QString, QString> readTable(const QString &code)
{
    QHash<QString, QString> table;
    if (!Localised::isPlainCode(code))
        return table;
    // A file that is missing, cannot be read or is none (RegularFile) is
    // a language without translations.
    QByteArray bytes;
    try {
        bytes = RegularFile(QDir(Localised::translationsFolder()).filePath(code + QStringLiteral(".json"))).readAll();
    } catch (const IOException &) {
        return table;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return table;
    const QJsonObject object = document.object();
    // An empty text is an entry not yet translated: English is better than
    // an empty caption.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString() && !it.value().toString().isEmpty())
            table.insert(it.key(), it.value().toString());
    }
    return table;
}

const QHash<QString, QString> &tableFor(const QString &code)
{
    auto &tables = state().tables;
    auto it = tables.find(code);
    if (it == tables.end())
        it = tables.insert(code, readTable(code));
    return it.value();
}

} // namespace

namespace Localised {

QString text(const QString &key, const QString &englishDefault, const QString &languageCode)
{
    const QString code = languageCode.isEmpty() ? defaultLanguageCode() : languageCode;
    const auto &table = tableFor(code);
    const auto found = table.constFind(key);
    return found == table.constEnd() ? englishDefault : found.value();
}

void setTranslationsFolder(const QString &folder)
{
    auto &s = state();
    s.folder = folder;
    s.folderSet = true;
    s.tables.clear();
}

QString translationsFolder()
{
    const auto &s = state();
    if (s.folderSet)
        return s.folder;
    return QDir(Machine::current().executableFolder()).filePath(QStringLiteral("translations"));
}

void clearCache()
{
    state().tables.clear();
}

// Checked by hand: a regular expression would be compiled at every start
// for this one test.
bool isPlainCode(const QString &code)
{
    if (code.size() < 2 || code.size() > 3)
        return false;
    return std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

QString defaultLanguageCode()
{
    // "de_DE" gives "de"; the C locale gives "c", which names no file.
    return QLocale().name().section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace Localised
