// The widget half of RWfiles: the save and open dialogs and the notice of a
// save without a file.
#include "app/RWfiles.h"

#include "app/FileIconsByName.h"
#include "app/LanguageCode.h"
#include "app/MyFileTypes.h"
#include "app/MyMessageBox.h"
#include "app/TextFile.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHook.h"
#include "platform/LocalisedConstant.h"
#include "platform/Machine.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace {

// What a file dialog needs before Qt's dialog is made and until it is gone:
// a dialog takes it as its first base, which is made first and destroyed
// last. Qt's dialog lists, as it is made, the folder Qt remembers: the one
// the dialog before it in the run showed last or, for the first, the one in
// Qt's own settings, which any program of Qt's may have left there (/proc,
// say, where a file never answers); this names the start folder there.
// The dialog's model asks the icon provider until the model is gone.
class BeforeQtDialog
{
protected:
    explicit BeforeQtDialog(const QString &startFolder)
    {
        QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
        qt.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(startFolder).toString());
    }

    FileIconsByName m_icons;
};

// Qt's own file dialog, which begins by listing its start folder and tells
// the type of a file by its name. Left to itself it asks whether to replace
// a file, or says that a file is not there, in message boxes of its own;
// here those run through Dialogs::exec like every other dialog. A name saved
// without the extension of any offered type gets that of the chosen type,
// however the dialog is accepted (button or Enter in the name field).
class FileDialog : private BeforeQtDialog, public QFileDialog
{
public:
    explicit FileDialog(const QString &startFolder)
        : BeforeQtDialog(startFolder)
        , QFileDialog(nullptr, QString(), startFolder)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setIconProvider(&m_icons);
    }

    // Qt would have the next dialog of the run list this one's last folder
    // first; left with none, it takes the folder its settings name.
    ~FileDialog() override { setDirectory(QString()); }

    FileDialog(const FileDialog &) = delete;
    FileDialog &operator=(const FileDialog &) = delete;

    void accept() override
    {
        const QStringList files = selectedFiles();
        QFileInfo file(files.value(0));
        // Several names, or a folder (which Qt opens), are Qt's own business.
        if (files.size() != 1 || file.isDir()) {
            QFileDialog::accept();
            return;
        }
        if (acceptMode() == QFileDialog::AcceptSave) {
            file.setFile(withTypeExtension(file.filePath()));
            if (file.exists() && !confirmReplace(file))
                return;
            // Qt leaves the name field as typed while it has the focus (Enter
            // pressed in it) and then accepts that text: without the focus
            // it takes the name asked about.
            if (QWidget *focused = focusWidget())
                focused->clearFocus();
            selectFile(file.filePath());
        } else if (!file.exists()) {
            tellNotFound(file);
            return;
        }
        QFileDialog::accept();
    }

private:
    // The extensions of a filter such as "application/rtf (*.rtf)".
    static QStringList extensionsOf(const QString &filter)
    {
        static const QRegularExpression pattern(QStringLiteral("\\*(\\.[^\\s()*]+)"));
        QStringList extensions;
        for (const QRegularExpressionMatch &match : pattern.globalMatch(filter))
            extensions.append(match.captured(1));
        return extensions;
    }

    QString withTypeExtension(const QString &path) const
    {
        for (const QString &filter : nameFilters()) {
            for (const QString &extension : extensionsOf(filter)) {
                if (path.endsWith(extension, Qt::CaseInsensitive))
                    return path;
            }
        }
        const QStringList chosen = extensionsOf(selectedNameFilter());
        return chosen.isEmpty() ? path : path + chosen.first();
    }

    bool confirmReplace(const QFileInfo &file)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        Dialogs::exec(box);
        return box.clickedButton() == box.button(QMessageBox::Yes);
    }

    void tellNotFound(const QFileInfo &file)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                            .arg(file.fileName()),
                        QMessageBox::Ok, this);
        Dialogs::exec(box);
    }
};

// Both dialogs open at the same place of the screen.
constexpr int kDialogLeft = 50;
constexpr int kDialogTop = 50;

