#include "app/ReportCheck.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldStiffness.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/FieldView.h"
#include "support/ScriptedDialogs.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/OpenedMainWindow.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

const QStringList kInputKeys{QStringLiteral("D1"),     QStringLiteral("D2"),        QStringLiteral("Height"),
                             QStringLiteral("Length"), QStringLiteral("Thickness"), QStringLiteral("dZ"),
                             QStringLiteral("Emod"),   QStringLiteral("MaxStress")};

// The eight inputs in the order of the settings, and the material row.
struct Shown
{
    QStringList texts;
    qint64 row;

    bool operator==(const Shown &) const = default;
};

Shown shownBy(const ArveloMain &w)
{
    return {{w.txtD1()->text(), w.txtD2()->text(), w.txtH()->text(), w.txtL()->text(), w.txtT()->text(),
             w.txtDZ()->text(), w.txtEmod()->text(), w.txtMaxS()->text()},
            w.lstMat()->selectedRow()};
}

char *toString(const Shown &shown)
{
    return QTest::toString(shown.texts.join(QLatin1Char('|')) + QStringLiteral(" row %1").arg(shown.row));
}

QJsonObject jsonOf(const QString &path)
{
    return QJsonDocument::fromJson(OpenedMainWindow::bytesOf(path)).object();
}

// How a save of a hinge ends without writing its file.
enum class UnwrittenSave { Cancelled, WriteFails, DialogFails };

// The error report a load shows after the open dialog: where it was raised;
// no location for none.
struct LoadReport
{
    QString location;
    qint64 position = 0;
};

const LoadReport kNoReport;
// The file is refused unread, as one that cannot be opened.
const LoadReport kRefusedUnread{QStringLiteral("RWfiles.OpenDialog"), 30};

// The file was read but holds no hinge.
LoadReport readButNoHinge(qint64 position)
{
    return {QStringLiteral("ArveloMain.LoadFlexure"), position};
}

} // namespace

Q_DECLARE_METATYPE(UnwrittenSave)
Q_DECLARE_METATYPE(LoadReport)

class TestArveloMainHingeFiles : public QObject
{
    Q_OBJECT

private:
    std::optional<FakeMachine> m_machine;
    std::optional<QTemporaryDir> m_folder;

    QString pathOf(const QString &name) const { return QDir(m_folder->path()).filePath(name); }

    static std::unique_ptr<ArveloMain> openIn(bool metric)
    {
        QJsonObject settings = OpenedMainWindow::laterStart();
        settings.insert(QStringLiteral("Metric"), metric);
        settings.insert(QStringLiteral("SettingsSaveAtExit"), false);
        OpenedMainWindow::putSettings(settings);
        return OpenedMainWindow::open();
    }

    // The answers that end a save of a hinge as the ending says; a write
    // fails into the file "folder" of the test's folder.
    void scriptUnwrittenSave(ScriptedDialogs &dialogs, UnwrittenSave ending) const
    {
        switch (ending) {
        case UnwrittenSave::Cancelled:
            dialogs.reject().click(QStringLiteral("OK"));
            return;
        case UnwrittenSave::WriteFails:
            dialogs.chooseFile(pathOf(QStringLiteral("folder/hinge.json"))).click(kReportCancel);
            return;
        case UnwrittenSave::DialogFails:
            // The dialog, its report and the report's fall-back.
            dialogs.throwError().throwError().throwError().click(kReportCancel);
            return;
        }
    }

    // Whether the last dialog of the save is what the ending shows the user.
    static bool endsUnwritten(const ShownDialog &last, UnwrittenSave ending)
    {
        switch (ending) {
        case UnwrittenSave::Cancelled:
            return last.text == QLatin1String("Nothing saved.");
        case UnwrittenSave::WriteFails:
            return isReportOf(last, QStringLiteral("RWfiles.SaveFile"), 0);
        case UnwrittenSave::DialogFails:
            return isReportOf(last, QStringLiteral("ArveloMain.SaveFlexure"), 10);
        }
        return false;
    }

    // The example, calculated: the results show and Calculate is off.
    static void calculatedExample(ArveloMain &w)
    {
        w.cmdLoadExample()->click();
        w.cmdCalculate()->click();
        QVERIFY(!w.cmdCalculate()->isEnabled());
        QVERIFY(w.ResultCx()->text() != QStringLiteral("-"));
    }

