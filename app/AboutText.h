#pragma once

#include <QDate>
#include <QString>

// The text of the About box: seven lines, each ended by CR LF.
//     Arvelo
//     <version label><version, ending with a blank>
//     <release date label><build date, year-month-day>
//     <copyright label><holder> <years>
//     <empty>
//     <homepage label><website>
//     <the maker's mail address>
// The labels and the website come in the user's language.
namespace AboutText {

struct Texts
{
    QString versionLabel;
    QString version;
    QString releaseDateLabel;
    QDate buildDate;
    QString copyrightLabel;
    QString homepageLabel;
    QString webAddress;
};

QString compose(const Texts &texts);

} // namespace AboutText
