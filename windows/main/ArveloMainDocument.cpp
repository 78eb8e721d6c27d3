/*
 * Builds the hinge document from five blocks joined in a fixed order: header, material,
 * dimensions, results and footer. The three middle blocks each take a fresh snapshot of the window
 * through shownBy. They hand it to a DocumentText builder with labels in the window's current
 * language. A failure in any block discards the whole text.
 */
#include "windows/main/ArveloMain.h"

#include "app/App.h"
#include "app/DocumentText.h"
#include "app/Globals.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "platform/Machine.h"
#include "windows/base/MyDesktopListBox.h"

#include <QLabel>
#include <QLineEdit>

// The document of the current input and results, as plain text: every value
// as its field and unit label show it at this moment.

namespace {

// Pairs a field's text with its unit label exactly as shown, with no conversion to SI.
DocumentText::Value shownBeside(const QLineEdit *field, const QLabel *unit)
{
    return {field->text(), unit->text()};
}

// Called once by each block, so each block reads the fields as they stand when that block is
// built.
DocumentText::Shown shownBy(const ArveloMain &w)
{
    DocumentText::Shown shown;
    const MyDesktopListBox *list = w.lstMat();
    const qint64 row = list->selectedRow();
    // With no selection (-1), material stays as default-constructed.
    if (row >= 0)
        shown.material = DocumentText::Material{list->cellText(row, 0), list->cellText(row, 1)};
    shown.youngsModulus = shownBeside(w.txtEmod(), w.lblGpa());
    // lblMpa(0) is the maximum-stress unit; lblMpa(1) belongs to the stress result below.
    shown.maxStress = shownBeside(w.txtMaxS(), w.lblMpa(0));
    shown.d1 = shownBeside(w.txtD1(), w.lblMM(0));
    shown.d2 = shownBeside(w.txtD2(), w.lblMM(1));
    shown.height = shownBeside(w.txtH(), w.lblMM(2));
    shown.thickness = shownBeside(w.txtT(), w.lblMM(3));
    shown.length = shownBeside(w.txtL(), w.lblMM(4));
    shown.deflection = shownBeside(w.txtDZ(), w.lblMM(5));
    // Translational stiffnesses use lblN_m 0 to 3; rotational ones use lblNm_rad 0 to 2.
    shown.cx = shownBeside(w.ResultCx(), w.lblN_m(0));
    shown.cy = shownBeside(w.ResultCy(), w.lblN_m(1));
    shown.cz = shownBeside(w.ResultCz(), w.lblN_m(2));
    shown.cs = shownBeside(w.ResultCs(), w.lblN_m(3));
    shown.cxx = shownBeside(w.ResultCxx(), w.lblNm_rad(0));
    shown.cyy = shownBeside(w.ResultCyy(), w.lblNm_rad(1));
    shown.czz = shownBeside(w.ResultCzz(), w.lblNm_rad(2));
    // lblN holds the unit that ShowResults last wrote the force in.
    shown.force = shownBeside(w.ResultForce(), w.lblN());
    shown.stress = shownBeside(w.ResultStress(), w.lblMpa(1));
    // The rotation is taken alone, with no unit label.
    shown.rotation = w.ResultRotation()->text();
    return shown;
}

} // namespace

QString ArveloMain::Design4DocText()
{
    // The clipboard copy and the document window both get their text through this call.
    return CreateDocumentText();
}

QString ArveloMain::CreateDocumentText()
{
    try {
        return CreateHeader() + CreateMaterialInput() + CreateDimensionInput() + CreateResults() + CreateFooter();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.CreateDocumentText"), 0);
        // Reached only when reportOrRethrow returns instead of rethrowing.
        return QString();
    }
}

QString ArveloMain::CreateHeader()
{
    DocumentText::Labels labels;
    // The one word of the document in the default language.
    labels.design = kDesign(QString());
    // Only the date of the machine's current time is printed.
    return DocumentText::header(labels, Machine::current().now().date());
}

QString ArveloMain::CreateFooter()
{
    return DocumentText::footer(App::LatestVersion());
}

QString ArveloMain::CreateMaterialInput()
{
    DocumentText::Labels labels;
    // These labels follow the window's Language field, while the header's word stays in the
    // default language.
    labels.material = kMaterial(Language);
    labels.youngsModulus = kYoungsMod(Language);
    labels.maxStress = kMaxStress(Language);
    return DocumentText::materialBlock(shownBy(*this), labels);
}

QString ArveloMain::CreateDimensionInput()
{
    DocumentText::Labels labels;
    labels.input = kGrpDims(Language);
    labels.height = kHeight(Language);
    labels.thickness = kThickness(Language);
    labels.length = kLength(Language);
    labels.deflection = kDeflection(Language);
    return DocumentText::dimensionBlock(shownBy(*this), labels);
}

QString ArveloMain::CreateResults()
{
    DocumentText::Labels labels;
    labels.results = kResults(Language);
    labels.force = kForce(Language);
    labels.stress = kStress(Language);
    labels.rotation = kRotation(Language);
    // Results are copied as shown, so after an input change they read "-".
    return DocumentText::resultsBlock(shownBy(*this), labels);
}
