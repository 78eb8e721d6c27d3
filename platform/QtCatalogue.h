#pragma once

#include <QString>

// Qt's own texts (the labels of the file dialogs, standard buttons, the
// questions Qt asks) in the interface language, from Qt's catalogue
// "qtbase_<code>.qm" in the machine's folder of them
// (Machine::qtTranslationsFolder). The program bundles none: English, and a
// language whose catalogue is not there, use none, and Qt's texts stay as
// Qt has them, in English. The captions the program sets itself are its
// own texts and follow Localised.
namespace QtCatalogue {

// Puts the catalogue of the language in place of the one in use; an empty
// code stands for the default locale's language, as in Localised. A missing
// or unreadable catalogue is no failure and says nothing: Qt's texts are
// then English.
void use(const QString &languageCode);

} // namespace QtCatalogue
