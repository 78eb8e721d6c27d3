// A settings file of any bytes, read as the program starts and written as
// it closes (the input fields keep what the file gave).
//
// The write never fails and always gives a settings file; it keeps every
// key the program does not own with its value; an original that was not a
// settings text (blank or a JSON object) is kept byte for byte beside it;
// reading loses no byte, whatever the encoding; and reading the written
// file and writing again gives the same file.

#include "app/MySettings.h"
#include "app/RWfiles.h"
#include "app/SettingsFile.h"
#include "app/TextFile.h"
#include "platform/Exceptions.h"

#include "fuzz/FuzzCheck.h"
#include "fuzz/QtJsonKeys.h"
#include "support/FakeMachine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <utility>
#include <optional>

namespace {

// A portable installation in a scratch folder: the settings folder is its
// "Data" folder.
struct Installation
{
    Installation()
    {
        machine.folder = root.path();
        const QDir dir(root.path());
        dir.mkpath(QStringLiteral("Data"));
        QFile marker(dir.filePath(QStringLiteral("Data/Portable.dat")));
        if (!marker.open(QIODevice::WriteOnly))
            fuzzFailure("making the portable installation", marker.fileName());
        marker.close();
        data = QDir(dir.filePath(QStringLiteral("Data")));

        // The program's own keys: those a write adds to empty data.
        MySettings &settings = MySettings::getInstance();
        settings.Data = QJsonObject();
        settings.UpdateSettingsKeepingInput();
        const QStringList keys = settings.Data.keys();
        ownKeys = QSet<QString>(keys.begin(), keys.end());
    }

    QTemporaryDir root;
    FakeMachine machine;
    QDir data;
    QSet<QString> ownKeys;
};

Installation &installation()
{
    static Installation i;
    return i;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFailure("writing the settings file", path);
}

// Whether the text holds every byte: read through a mark, it gives the
// bytes after the mark again in the mark's encoding (a doubled mark aside); read as UTF-8, it gives
// the bytes again; read as Windows-1252, each byte is one character.
bool holdsEveryByte(const QByteArray &bytes, const QString &text)
{
    const std::array<std::pair<QByteArray, QStringConverter::Encoding>, 3> marks{{
        {QByteArray("\xEF\xBB\xBF"), QStringConverter::Utf8},
        {QByteArray("\xFF\xFE"), QStringConverter::Utf16LE},
        {QByteArray("\xFE\xFF"), QStringConverter::Utf16BE},
    }};
    for (const auto &[mark, encoding] : marks) {
        if (bytes.startsWith(mark)) {
            QStringEncoder encoder(encoding);
            const QByteArray again = encoder.encode(text);
            // A second mark right after the first is dropped as well.
            const QByteArray rest = bytes.sliced(mark.size());
            if (!encoder.hasError() && (again == rest || mark + again == rest))
                return true;
            break;
        }
    }
    return text.toUtf8() == bytes || text.size() == bytes.size();
}

// The text of bytes that load as settings.
std::optional<QString> settingsText(const QByteArray &bytes)
{
    const QString text = TextFile::decode(bytes);
    FUZZ_CHECK(holdsEveryByte(bytes, text), QString::fromLatin1(bytes.toHex(' ')));
    if (!MySettings::IsSettingsText(text))
        return std::nullopt;
    return text;
}

QString valueText(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

QJsonObject objectOf(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError && document.isObject(),
               QString::fromUtf8(bytes) + QStringLiteral("\n") + error.errorString());
    return document.object();
}

// Reads the settings file and writes it back; false when it did not read.
bool readAndWrite()
{
    MySettings &settings = MySettings::getInstance();
    settings.Data = QJsonObject();
    bool readable = true;
    try {
        settings.Initialize();
    } catch (const JSONException &) {
        readable = false;
    }
    settings.UpdateSettingsKeepingInput();
    RWfiles files;
    FUZZ_CHECK(SettingsFile::save(files, settings.formattedText()), settings.formattedText());
    return readable;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    Installation &in = installation();
    const QString file = in.data.filePath(MySettings::kFileName);
    const QString keptAside = in.data.filePath(SettingsFile::kUnreadableName);
    const QByteArray original(reinterpret_cast<const char *>(bytes), qsizetype(size));
    QFile::remove(keptAside);
    put(file, original);

    readAndWrite();
    const QString detail = QString::fromLatin1(original.toHex(' '));
    FUZZ_CHECK(in.machine.loggedErrors.isEmpty(), in.machine.loggedErrors.join(QLatin1Char('\n')));
    const QByteArray written = bytesOf(file);
    const QJsonObject result = objectOf(written);

    if (const std::optional<QString> text = settingsText(original)) {
        FUZZ_CHECK(!QFile::exists(keptAside), detail);
        const QJsonObject before = text->trimmed().isEmpty() ? QJsonObject() : objectOf(text->trimmed().toUtf8());
        // Qt 6.4 finds no key of some length beyond ASCII by name
        // (QJsonObject::value), though the object holds it: compare by
        // walking both objects.
        QHash<QString, QString> keys;
        for (auto it = result.begin(); it != result.end(); ++it) {
            FUZZ_CHECK(!keys.contains(it.key()), it.key() + QStringLiteral(" written twice for ") + detail);
            keys.insert(it.key(), valueText(it.value()));
        }
        // A key said twice in the original keeps one of its values.
        QHash<QString, int> said;
        for (auto it = before.begin(); it != before.end(); ++it)
            ++said[withoutLeadingMarks(it.key())];
        for (auto it = before.begin(); it != before.end(); ++it) {
            const QString key = withoutLeadingMarks(it.key());
            if (!in.ownKeys.contains(key) && said.value(key) == 1)
                FUZZ_CHECK(keys.value(key) == valueText(it.value()),
                           key + QStringLiteral(": ") + valueText(it.value()) + QStringLiteral(" became ")
                               + keys.value(key) + QStringLiteral(" in ") + detail);
        }
    } else {
        FUZZ_CHECK(bytesOf(keptAside) == original, detail);
    }

    // The written file reads back to itself.
    QFile::remove(keptAside);
    FUZZ_CHECK(readAndWrite(), QString::fromUtf8(written));
    FUZZ_CHECK(bytesOf(file) == written, QString::fromUtf8(written) + QStringLiteral("\n---\n") + QString::fromUtf8(bytesOf(file)));
    FUZZ_CHECK(!QFile::exists(keptAside), QString::fromUtf8(written));
    return 0;
}
