#include "app/MyFileTypes.h"

QString FileType::filter() const
{
    // Joins name and extension: {"application/json", ".json"} gives "application/json (*.json)".
    return QStringLiteral("%1 (*%2)").arg(name, extension);
}

namespace {

// Must follow the order of the list made in Initialize, since each accessor reads the row at its
// index.
enum Index { kRtf, kJson, kMsword, kOdt };

QList<FileType> &made()
{
    static QList<FileType> types;
    return types;
}

} // namespace

void MyFileTypes::Initialize()
{
    // A list already made is kept, so a second call does nothing and references handed out earlier
    // stay valid.
    if (!made().isEmpty())
        return;
    made() = {
        FileType{QStringLiteral("application/rtf"), QStringLiteral(".rtf"), QString()},
        FileType{QStringLiteral("application/json"), QStringLiteral(".json"), QString()},
        FileType{QStringLiteral("application/msword"), QStringLiteral(".doc"), QString()},
        FileType{QStringLiteral("application/odt"), QStringLiteral(".odt"), QString()},
    };
}

const QList<FileType> &MyFileTypes::pAllFileTypes()
{
    Initialize();
    return made();
}

const FileType &MyFileTypes::Rtf()
{
    return pAllFileTypes().at(kRtf);
}

const FileType &MyFileTypes::json()
{
    return pAllFileTypes().at(kJson);
}

const FileType &MyFileTypes::ApplicationMsword()
{
    return pAllFileTypes().at(kMsword);
}

const FileType &MyFileTypes::OpenDocumentText()
{
    return pAllFileTypes().at(kOdt);
}

QStringList MyFileTypes::filters(const QList<FileType> &types)
{
    QStringList result;
    // Filters come out in the order of the types given, one per type, and an empty list gives
    // none.
    for (const FileType &type : types)
        result.append(type.filter());
    return result;
}
