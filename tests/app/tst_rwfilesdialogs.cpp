#include "app/LanguageCode.h"
#include "app/RWfiles.h"
#include "ReportCheck.h"
#include "platform/Localised.h"
#include "support/FakeMachine.h"
#include "support/FileBytes.h"
#include "support/FolderOpenings.h"
#include "support/HostileFiles.h"
#include "support/ScriptedDialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

// What a test can see of a file dialog as it was about to be shown.
struct DialogSeen
{
    QString title;
    QString action;
    QString cancel;
    QString suggestedName;
    QString folder;
    QStringList filters;
    QPoint position;
    bool hasOwner = true;
    bool qtOwn = false;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

// An answer that records the dialog and then cancels it.
ScriptedDialogs::Answer lookAndCancel(DialogSeen &seen)
{
    return [&seen](QDialog &dialog) {
        auto &fileDialog = static_cast<QFileDialog &>(dialog);
        seen.title = fileDialog.windowTitle();
        seen.action = fileDialog.labelText(QFileDialog::Accept);
        seen.cancel = fileDialog.labelText(QFileDialog::Reject);
        const auto *name = fileDialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        seen.suggestedName = name ? name->text() : QStringLiteral("<no name field>");
        seen.folder = fileDialog.directory().absolutePath();
        seen.filters = fileDialog.nameFilters();
        seen.position = fileDialog.pos();
        seen.hasOwner = fileDialog.parentWidget() != nullptr;
        seen.qtOwn = fileDialog.testOption(QFileDialog::DontUseNativeDialog);
        seen.mode = fileDialog.acceptMode();
        dialog.reject();
        return dialog.result();
    };
}

// An answer that types a name into the dialog and presses its action
// button, as the user would.
ScriptedDialogs::Answer typeAndAccept(const QString &path, const QString &filter = QString())
{
    return [path, filter](QDialog &dialog) {
        auto &fileDialog = static_cast<QFileDialog &>(dialog);
        if (!filter.isEmpty())
            fileDialog.selectNameFilter(filter);
        fileDialog.selectFile(path);
        dialog.accept();
        // A dialog that stayed open (a question answered No) is closed.
        if (fileDialog.result() != QDialog::Accepted)
            fileDialog.reject();
        return fileDialog.result();
    };
}

// An answer that shows the dialog in a folder, types a name into its name
// field and presses Enter there, as the user would; a dialog that stays
// open is closed.
ScriptedDialogs::Answer typeAndPressEnter(const QString &folder, const QString &name)
{
    return [folder, name](QDialog &dialog) {
        auto &fileDialog = static_cast<QFileDialog &>(dialog);
        fileDialog.setDirectory(folder);
        fileDialog.show();
        fileDialog.activateWindow();
        auto *field = fileDialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!QTest::qWaitForWindowActive(&fileDialog) || !field) {
            QTest::qFail("The file dialog was not shown with its name field", __FILE__, __LINE__);
            fileDialog.reject();
            return fileDialog.result();
        }
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        if (fileDialog.isVisible())
            fileDialog.reject();
        return fileDialog.result();
    };
}

const QString kJsonFilter = QStringLiteral("application/json (*.json)");
const QString kWordFilter = QStringLiteral("application/msword (*.doc)");
const QString kOdtFilter = QStringLiteral("application/odt (*.odt)");
const QString kRtfFilter = QStringLiteral("application/rtf (*.rtf)");

using FileBytes::bytesOf;
using FileBytes::putBytes;

// The bytes of a small picture, which a reader of contents takes for one.
QByteArray pictureBytes()
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "PNG");
    return bytes.data();
}

// What Qt's file dialogs of another program, or of an earlier run, leave in
// Qt's own settings: the folder the last of them showed.
void qtRemembers(const QString &folder)
{
    QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    qt.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(folder).toString());
}

// What a file dialog lists in its detail view: each entry's name, with the
// type the view shows for it.
using Listing = QMap<QString, QString>;