std::unique_ptr<QFileDialog> newDialog(QFileDialog::AcceptMode mode, const QString &actionCaption,
                                       const QString &cancelCaption, const QString &suggestedName,
                                       const QString &title)
{
    // The user's own folder, not wherever the program was started or the
    // dialog before was left; the name is relative to it.
    auto dialog = std::make_unique<FileDialog>(Machine::current().documentsFolder());
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setLabelText(QFileDialog::Accept, actionCaption);
    dialog->setLabelText(QFileDialog::Reject, cancelCaption);
    dialog->selectFile(suggestedName);
    dialog->setWindowTitle(title);
    dialog->move(kDialogLeft, kDialogTop);
    return dialog;
}

} // namespace

ARVELO_LOCALISED(RWfiles, kSaveFlexure, "Save a Flexure Hinge")
ARVELO_LOCALISED(RWfiles, kSave, "Save")
ARVELO_LOCALISED(RWfiles, kOpenSavedFlexure, "Open a Saved Flexure Hinge")
ARVELO_LOCALISED(RWfiles, kOpen, "Open")
ARVELO_LOCALISED(RWfiles, kNothingSaved, "Nothing saved.")
ARVELO_LOCALISED(RWfiles, kCancel, "Cancel")

std::unique_ptr<QFileDialog> RWfiles::SetSaveDialogProperties(const QString &languageCode)
{
    const QString today = Machine::current().now().date().toString(QStringLiteral("yyyy-MM-dd"));
    return newDialog(QFileDialog::AcceptSave, kSave(languageCode), kCancel(languageCode),
                     today + QStringLiteral(" - ..."), kSaveFlexure(languageCode));
}

std::unique_ptr<QFileDialog> RWfiles::SetOpenDialogProperties(const QString &languageCode)
{
    auto dialog = newDialog(QFileDialog::AcceptOpen, kOpen(languageCode), kCancel(languageCode),
                            QStringLiteral("*.json"), kOpenSavedFlexure(languageCode));
    dialog->setNameFilters(MyFileTypes::filters({MyFileTypes::json()}));
    return dialog;
}

std::optional<RWfiles::FileReference> RWfiles::SaveDialog(const QString &kind, const QString &languageCode)
{
    qint64 position = 0;
    try {
        const std::unique_ptr<QFileDialog> dialog = SetSaveDialogProperties(languageCode);
        if (kind == QLatin1String("json"))
            dialog->setNameFilters(MyFileTypes::filters({MyFileTypes::json()}));
        else if (kind == QLatin1String("rtf"))
            dialog->setNameFilters(MyFileTypes::filters(
                {MyFileTypes::ApplicationMsword(), MyFileTypes::OpenDocumentText(), MyFileTypes::Rtf()}));
        position = 20;
        if (Dialogs::exec(*dialog) != QDialog::Accepted)
            return std::nullopt;
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty() || files.first().isEmpty())
            return std::nullopt;
        return FileReference{files.first()};
    } catch (...) {
        ErrorHook::reportOrRethrow(QStringLiteral("RWfiles.SaveDialog"), position);
        return std::nullopt;
    }
}

QString RWfiles::OpenDialog(const QString &languageCode)
{
    qint64 position = 0;
    try {
        const std::unique_ptr<QFileDialog> dialog = SetOpenDialogProperties(languageCode);
        position = 20;
        if (Dialogs::exec(*dialog) != QDialog::Accepted)
            return QString();
        position = 30;
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty() || files.first().isEmpty())
            return QString();
        TextFile::Reader reader(files.first());
        position = 40;
        return reader.readAll();
    } catch (...) {
        ErrorHook::reportOrRethrow(QStringLiteral("RWfiles.OpenDialog"), position);
        return QString();
    }
}

bool RWfiles::SaveFile(const QString &text, const std::optional<FileReference> &file)
{
    qint64 position = 0;
    try {
        if (!file) {
            MyMessageBox box;
            box.ShowMsg(kNothingSaved(LanguageCode::current()), QStringLiteral("CautionIcon"), QStringLiteral("OK"));
            return false;
        }
        TextFile::Writer writer(file->path);
        position = 20;
        writer.writeAll(text);
        return true;
    } catch (...) {
        ErrorHook::reportOrRethrow(QStringLiteral("RWfiles.SaveFile"), position);
        return false;
    }
}