    void save(ArveloMain &w, const QString &path)
    {
        ScriptedDialogs dialogs;
        dialogs.chooseFile(path);
        w.FileSaveConfig()->trigger();
        QCOMPARE(dialogs.shown().size(), 1);
    }

    void load(ArveloMain &w, const QString &path)
    {
        ScriptedDialogs dialogs;
        dialogs.chooseFile(path);
        w.FileLoadConfig()->trigger();
        QCOMPARE(dialogs.shown().size(), 1);
    }

private Q_SLOTS:
    void init()
    {
        m_machine.emplace();
        m_folder.emplace();
        QLocale::setDefault(kEnglish);
    }

    void cleanup()
    {
        QLocale::setDefault(kEnglish);
        m_folder.reset();
        m_machine.reset();
    }

    // Saved where the decimal separator is a comma, loaded where it is a
    // point: the same number, written each time as the locale writes it.
    // Loading clears the results and enables Calculate.
    void germanSaveEnglishLoad()
    {
        QLocale::setDefault(kGerman);
        auto w = openIn(true);
        calculatedExample(*w);
        w->txtD1()->setText(QStringLiteral("7,5"));
        w->txtEmod()->setText(QStringLiteral("70,25"));
        save(*w, pathOf(QStringLiteral("hinge.json")));
        const QJsonObject file = jsonOf(pathOf(QStringLiteral("hinge.json")));
        QCOMPARE(file.value(QStringLiteral("D1")), QJsonValue(7.5));
        QCOMPARE(file.value(QStringLiteral("Emod")), QJsonValue(70.25));
        QCOMPARE(file.value(QStringLiteral("SelectedMaterial")), QJsonValue(0));
        QCOMPARE(file.value(QStringLiteral("Metric")), QJsonValue(true));

        w->cmdCalculate()->click();
        QVERIFY(!w->cmdCalculate()->isEnabled());

        QLocale::setDefault(kEnglish);
        load(*w, pathOf(QStringLiteral("hinge.json")));
        QCOMPARE(shownBy(*w), (Shown{{"7.5", "7", "0.5", "30", "20", "0.25", "70.25", "193"}, 0}));
        QCOMPARE(w->ResultCx()->text(), QStringLiteral("-"));
        QVERIFY(w->cmdCalculate()->isEnabled());
    }

    // Saving keeps the input in the settings even with saving at exit off,
    // so the settings file written at closing carries it.
    void savedInputGoesIntoTheSettingsFile()
    {
        {
            auto w = openIn(true);
            QVERIFY(!w->SettingsSaveAtExit()->isChecked());
            w->cmdLoadExample()->click();
            w->txtD1()->setText(QStringLiteral("8.5"));
            w->txtT()->setText(QStringLiteral("21"));
            save(*w, pathOf(QStringLiteral("hinge.json")));
            w->txtD1()->setText(QStringLiteral("9"));
            w->close();
        }
        const QJsonObject settings = jsonOf(OpenedMainWindow::settingsPath());
        QCOMPARE(settings.value(QStringLiteral("D1")), QJsonValue(8.5));
        QCOMPARE(settings.value(QStringLiteral("Thickness")), QJsonValue(21));
    }

    void cancelledSave()
    {
        auto w = openIn(true);
        w->cmdLoadExample()->click();
        ScriptedDialogs dialogs;
        dialogs.reject().click(QStringLiteral("OK"));
        w->FileSaveConfig()->trigger();
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown().at(0).title, QStringLiteral("Save a Flexure Hinge"));
        QCOMPARE(dialogs.shown().at(1).text, QStringLiteral("Nothing saved."));
        QCOMPARE(dialogs.shown().at(1).icon, QMessageBox::Information);
        QCOMPARE(dialogs.shown().at(1).buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(QDir(m_folder->path()).isEmpty());
    }

    // An input that is no number cannot be saved: reported, no save dialog,
    // and the settings keep the input they held.
    void failedCompositionOpensNoDialog()
    {
        auto w = openIn(true);
        w->cmdLoadExample()->click();
        // No number in any locale (the key filter keeps it from the keyboard).
        w->txtD2()->setText(QStringLiteral("1.2.3"));
        {
            ScriptedDialogs dialogs;
            dialogs.click(kReportCancel);
            w->FileSaveConfig()->trigger();
            QCOMPARE(dialogs.shown().size(), 1);
            QVERIFY(isReportOf(dialogs.shown().at(0), QStringLiteral("ArveloMain.NewSettingsData"), 0));
        }
        w->close();
        const QJsonObject settings = jsonOf(OpenedMainWindow::settingsPath());
        QCOMPARE(settings.value(QStringLiteral("D1")), QJsonValue(7));
        QCOMPARE(settings.value(QStringLiteral("D2")), QJsonValue(6));
        QCOMPARE(settings.value(QStringLiteral("SelectedMaterial")), QJsonValue(-1));
    }

