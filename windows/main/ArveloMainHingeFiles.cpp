#include "windows/main/ArveloMain.h"

#include "app/Globals.h"
#include "app/HingeFile.h"
#include "app/MySettings.h"
#include "model/NumTextFieldWithUnit.h"
#include "platform/Exceptions.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/HeldInput.h"

#include <optional>

// Saving the current hinge to a file and loading one.
//
// A hinge is loaded into the fields as a user would type it: each field's
// change handling runs, and choosing the material row copies its values
// before the file's own modulus and stress replace them.

namespace {

// Puts the file's text into the field; a value the file lacks leaves it.
void loadInto(NumTextField *field, const HingeFile::Inputs &inputs, HingeInputTable::Input input)
{
    if (const std::optional<QString> &text = inputs.text(input))
        field->setText(*text);
}

} // namespace

void ArveloMain::LoadFlexure()
{
    qint64 position = 0;
    try {
        const QString text = requireObject(RWfiles.get(), "LoadFlexure: file reader")->OpenDialog(Language);
        // Cancelled, unreadable (reported by the reader) or empty: no field
        // changes.
        if (text.trimmed().isEmpty())
            return;
        const QJsonDocument document = HingeFile::parse(text);
        position = 10;
        MyDesktopListBox *list = lstMat();
        const HingeFile::Inputs inputs = HingeFile::inputs(document, isMetric, list->rowCount());
        using Input = HingeInputTable::Input;
        for (const Input input : {Input::D1, Input::D2, Input::dZ, Input::Height, Input::Length, Input::Thickness})
            loadInto(inputField(input), inputs, input);
        position = 20;
        // The file names the material by its place in the materials file;
        // the list may be sorted since.
        if (inputs.selectedMaterial)
            list->setSelectedRow(list->rowAddedAt(*inputs.selectedMaterial));
        loadInto(inputField(Input::Emod), inputs, Input::Emod);
        loadInto(inputField(Input::MaxStress), inputs, Input::MaxStress);
        // A loaded hinge waits for its calculation, even where every field
        // already held the file's value.
        ShowNilResult();
    } catch (...) {
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.LoadFlexure"), position);
    }
}

void ArveloMain::SaveFlexure()
{
    qint64 position = 0;
    // Composing puts the input into the settings; only a hinge that reaches
    // its file may stay there (and go into the settings file at closing).
    std::optional<HeldInput> held;
    bool written = false;
    const auto keepUnwrittenOut = [&] {
        if (held && !written)
            held->restore(*AllPrefs);
    };
    try {
        if (AllPrefs)
            held.emplace(*AllPrefs);
        const QString text = NewSettingsData(true);
        // Composing failed and has been reported: there is nothing to save.
        if (text.isEmpty())
            return;
        position = 10;
        ::RWfiles &files = *requireObject(RWfiles.get(), "SaveFlexure: file writer");
        const std::optional<::RWfiles::FileReference> file = files.SaveDialog(QStringLiteral("json"), Language);
        position = 20;
        if (!file) {
            keepUnwrittenOut();
            position = 40;
            requireObject(MsgBox.get(), "SaveFlexure: message box")
                ->ShowMsg(kNothingSaved(Language), QStringLiteral("NoteIcon"), QStringLiteral("OK"));
            return;
        }
        position = 30;
        // A failed write is reported by the writer; success says nothing.
        written = files.SaveFile(text, file);
        keepUnwrittenOut();
    } catch (...) {
        keepUnwrittenOut();
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.SaveFlexure"), position);
    }
}

QString ArveloMain::NewSettingsData(bool)
{
    std::optional<HeldInput> held;
    try {
        MySettings &settings = *requireObject(AllPrefs, "NewSettingsData: settings");
        held.emplace(settings);
        // Always, with saving at exit on or off: the saved hinge stays in
        // the settings and goes into the settings file at closing.
        SetInputAsAllPrefs();
        settings.UpdateSettings();
        return settings.formattedText();
    } catch (...) {
        // A hinge that cannot be saved changes no setting.
        if (held)
            held->restore(*AllPrefs);
        Globals::reportOrRethrow(QStringLiteral("ArveloMain.NewSettingsData"), 0);
        return QString();
    }
}
