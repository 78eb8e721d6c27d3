#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The plain-text document of one hinge: a dated header, the material, the
// dimensions, the results and a footer with the program's version. Every
// value is the text a field or unit label shows, taken as it stands: the
// document formats no number. Lines end with CR LF; a value line is the
// label, a TAB, the value, a blank and the unit; the text ends with CR LF
// and one blank.
//
// Widget-free: the window collects what it shows into Shown and its words,
// in its language, into Labels.
namespace DocumentText {

// A field's text and the unit label beside it.
struct Value
{
    QString text;
    QString unit;
};

// The selected material as its list row shows it.
struct Material
{
    QString name;
    QString code;
};

// What the main window shows.
struct Shown
{
    // None while no material row is selected.
    std::optional<Material> material;
    Value youngsModulus;
    Value maxStress;
    Value d1;
    Value d2;
    Value height;
    Value thickness;
    Value length;
    Value deflection;
    Value cx;
    Value cy;
    Value cz;
    Value cs;
    Value cxx;
    Value cyy;
    Value czz;
    Value force;
    Value stress;
    // Its unit is always "mrad", whatever the label beside the field says.
    QString rotation;
};

// The words of the document. The header's title is in the default
// language; the others in the window's.
struct Labels
{
    QString design; // "Design: ", ending with a blank
    QString material;
    QString input;
    QString results;
    QString youngsModulus;
    QString maxStress;
    QString height;
    QString thickness;
    QString length;
    QString deflection;
    QString force;
    QString stress;
    QString rotation;
};

// The five pieces, each ending with its line end.
QString header(const Labels &labels, const QDate &today);
QString materialBlock(const Shown &shown, const Labels &labels);
QString dimensionBlock(const Shown &shown, const Labels &labels);
QString resultsBlock(const Shown &shown, const Labels &labels);
// latestVersion: "Arvelo - " and the version, with its trailing blank.
QString footer(const QString &latestVersion);

// The whole document: the five pieces joined.
QString create(const Shown &shown, const Labels &labels, const QDate &today, const QString &latestVersion);

} // namespace DocumentText