    // A write that fails says so, and nothing else follows.
    void failedWriteIsReported()
    {
        auto w = openIn(true);
        w->cmdLoadExample()->click();
        // A file stands where the folder should be.
        OpenedMainWindow::putBytes(pathOf(QStringLiteral("folder")), QByteArray("x"));
        ScriptedDialogs dialogs;
        dialogs.chooseFile(pathOf(QStringLiteral("folder/hinge.json"))).click(kReportCancel);
        w->FileSaveConfig()->trigger();
        QCOMPARE(dialogs.shown().size(), 2);
        QVERIFY(isReportOf(dialogs.shown().at(1), QStringLiteral("RWfiles.SaveFile"), 0));
        QCOMPARE(OpenedMainWindow::bytesOf(pathOf(QStringLiteral("folder"))), QByteArray("x"));
    }

    // A save that writes no file leaves the settings' input as it was: the
    // settings file written at closing (saving at exit off) carries the
    // input of the last hinge written, or that read at opening. The save
    // ends cancelled, with a failed write, or with a save dialog that fails
    // and whose report fails too, so that the save itself reports it.
    void unwrittenSaveKeepsTheStoredInput_data()
    {
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<UnwrittenSave>("ending");
        QTest::addColumn<double>("d1");
        QTest::addColumn<int>("row");

        QTest::newRow("cancelled") << false << UnwrittenSave::Cancelled << 7.0 << -1;
        QTest::newRow("failed write") << false << UnwrittenSave::WriteFails << 7.0 << -1;
        QTest::newRow("failed save dialog") << false << UnwrittenSave::DialogFails << 7.0 << -1;
        QTest::newRow("cancelled after a written save") << true << UnwrittenSave::Cancelled << 8.5 << 0;
        QTest::newRow("failed write after a written save") << true << UnwrittenSave::WriteFails << 8.5 << 0;
        QTest::newRow("failed save dialog after a written save") << true << UnwrittenSave::DialogFails << 8.5 << 0;
    }