Listing listingOf(const QTreeView &view)
{
    constexpr int kTypeColumn = 2;
    Listing listing;
    const QAbstractItemModel *model = view.model();
    const QModelIndex folder = view.rootIndex();
    for (int row = 0; row < model->rowCount(folder); ++row)
        listing.insert(model->index(row, 0, folder).data().toString(),
                       model->index(row, kTypeColumn, folder).data().toString());
    return listing;
}

// The folder a file dialog started in, and what it listed there.
struct ListingSeen
{
    QString folder;
    Listing listed;
};

// An answer that records the folder the dialog starts in, switches it to
// its detail view, as the user would, waits (at most thirty seconds) until
// it lists the entry of that name with a type, records what it lists,
// keeps its picture when named, and cancels.
ScriptedDialogs::Answer waitForListingAndCancel(const QString &entry, ListingSeen &seen,
                                                const QString &picture = QString())
{
    return [entry, &seen, picture](QDialog &dialog) {
        auto &fileDialog = static_cast<QFileDialog &>(dialog);
        seen.folder = fileDialog.directory().absolutePath();
        fileDialog.setViewMode(QFileDialog::Detail);
        fileDialog.show();
        const auto *view = fileDialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!view) {
            QTest::qFail("The file dialog has no detail view", __FILE__, __LINE__);
        } else {
            // What was listed by then is checked by the test.
            static_cast<void>(QTest::qWaitFor([&] {
                seen.listed = listingOf(*view);
                return !seen.listed.value(entry).isEmpty();
            }, 30000));
        }
        const QString picturePath = QDir(QCoreApplication::applicationDirPath()).filePath(picture);
        if (!picture.isEmpty() && !fileDialog.grab().save(picturePath))
            QTest::qFail("The file dialog's picture was not saved", __FILE__, __LINE__);
        dialog.reject();
        return dialog.result();
    };
}

// The program's three file dialogs: each one's name in a test's rows, what
// runDialog takes for it, and a file its folder may hold with the type that
// file's name gives.
struct ProgramDialog
{
    const char *name;
    QString dialog;
    QString file;
    QString typeByName;
};

const QList<ProgramDialog> &programDialogs()
{
    static const QList<ProgramDialog> dialogs{
        {"hinge save", QStringLiteral("json"), QStringLiteral("x.json"), QStringLiteral("application/json")},
        {"document save", QStringLiteral("rtf"), QStringLiteral("report.doc"), QStringLiteral("application/msword")},
        {"hinge open", QStringLiteral("open"), QStringLiteral("x.json"), QStringLiteral("application/json")}};
    return dialogs;
}

// Shows the dialog ("open", or the kind of file to save); true when it gave
// a file.
bool runDialog(RWfiles &files, const QString &dialog)
{
    if (dialog == QLatin1String("open"))
        return !files.OpenDialog(QStringLiteral("en")).isEmpty();
    return files.SaveDialog(dialog, QStringLiteral("en")).has_value();
}

} // namespace

class TestRWfilesDialogs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_qtSettings;

    QString pathOf(const QString &name) const { return QDir(m_folder.path()).filePath(name); }

