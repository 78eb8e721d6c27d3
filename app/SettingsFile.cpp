#include "app/SettingsFile.h"

#include "app/MySettings.h"
#include "app/PortableWrites.h"
#include "app/RWfiles.h"
#include "app/TextFile.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

namespace SettingsFile {

bool save(RWfiles &files, const QString &text)
{
    // Without a settings folder there is nothing to keep; the write itself
    // reports the missing folder.
    if (!RWfiles::sFilePath.isEmpty()) {
        const QDir folder(RWfiles::sFilePath);
        const QString path = folder.filePath(MySettings::kFileName);
        // What stood in the file's place was reported when it was not read,
        // and stays as it is.
        if (RegularFile::wasRefused(path))
            return false;
        // A file that will not be replaced needs no copy.
        if (!PortableWrites::admit(path, PortableWrites::Notice::FirstOfTheFolder))
            return false;
        if (QFile::exists(path) && !MySettings::IsSettingsText(TextFile::read(path))) {
            // Replacing a file that could not be kept aside would lose it.
            const QString aside = folder.filePath(kUnreadableName);
            if (!PortableWrites::admit(aside, PortableWrites::Notice::FirstOfTheFolder))
                return false;
            TextFile::copy(path, aside);
        }
    }
    return files.SaveFile(text, MySettings::kFileName, RWfiles::Asked::ByProgram);
}

} // namespace SettingsFile