    void unwrittenSaveKeepsTheStoredInput()
    {
        QFETCH(bool, savedBefore);
        QFETCH(UnwrittenSave, ending);
        QFETCH(double, d1);
        QFETCH(int, row);
        {
            auto w = openIn(true);
            w->cmdLoadExample()->click();
            if (savedBefore) {
                w->txtD1()->setText(QStringLiteral("8.5"));
                save(*w, pathOf(QStringLiteral("hinge.json")));
            }
            w->txtD1()->setText(QStringLiteral("9"));
            w->lstMat()->setSelectedRow(2);
            // A file stands where the folder should be.
            OpenedMainWindow::putBytes(pathOf(QStringLiteral("folder")), QByteArray("x"));
            for (int press = 0; press < 2; ++press) {
                ScriptedDialogs dialogs;
                scriptUnwrittenSave(dialogs, ending);
                w->FileSaveConfig()->trigger();
                QCOMPARE(dialogs.pending(), 0);
                QVERIFY(endsUnwritten(dialogs.shown().constLast(), ending));
            }
            w->close();
        }
        const QJsonObject settings = jsonOf(OpenedMainWindow::settingsPath());
        QCOMPARE(settings.value(QStringLiteral("D1")), QJsonValue(d1));
        QCOMPARE(settings.value(QStringLiteral("SelectedMaterial")), QJsonValue(row));
        // No file but the hinge written before, if any.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                 savedBefore ? QStringList({QStringLiteral("folder"), QStringLiteral("hinge.json")})
                             : QStringList{QStringLiteral("folder")});
    }

    // Cancelling the open dialog changes no field, not even a field whose
    // text the locale would write otherwise.
    void cancelledLoad()
    {
        QLocale::setDefault(kGerman);
        auto w = openIn(true);
        calculatedExample(*w);
        w->txtD1()->setText(QStringLiteral("7,50"));
        w->cmdCalculate()->click();
        const Shown before = shownBy(*w);
        ScriptedDialogs dialogs;
        dialogs.reject();
        w->FileLoadConfig()->trigger();
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).title, QStringLiteral("Open a Saved Flexure Hinge"));
        QCOMPARE(shownBy(*w), before);
        QVERIFY(!w->cmdCalculate()->isEnabled());
    }

    // Files of every kind: what the fields show after, and the report.
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("d1");
        QTest::addColumn<LoadReport>("report");

        const QString unchanged = QStringLiteral("1.25");
        QTest::newRow("empty") << QByteArray() << unchanged << kNoReport;
        QTest::newRow("blank") << QByteArray(" \r\n\t") << unchanged << kNoReport;
        QTest::newRow("not JSON") << QByteArray("D1=7") << unchanged << readButNoHinge(0);
        QTest::newRow("array") << QByteArray(R"([{"D1": 7}])") << unchanged << readButNoHinge(10);
        QTest::newRow("scalar") << QByteArray("7") << unchanged << readButNoHinge(0);
        QTest::newRow("wrong types") << QByteArray(R"({"D1": true, "D2": [2], "Emod": {}, "MaxStress": null,
                                                      "SelectedMaterial": "first"})")
                                     << unchanged << kNoReport;
        QTest::newRow("number as text") << QByteArray(R"({"D1": "7.5"})") << QStringLiteral("7.5") << kNoReport;
        QTest::newRow("1e308") << QByteArray(R"({"D1": 1e308})")
                               << QStringLiteral("1") + QString(308, QLatin1Char('0')) << kNoReport;
        QTest::newRow("1e400") << QByteArray(R"({"D1": 1e400})") << unchanged << readButNoHinge(0);
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF{\"D1\": 7.5}") << QStringLiteral("7.5")
                                               << kNoReport;
        QTest::newRow("UTF-16 with byte-order mark")
            << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(u"{\"D1\": 7.5}"), 22)
            << QStringLiteral("7.5") << kNoReport;
        QTest::newRow("Windows-1252 text")
            << QByteArray("{\"Language\": \"Fran\xE7" "ais \x80\", \"D1\": 7.5}") << QStringLiteral("7.5")
            << kNoReport;
        // The largest file read is 4 MiB.
        const qsizetype fourMiB = 4 * 1024 * 1024;
        const QByteArray longText = QByteArray("{\"D1\": 7.5, \"Notes\": \"");
        QTest::newRow("4 MiB, one long text")
            << longText + QByteArray(fourMiB - longText.size() - 2, 'x') + QByteArray("\"}") << QStringLiteral("7.5")
            << kNoReport;
        QTest::newRow("4 MiB, nested") << QByteArray(fourMiB, '[') << unchanged << readButNoHinge(0);
        QTest::newRow("over 4 MiB") << QByteArray("{\"D1\": 7.5}") + QByteArray(fourMiB, ' ') << unchanged
                                    << kRefusedUnread;
    }

    void hostileFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, d1);
        QFETCH(LoadReport, report);
        const bool reported = !report.location.isEmpty();
        auto w = openIn(true);
        calculatedExample(*w);
        w->txtD1()->setText(QStringLiteral("1.25"));
        w->cmdCalculate()->click();
        Shown expected = shownBy(*w);
        expected.texts[0] = d1;

        const QString path = pathOf(QStringLiteral("hinge.json"));
        OpenedMainWindow::putBytes(path, bytes);
        ScriptedDialogs dialogs;
        dialogs.chooseFile(path);
        if (reported)
            dialogs.click(kReportCancel);
        QElapsedTimer clock;
        clock.start();
        w->FileLoadConfig()->trigger();
        QVERIFY2(clock.elapsed() < 20000, "loading must not hang");

        QCOMPARE(shownBy(*w), expected);
        QCOMPARE(dialogs.shown().size(), reported ? 2 : 1);
        if (reported)
            QVERIFY(isReportOf(dialogs.shown().at(1), report.location, report.position));
        // Only a file that loaded asks for a new calculation.
        const bool loaded = !reported && !bytes.trimmed().isEmpty();
        QCOMPARE(w->cmdCalculate()->isEnabled(), loaded);
    }

    // A number no field could hold by typing (one below zero) counts as
    // missing, in a hinge file as in the stored input at start: the file
    // leaves each field as it was, so Calculate shows the hinge it showed;
    // the settings give what a missing value gives. Zero and positive
    // numbers come in, as typing could have put them there.
    void valuesNoFieldCouldHold_data()
    {
        QTest::addColumn<bool>("atStart");  // the settings at start, else a hinge file
        QTest::addColumn<QString>("json");  // the value of all eight inputs
        QTest::addColumn<QString>("shown"); // in every field; empty: as before
        for (const bool atStart : {false, true}) {
            const char *source = atStart ? "settings at start" : "hinge file";
            const QString missing = atStart ? QStringLiteral("0") : QString();
            QTest::addRow("%s, negative", source) << atStart << "-7" << missing;
            QTest::addRow("%s, negative fraction", source) << atStart << "-0.5" << missing;
            QTest::addRow("%s, negative as text", source) << atStart << R"("-200")" << missing;
            QTest::addRow("%s, a trace below zero", source) << atStart << "-1e-12" << missing;
            QTest::addRow("%s, no number", source) << atStart << R"("abc")" << missing;
            QTest::addRow("%s, zero", source) << atStart << "0" << "0";
            QTest::addRow("%s, negative zero", source) << atStart << "-0.0" << "0";
            QTest::addRow("%s, positive", source) << atStart << "7.5" << "7.5";
        }
    }

    void valuesNoFieldCouldHold()
    {
        QFETCH(bool, atStart);
        QFETCH(QString, json);
        QFETCH(QString, shown);
        // Written out as they stand: a JSON writer would turn -0.0 into 0.
        QByteArray inputs;
        for (const QString &key : kInputKeys)
            inputs += ", \"" + key.toUtf8() + "\": " + json.toUtf8();
        if (atStart) {
            QJsonObject settings = OpenedMainWindow::laterStart();
            for (const QString &key : kInputKeys)
                settings.remove(key);
            QByteArray text = QJsonDocument(settings).toJson(QJsonDocument::Compact);
            text.chop(1);
            OpenedMainWindow::putBytes(OpenedMainWindow::settingsPath(), text + inputs + "}");
            const std::unique_ptr<ArveloMain> w = OpenedMainWindow::open();
            QCOMPARE(shownBy(*w).texts, QStringList(8, shown));
            return;
        }
        auto w = openIn(true);
        calculatedExample(*w);
        const QString cx = w->ResultCx()->text();
        Shown expected = shownBy(*w);
        if (!shown.isEmpty())
            expected.texts = QStringList(8, shown);
        const QString path = pathOf(QStringLiteral("hinge.json"));
        OpenedMainWindow::putBytes(path, "{\"Metric\": true" + inputs + "}");
        for (int press = 0; press < 2; ++press) {
            load(*w, path);
            QCOMPARE(shownBy(*w), expected);
            // Read as a hinge: a new calculation is asked for.
            QVERIFY(w->cmdCalculate()->isEnabled());
        }
        if (shown.isEmpty()) {
            w->cmdCalculate()->click();
            QCOMPARE(w->ResultCx()->text(), cx);
        }
    }

    // The row first, then the file's own modulus and stress; a file without
    // them keeps what the row put there; -1 clears the row.
    void materialRowAndItsValues()
    {
        auto w = openIn(true);
        w->cmdLoadExample()->click();
        const MyDesktopListBox *list = w->lstMat();
        QVERIFY(list->rowCount() > 2);
        const QString path = pathOf(QStringLiteral("hinge.json"));

        OpenedMainWindow::putBytes(path, R"({"SelectedMaterial": 2, "Emod": 123.5})");
        load(*w, path);
        QCOMPARE(list->selectedRow(), 2);
        QCOMPARE(w->txtEmod()->text(), QStringLiteral("123.5"));
        QCOMPARE(w->txtMaxS()->text(), list->cellText(2, 3));

        OpenedMainWindow::putBytes(path, R"({"SelectedMaterial": 99, "MaxStress": 5})");
        load(*w, path);
        QCOMPARE(list->selectedRow(), 2);
        QCOMPARE(w->txtEmod()->text(), QStringLiteral("123.5"));
        QCOMPARE(w->txtMaxS()->text(), QStringLiteral("5"));

        OpenedMainWindow::putBytes(path, R"({"SelectedMaterial": -1})");
        load(*w, path);
        QCOMPARE(list->selectedRow(), -1);
        QCOMPARE(w->txtMaxS()->text(), QStringLiteral("5"));
    }

    // The file names a material by its place in the materials file: a list
    // the user sorted selects that material, wherever it now stands.
    void sortedListSelectsTheFilesMaterial()
    {
        auto w = openIn(true);
        MyDesktopListBox *list = w->lstMat();
        QVERIFY(list->rowCount() > 2);
        const QString second = list->cellText(1, 0);
        list->sort(0, Qt::DescendingOrder);
        QVERIFY(list->cellText(1, 0) != second);

        const QString path = pathOf(QStringLiteral("hinge.json"));
        OpenedMainWindow::putBytes(path, R"({"SelectedMaterial": 1})");
        load(*w, path);
        QCOMPARE(list->cellText(list->selectedRow(), 0), second);
        QCOMPARE(w->txtEmod()->text(), list->cellText(list->selectedRow(), 2));
    }

    // Numbers the program puts into the 50-pixel fields show from their
    // first character, however they came (a metric hinge loaded in imperial
    // units, the input kept from the last run), each time; typed keys go on
    // from the end of the text. Every number there is wider than its field,
    // so that its end would show otherwise.
    void numbersPutInShowFromTheirStart_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("metric hinge file in imperial units") << true;
        QTest::newRow("input kept from the last run") << false;
    }

    void numbersPutInShowFromTheirStart()
    {
        QFETCH(bool, fromFile);
        const QString path = pathOf(QStringLiteral("metric.json"));
        OpenedMainWindow::putBytes(path, R"({"Metric": true, "D1": 7, "D2": 6.1, "Height": 0.51, "Length": 30.1,
                                           "Thickness": 20, "dZ": 0.0214, "Emod": 210, "MaxStress": 315})");
        // The same hinge in imperial units.
        QJsonObject settings = OpenedMainWindow::laterStart();
        settings.insert(QStringLiteral("Metric"), false);
        settings.insert(QStringLiteral("D1"), 275.591);
        settings.insert(QStringLiteral("D2"), 240.157);
        settings.insert(QStringLiteral("Height"), 20.0787);
        settings.insert(QStringLiteral("Length"), 1185.04);
        settings.insert(QStringLiteral("Thickness"), 787.402);
        settings.insert(QStringLiteral("dZ"), 0.84252);
        const Shown expected{{"275.591", "240.157", "20.0787", "1185.04", "787.402", "0.84252",
                              fromFile ? "30457.9" : "210", fromFile ? "45686.9" : "315"},
                             -1};

        std::unique_ptr<ArveloMain> w;
        const auto putIn = [&] {
            if (!fromFile || !w) {
                if (w)
                    w->close();
                w.reset();
                OpenedMainWindow::putSettings(settings);
                w = OpenedMainWindow::open();
            }
            if (fromFile)
                load(*w, path);
        };

        for (int time = 0; time < 2; ++time) {
            putIn();
            QCOMPARE(shownBy(*w), expected);
            for (NumTextField *field : std::initializer_list<NumTextField *>{w->txtD1(), w->txtD2(), w->txtH(),
                                                                              w->txtL(), w->txtT(), w->txtDZ()}) {
                const QString picture = QStringLiteral("put-in-%1-%2.png")
                                            .arg(fromFile ? QStringLiteral("file") : QStringLiteral("settings"),
                                                 field->objectName());
                QVERIFY2(FieldView::showsItsStart(*field, time == 0 ? picture : QString()),
                         qPrintable(field->objectName()));
                QVERIFY2(FieldView::overflows(*field), qPrintable(field->objectName()));
            }
        }

        putIn();
        QTest::keyClick(w->txtDZ(), Qt::Key_5);
        QCOMPARE(w->txtDZ()->text(), QStringLiteral("0.842525"));
    }

    // An imperial hinge loaded while metric units are set is the same hinge
    // in millimetres, and back again.
    void imperialFileInMetricAndBack()
    {
        auto w = openIn(false);
        w->cmdLoadExample()->click();
        save(*w, pathOf(QStringLiteral("imperial.json")));
        const Shown imperial = shownBy(*w);
        QCOMPARE(imperial, (Shown{{"275", "275", "20", "1200", "900", "10", "10200", "28000"}, 0}));

        w->SettingsMetric()->trigger();
        QCOMPARE(w->lblMM(0)->text(), QStringLiteral("mm"));
        w->cmdClearAllInput()->click();
        load(*w, pathOf(QStringLiteral("imperial.json")));
        QCOMPARE(shownBy(*w),
                 (Shown{{"6.985", "6.985", "0.508", "30.48", "22.86", "0.254", "70.3265", "193.053"}, 0}));
        save(*w, pathOf(QStringLiteral("metric.json")));

        w->SettingsImperial()->trigger();
        w->cmdClearAllInput()->click();
        load(*w, pathOf(QStringLiteral("metric.json")));
        QCOMPARE(shownBy(*w), imperial);
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainHingeFiles)
#include "tst_arvelomainhingefiles.moc"
