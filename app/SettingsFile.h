#pragma once

#include <QString>

class RWfiles;

// Writing the settings file "Arvelo.ini" in the settings folder, as the main
// window does when it closes and the first start does when it ends.
//
// A file there that does not load as settings (a hand edit with one typo)
// is kept first, byte for byte, as "Arvelo.ini.unreadable", replacing an
// older copy, so that writing the new file never loses it.
namespace SettingsFile {

inline const QString kUnreadableName = QStringLiteral("Arvelo.ini.unreadable");

// Keeps an unreadable settings file aside, then writes the text through
// files (which reports its own failure; the answer says whether it wrote).
// What the reading refused in this run (RegularFile) is left alone, with no
// further report.
// When the file cannot be kept aside, nothing is written and IOException
// passes to the caller. In portable mode a write that would leave the folder
// through a link, of the file or of its copy, is refused (PortableWrites):
// nothing is written and the answer is false.
bool save(RWfiles &files, const QString &text);

} // namespace SettingsFile
