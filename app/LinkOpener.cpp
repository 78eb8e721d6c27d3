/*
 * Opens a link through the machine's URL handler. When that fails, it shows a caution box in the
 * current interface language, ending with the address the user can take by hand.
 */
#include "app/LinkOpener.h"

#include "app/LanguageCode.h"
#include "app/MyMessageBox.h"
#include "platform/LocalisedConstant.h"
#include "platform/Machine.h"

#include <QUrl>

ARVELO_LOCALISED(LinkOpener, kNotOpened, "No program on this computer could open this address. You can use it yourself:")

bool LinkOpener::open(const QUrl &link)
{
    if (Machine::current().openUrl(link))
        return true;
    MyMessageBox box;
    box.Language = LanguageCode::current();
    box.ShowMsg(kNotOpened(LanguageCode::current()) + QStringLiteral("\n\n") + address(link),
                QStringLiteral("CautionIcon"), QStringLiteral("OK"));
    return false;
}

QString LinkOpener::address(const QUrl &link)
{
    if (link.scheme() == QLatin1String("mailto"))
        return link.path(QUrl::FullyDecoded);
    return link.toString(QUrl::FullyDecoded);
}
