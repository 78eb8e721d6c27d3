// A translation file of any bytes, through the lookup. The lookup never
// fails: every key answers the file's text for it when the file is a JSON
// object holding a text there that is not empty, and the English text
// otherwise; a code that is no plain language code never reaches a file.

#include "platform/Localised.h"

#include "fuzz/FuzzCheck.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>

namespace {

const QString kEnglish = QStringLiteral("English text");

struct Folder
{
    Folder()
    {
        // A file beside the folder that only a path out of it would reach.
        QFile outside(QDir(dir.path()).filePath(QStringLiteral("xx.json")));
        if (!outside.open(QIODevice::WriteOnly) || outside.write(R"({"Key": "outside"})") < 0)
            fuzzFailure("writing the file outside", outside.fileName());
        QDir(dir.path()).mkpath(QStringLiteral("translations"));
        path = QDir(dir.path()).filePath(QStringLiteral("translations"));
        Localised::setTranslationsFolder(path);
    }
    QTemporaryDir dir;
    QString path;
};

const Folder &folder()
{
    static const Folder f;
    return f;
}

void put(const QByteArray &bytes)
{
    QFile file(QDir(folder().path).filePath(QStringLiteral("xx.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFailure("writing the translation file", file.fileName());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    put(bytes);
    Localised::clearCache();

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject object = document.object();
    // Qt 6.4 may list a key twice (it drops a leading byte-order mark from
    // a key): the later text counts, as the lookup reads them in order.
    QHash<QString, QString> texts;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.value().isString() && !it.value().toString().isEmpty())
            texts.insert(it.key(), it.value().toString());
    }
    int checked = 0;
    for (auto it = object.begin(); it != object.end() && checked < 64; ++it, ++checked) {
        const QString found = Localised::text(it.key(), kEnglish, QStringLiteral("xx"));
        FUZZ_CHECK(found == texts.value(it.key(), kEnglish), it.key() + QStringLiteral(": ") + found);
    }
    const QString missing = QStringLiteral("No.such key \u2603");
    if (!object.contains(missing))
        FUZZ_CHECK(Localised::text(missing, kEnglish, QStringLiteral("xx")) == kEnglish, missing);

    // Codes from a hand-edited settings file.
    for (const QString &code : {QStringLiteral("../xx"), QStringLiteral("translations/../xx"), QStringLiteral("XX"),
                                QStringLiteral("xx "), QStringLiteral("x"), QStringLiteral("xxxx")}) {
        int asked = 0;
        for (auto it = object.begin(); it != object.end() && asked < 4; ++it, ++asked)
            FUZZ_CHECK(Localised::text(it.key(), kEnglish, code) == kEnglish, code + QStringLiteral(": ") + it.key());
        FUZZ_CHECK(Localised::text(QStringLiteral("Key"), kEnglish, code) == kEnglish, code);
    }
    return 0;
}
