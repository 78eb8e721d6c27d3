#pragma once

#include <QString>

// The interface language code of the running program ("en", "nl", "de",
// "fr", "es"; any other text is kept as given): one value for the process,
// empty until a window sets it. The windows set it; services such as the
// file dialogs only read it. The base of all windows shares it as
// MyBaseWindow::Language.
namespace LanguageCode {

inline QString &current()
{
    static QString code;
    return code;
}

} // namespace LanguageCode
