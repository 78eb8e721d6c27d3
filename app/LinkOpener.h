#pragma once

#include <QString>

class QUrl;

// Opens web addresses and mail links in the desktop's programs for them.
// When no program takes a link (no browser, no mail program), the user is
// told so through the message box, with the address to use by hand: the
// mail address of a mail link, the link itself otherwise. Every part of the
// program that opens a link goes through here, so that none fails silently.
class LinkOpener
{
public:
    // Whether a program took the link. A failure of the message box passes
    // to the caller.
    static bool open(const QUrl &link);

    // The address the user is told for a link: a mail link's recipients,
    // any other link as it is written.
    static QString address(const QUrl &link);

    // The message, before the address.
    static QString kNotOpened(const QString &languageCode = QString());
};