private Q_SLOTS:
    // Qt keeps what its file dialogs remember in a settings file of its own;
    // here it lies in a folder of the test.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid() && m_qtSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_qtSettings.path());
    }

    void cleanup()
    {
        LanguageCode::current().clear();
        Localised::setTranslationsFolder(QString());
        Localised::clearCache();
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
    }

    void saveDialog_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("hinge") << QStringLiteral("json") << QStringList{kJsonFilter};
        QTest::newRow("document") << QStringLiteral("rtf") << QStringList{kWordFilter, kOdtFilter, kRtfFilter};
        QTest::newRow("other kind") << QStringLiteral("RTF") << QStringList();
    }

    void saveDialog()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, filters);
        FakeMachine machine;
        machine.time = QDateTime(QDate(2025, 1, 7), QTime(23, 59));
        ScriptedDialogs dialogs;
        DialogSeen seen;
        dialogs.answer(lookAndCancel(seen));
        RWfiles files;

        QVERIFY(!files.SaveDialog(kind, QStringLiteral("en")));

        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(seen.title, QStringLiteral("Save a Flexure Hinge"));
        QCOMPARE(seen.action, QStringLiteral("Save"));
        QCOMPARE(seen.cancel, QStringLiteral("Cancel"));
        QCOMPARE(seen.suggestedName, QStringLiteral("2025-01-07 - ..."));
        QCOMPARE(seen.position, QPoint(50, 50));
        QVERIFY(!seen.hasOwner);
        QVERIFY(seen.qtOwn);
        QCOMPARE(seen.mode, QFileDialog::AcceptSave);
        if (filters.isEmpty())
            QVERIFY(seen.filters.filter(QStringLiteral("application/")).isEmpty());
        else
            QCOMPARE(seen.filters, filters);
    }

    void openDialog()
    {
        ScriptedDialogs dialogs;
        DialogSeen seen;
        dialogs.answer(lookAndCancel(seen));
        RWfiles files;

        QCOMPARE(files.OpenDialog(QStringLiteral("en")), QString());

        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(seen.title, QStringLiteral("Open a Saved Flexure Hinge"));
        QCOMPARE(seen.action, QStringLiteral("Open"));
        QCOMPARE(seen.cancel, QStringLiteral("Cancel"));
        QCOMPARE(seen.suggestedName, QStringLiteral("*.json"));
        QCOMPARE(seen.filters, QStringList{kJsonFilter});
        QCOMPARE(seen.position, QPoint(50, 50));
        QVERIFY(!seen.hasOwner);
        QVERIFY(seen.qtOwn);
        QCOMPARE(seen.mode, QFileDialog::AcceptOpen);
    }

    // Each dialog starts in the user's documents folder, wherever the
    // program was started and wherever the dialog before it was left, and
    // lists it before any other: never the folder Qt remembers, from an
    // earlier run or another program or from the dialog before it, which may
    // be one that hangs whoever lists it.
    void noOtherFolderListedFirst_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("byDialogBefore");
        for (const ProgramDialog &shown : programDialogs()) {
            QTest::addRow("%s, remembered in Qt's settings", shown.name) << shown.dialog << false;
            QTest::addRow("%s, left there by the dialog before", shown.name) << shown.dialog << true;
        }
    }

    void noOtherFolderListedFirst()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, byDialogBefore);
        const QString documents = pathOf(QStringLiteral("Documents"));
        const QString elsewhere = pathOf(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(documents + QStringLiteral("/Hinges")) && QDir().mkpath(elsewhere));
        QVERIFY(QDir::currentPath() != documents);
        putBytes(elsewhere + QStringLiteral("/left.json"), pictureBytes());
        FakeMachine machine;
        machine.documents = documents;
        ScriptedDialogs dialogs;
        RWfiles files;

        for (int press = 0; press < 2; ++press) {
            if (byDialogBefore) {
                // The user goes there in a dialog, then cancels.
                QString before;
                dialogs.answer([&before, elsewhere](QDialog &shown) {
                    auto &fileDialog = static_cast<QFileDialog &>(shown);
                    before = fileDialog.directory().absolutePath();
                    fileDialog.setDirectory(elsewhere);
                    shown.reject();
                    return shown.result();
                });
                QVERIFY(!runDialog(files, dialog));
                QCOMPARE(before, documents);
            } else {
                qtRemembers(elsewhere);
            }
            FolderOpenings openings(elsewhere);
            QVERIFY(openings.watching());
            ListingSeen seen;
            dialogs.answer(waitForListingAndCancel(QStringLiteral("Hinges"), seen));

            QVERIFY(!runDialog(files, dialog));

            QCOMPARE(seen.folder, documents);
            QVERIFY2(seen.listed.contains(QStringLiteral("Hinges")),
                     qPrintable(QStringList(seen.listed.keys()).join(u',')));
            QCOMPARE(openings.folderOpened(), false);
            QCOMPARE(openings.entriesOpened().join(u' '), QString());
        }
        QCOMPARE(dialogs.shown().size(), byDialogBefore ? 4 : 2);
    }

    // A dialog shows each file's type as its name tells it, and opens no
    // file to list it: opening some (the kernel's message log, a file on a
    // network mount that no longer answers) waits for ever, and what a file
    // holds is not what the user named it.
    void filesTypedByNameNeverOpened_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("typeByName"); // the MIME type whose description is shown
        for (const ProgramDialog &shown : programDialogs())
            QTest::newRow(shown.name) << shown.dialog << shown.file << shown.typeByName;
        QTest::newRow("save without types, picture name")
            << QStringLiteral("other") << QStringLiteral("y.png") << QStringLiteral("image/png");
        QTest::newRow("save without types, no extension")
            << QStringLiteral("other") << QStringLiteral("notes") << QStringLiteral("application/octet-stream");
    }

    void filesTypedByNameNeverOpened()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, file);
        QFETCH(QString, typeByName);
        const QString documents = pathOf(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents + QStringLiteral("/Hinges")));
        // Names that say one thing, contents that say another.
        const QByteArray text = QByteArrayLiteral("{\"D1\": 7}\n");
        putBytes(documents + QStringLiteral("/x.json"), pictureBytes());
        putBytes(documents + QStringLiteral("/report.doc"), pictureBytes());
        putBytes(documents + QStringLiteral("/y.png"), text);
        putBytes(documents + QStringLiteral("/notes"), text);
        const QString expected = QMimeDatabase().mimeTypeForName(typeByName).comment();
        QVERIFY(!expected.isEmpty());
        FakeMachine machine;
        machine.documents = documents;
        ScriptedDialogs dialogs;
        RWfiles files;

        for (int press = 0; press < 2; ++press) {
            FolderOpenings openings(documents);
            QVERIFY(openings.watching());
            ListingSeen seen;
            const QString picture = QStringLiteral("filedialog-types-%1.png")
                                        .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'))
                                        .remove(u',');
            dialogs.answer(waitForListingAndCancel(file, seen, picture));

            QVERIFY(!runDialog(files, dialog));

            QCOMPARE(seen.folder, documents);
            QCOMPARE(seen.listed.value(file), expected);
            QCOMPARE(seen.listed.value(QStringLiteral("Hinges")), QStringLiteral("Folder"));
            QVERIFY(openings.folderOpened());
            QCOMPARE(openings.entriesOpened().join(u' '), QString());
        }
    }

    void cancelButtonsGiveNothing()
    {
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("Cancel")).click(QStringLiteral("Cancel"));
        RWfiles files;
        QVERIFY(!files.SaveDialog(QStringLiteral("json"), QStringLiteral("en")));
        QCOMPARE(files.OpenDialog(QStringLiteral("en")), QString());
        QCOMPARE(dialogs.shown().size(), 2);
    }

    void textsInTheGivenLanguage()
    {
        QFile table(pathOf(QStringLiteral("de.json")));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(R"({"RWfiles.kSaveFlexure": "Ein Festkörpergelenk speichern", "RWfiles.kSave": "Speichern",
                        "RWfiles.kCancel": "Abbrechen", "RWfiles.kNothingSaved": "Nichts gespeichert."})");
        table.close();
        Localised::setTranslationsFolder(m_folder.path());
        ScriptedDialogs dialogs;
        DialogSeen seen;
        dialogs.answer(lookAndCancel(seen)).click(QStringLiteral("OK"));
        RWfiles files;

        files.SaveDialog(QStringLiteral("rtf"), QStringLiteral("de"));
        QCOMPARE(seen.title, QStringLiteral("Ein Festkörpergelenk speichern"));
        QCOMPARE(seen.action, QStringLiteral("Speichern"));
        QCOMPARE(seen.cancel, QStringLiteral("Abbrechen"));

        // The notice follows the program's language, not a code passed in.
        LanguageCode::current() = QStringLiteral("de");
        QVERIFY(!files.SaveFile(QStringLiteral("text"), std::nullopt));
        QCOMPARE(dialogs.shown().at(1).text, QStringLiteral("Nichts gespeichert."));
    }

    void noFileNothingSaved()
    {
        ScriptedDialogs dialogs;
        dialogs.click(QStringLiteral("OK"));
        RWfiles files;
        QVERIFY(!files.SaveFile(QStringLiteral("{}"), std::nullopt));
        QCOMPARE(dialogs.shown().size(), 1);
        const ShownDialog &shown = dialogs.shown().at(0);
        QCOMPARE(shown.text, QStringLiteral("Nothing saved."));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(QDir(m_folder.path()).isEmpty());
    }

    void chosenFileSavedAndOpened()
    {
        const QString path = pathOf(QStringLiteral("hinge.json"));
        const QString text = QStringLiteral("{\r\n  \"D1\": 7\r\n}");
        ScriptedDialogs dialogs;
        dialogs.chooseFile(path).chooseFile(path);
        RWfiles files;

        const std::optional<RWfiles::FileReference> chosen = files.SaveDialog(QStringLiteral("json"), QString());
        QVERIFY(chosen);
        QCOMPARE(chosen->path, path);
        QVERIFY(files.SaveFile(text, chosen));
        QCOMPARE(bytesOf(path), text.toUtf8());
        QCOMPARE(files.OpenDialog(QString()), text);
        QVERIFY(!files.FileExists);
    }

    void typeExtensionAdded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("hinge") << QStringLiteral("json") << QString() << QStringLiteral("hinge")
                               << QStringLiteral("hinge.json");
        QTest::newRow("hinge, own case") << QStringLiteral("json") << QString() << QStringLiteral("hinge.JSON")
                                         << QStringLiteral("hinge.JSON");
        QTest::newRow("date name") << QStringLiteral("json") << QString() << QStringLiteral("2025-01-07 - ...")
                                   << QStringLiteral("2025-01-07 - ....json");
        QTest::newRow("document, first type") << QStringLiteral("rtf") << QString() << QStringLiteral("report")
                                              << QStringLiteral("report.doc");
        QTest::newRow("document, chosen type") << QStringLiteral("rtf") << kOdtFilter << QStringLiteral("report")
                                               << QStringLiteral("report.odt");
        QTest::newRow("document, another offered type")
            << QStringLiteral("rtf") << kOdtFilter << QStringLiteral("report.rtf") << QStringLiteral("report.rtf");
        QTest::newRow("no types") << QStringLiteral("other") << QString() << QStringLiteral("report")
                                  << QStringLiteral("report");
    }

    void typeExtensionAdded()
    {
        QFETCH(QString, kind);
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        ScriptedDialogs dialogs;
        dialogs.answer(typeAndAccept(pathOf(typed), filter));
        RWfiles files;
        const std::optional<RWfiles::FileReference> chosen = files.SaveDialog(kind, QString());
        QVERIFY(chosen);
        QCOMPARE(chosen->path, pathOf(saved));
        QCOMPARE(dialogs.shown().size(), 1);
    }

    // Enter in the name field, where the focus stays while the user types,
    // accepts the name asked about: with the chosen type's extension, and
    // never a file of the bare name.
    void enterInNameField_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("saved");
        const QString json = QStringLiteral("json");
        const QString rtf = QStringLiteral("rtf");
        const QString h1 = QStringLiteral("h1");
        const QStringList none;
        QTest::newRow("hinge") << json << h1 << none << QString() << QStringLiteral("h1.json");
        QTest::newRow("hinge, bare name there") << json << h1 << QStringList{h1} << QString()
                                                << QStringLiteral("h1.json");
        QTest::newRow("hinge, replaced") << json << h1 << QStringList{h1, QStringLiteral("h1.json")}
                                         << QStringLiteral("Yes") << QStringLiteral("h1.json");
        QTest::newRow("hinge, kept") << json << h1 << QStringList{h1, QStringLiteral("h1.json")}
                                     << QStringLiteral("No") << QString();
        QTest::newRow("document, bare name there") << rtf << h1 << QStringList{h1} << QString()
                                                   << QStringLiteral("h1.doc");
        QTest::newRow("document, offered type typed") << rtf << QStringLiteral("h1.rtf") << QStringList{h1}
                                                      << QString() << QStringLiteral("h1.rtf");
    }

    void enterInNameField()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QStringList, existing);
        QFETCH(QString, answer);
        QFETCH(QString, saved);
        for (const QString &name : existing) {
            QFile file(pathOf(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ScriptedDialogs dialogs;
        dialogs.answer(typeAndPressEnter(m_folder.path(), typed));
        if (!answer.isEmpty())
            dialogs.click(answer);
        RWfiles files;

        const std::optional<RWfiles::FileReference> chosen = files.SaveDialog(kind, QString());

        QCOMPARE(chosen ? chosen->path : QString(), saved.isEmpty() ? QString() : pathOf(saved));
        // The only question is about the file that would be written.
        QCOMPARE(dialogs.shown().size(), answer.isEmpty() ? 1 : 2);
        if (!answer.isEmpty())
            QVERIFY(dialogs.shown().at(1).text.startsWith(QStringLiteral("h1.json ")));
    }

    void replacingAFileIsConfirmed_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("replace") << QStringLiteral("Yes") << true;
        QTest::newRow("keep") << QStringLiteral("No") << false;
    }

    void replacingAFileIsConfirmed()
    {
        QFETCH(QString, answer);
        QFETCH(bool, chosen);
        QFile existing(pathOf(QStringLiteral("hinge.json")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        ScriptedDialogs dialogs;
        dialogs.answer(typeAndAccept(pathOf(QStringLiteral("hinge")))).click(answer);
        RWfiles files;

        const std::optional<RWfiles::FileReference> file = files.SaveDialog(QStringLiteral("json"), QString());

        QCOMPARE(file.has_value(), chosen);
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown().at(1).className, QStringLiteral("QMessageBox"));
        QVERIFY(dialogs.shown().at(1).text.startsWith(QStringLiteral("hinge.json")));
    }

    void missingFileNotOpened()
    {
        ScriptedDialogs dialogs;
        dialogs.answer(typeAndAccept(pathOf(QStringLiteral("gone.json")))).click(QStringLiteral("OK"));
        RWfiles files;
        QCOMPARE(files.OpenDialog(QString()), QString());
        QCOMPARE(dialogs.shown().size(), 2);
        QVERIFY(dialogs.shown().at(1).text.startsWith(QStringLiteral("gone.json\n")));
    }

    // A chosen hinge file that is no regular file, or is far larger than
    // any hinge file, is never opened: it is reported as a file that cannot
    // be opened, and left as it was.
    void onlyRegularFilesWithinTheCapAreOpened_data() { HostileFiles::addRows(); }

    void onlyRegularFilesWithinTheCapAreOpened()
    {
        QFETCH(HostileFiles::Kind, kind);
        const QString path = pathOf(QStringLiteral("hinge.json"));
        const HostileFiles::Placed hostile(kind, path);
        QVERIFY(hostile.made());
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.chooseFile(path).click(kReportCancel);
        RWfiles files;

        QCOMPARE(files.OpenDialog(QString()), QString());
        QCOMPARE(dialogs.shown().size(), 2);
        QVERIFY2(isReportOf(dialogs.shown().at(1), QStringLiteral("RWfiles.OpenDialog"), 30),
                 qPrintable(dialogs.shown().at(1).text));
        QCOMPARE(hostile.now(), hostile.asMade());
        QCOMPARE(hostile.readersSeen(), 0);
    }

    // A name chosen in the save dialog that leads to anything but a regular
    // file is not written, after Yes to replacing it as before: what lies
    // there stays as it was, and the failed write is reported. A regular
    // file, however large, is replaced.
    void savedOnlyOverRegularFiles_data()
    {
        QTest::addColumn<HostileFiles::Kind>("kind");
        for (const auto &[kind, name] : HostileFiles::all()) {
            // A folder's name opens it in the dialog.
            if (kind != HostileFiles::Kind::Folder)
                QTest::newRow(qPrintable(name)) << kind;
        }
    }

    void savedOnlyOverRegularFiles()
    {
        QFETCH(HostileFiles::Kind, kind);
        const QString path = pathOf(QStringLiteral("hinge.json"));
        const HostileFiles::Placed hostile(kind, path);
        QVERIFY(hostile.made());
        const bool regular = kind == HostileFiles::Kind::OverFourMiB;
        FakeMachine machine;
        ScriptedDialogs dialogs;
        dialogs.answer(typeAndAccept(path)).click(QStringLiteral("Yes"));
        if (!regular)
            dialogs.click(kReportCancel);
        RWfiles files;

        const std::optional<RWfiles::FileReference> file = files.SaveDialog(QStringLiteral("json"), QString());
        QVERIFY(file.has_value());
        QCOMPARE(files.SaveFile(QStringLiteral("{}"), file), regular);

        if (regular) {
            QCOMPARE(bytesOf(path), QByteArrayLiteral("{}"));
            QCOMPARE(dialogs.shown().size(), 2);
        } else {
            QCOMPARE(dialogs.shown().size(), 3);
            QVERIFY2(isReportOf(dialogs.shown().at(2), QStringLiteral("RWfiles.SaveFile"), 0),
                     qPrintable(dialogs.shown().at(2).text));
            QCOMPARE(hostile.now(), hostile.asMade());
        }
        QCOMPARE(hostile.readersSeen(), 0);
    }

    void failuresReported_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("location");
        QTest::addColumn<qint64>("position");
        QTest::newRow("save dialog fails") << QStringLiteral("save dialog") << QStringLiteral("RWfiles.SaveDialog")
                                           << qint64(20);
        QTest::newRow("open dialog fails") << QStringLiteral("open dialog") << QStringLiteral("RWfiles.OpenDialog")
                                           << qint64(20);
        QTest::newRow("chosen file gone") << QStringLiteral("open gone") << QStringLiteral("RWfiles.OpenDialog")
                                          << qint64(30);
        QTest::newRow("chosen file not writable") << QStringLiteral("save into missing folder")
                                                  << QStringLiteral("RWfiles.SaveFile") << qint64(0);
    }

    void failuresReported()
    {
        QFETCH(QString, operation);
        QFETCH(QString, location);
        QFETCH(qint64, position);
        FakeMachine machine;
        ScriptedDialogs dialogs;
        RWfiles files;
        if (operation == QStringLiteral("save dialog")) {
            dialogs.throwError().click(kReportCancel);
            QVERIFY(!files.SaveDialog(QStringLiteral("json"), QString()));
        } else if (operation == QStringLiteral("open dialog")) {
            dialogs.throwError().click(kReportCancel);
            QCOMPARE(files.OpenDialog(QString()), QString());
        } else if (operation == QStringLiteral("open gone")) {
            dialogs.chooseFile(pathOf(QStringLiteral("gone.json"))).click(kReportCancel);
            QCOMPARE(files.OpenDialog(QString()), QString());
        } else {
            dialogs.click(kReportCancel);
            const RWfiles::FileReference file{pathOf(QStringLiteral("no folder/hinge.json"))};
            QVERIFY(!files.SaveFile(QStringLiteral("{}"), file));
        }
        const ShownDialog &report = dialogs.shown().constLast();
        QVERIFY2(isReportOf(report, location, position), qPrintable(report.text));
    }
};

QTEST_MAIN(TestRWfilesDialogs)
#include "tst_rwfilesdialogs.moc"
