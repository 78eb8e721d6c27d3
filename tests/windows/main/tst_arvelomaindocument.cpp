/*
 * Checks the plain text that the main window builds for its design document with Design4DocText.
 * Each test opens a main window through OpenedMainWindow with the settings it needs, usually loads
 * the example and calculates, then compares the whole text or chosen lines. A fresh FakeMachine is
 * made before every test and dropped after it, and the default locale is set to US English, so the
 * clock and number formats are the same each run. The cases cover metric and imperial units, a
 * changed input with no material row, the state before any calculation, a translated document
 * whose header stays English, and Copy to Clipboard.
 */
#include "app/ReportCheck.h"
#include "model/NumTextFieldDimension.h"
#include "platform/Localised.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/OpenedMainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

class TestArveloMainDocument : public QObject
{
    Q_OBJECT

private:
    // Emplaced in init and reset in cleanup, so no test sees another's clock; metricExample moves
    // its time to change the header.
    std::optional<FakeMachine> m_machine;

    // Starts from the settings that laterStart gives and sets the unit system. Saving at exit is
    // turned off. The settings are written before open so the new window starts with them.
    std::unique_ptr<ArveloMain> openIn(bool metric)
    {
        QJsonObject settings = OpenedMainWindow::laterStart();
        settings.insert(QStringLiteral("Metric"), metric);
        settings.insert(QStringLiteral("SettingsSaveAtExit"), false);
        OpenedMainWindow::putSettings(settings);
        return OpenedMainWindow::open();
    }

    // Clicks as a user would. Loading the example fills the inputs; the calculation fills the
    // result fields the document reads, which otherwise stay empty, as beforeAnyCalculation shows.
    static void loadExampleAndCalculate(ArveloMain &w)
    {
        w.cmdLoadExample()->click();
        w.cmdCalculate()->click();
    }

private Q_SLOTS:
    void init()
    {
        m_machine.emplace();
        // Set for every test so the number texts compared below, such as "1.80E08" or "461.5", do
        // not depend on the system locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void cleanup() { m_machine.reset(); }

    // The metric example, calculated, in English: the whole text.
    void metricExample()
    {
        auto w = openIn(true);
        loadExampleAndCalculate(*w);
        const QString expected = QStringLiteral(
            "Design: 2024-03-15 - ...\r\n"
            "\r\n"
            "   Material:\r\n"
            "Aluminum, 5052-H32 HV=68\r\n"
            "Young's Modulus =\t70.3 GPa\r\n"
            "Max. Stress =\t193 MPa\r\n"
            "\r\n"
            "   Input:\r\n"
            "D1 =\t7 mm\r\n"
            "D2 =\t7 mm\r\n"
            "Height H =\t0.5 mm\r\n"
            "Thickness T =\t20 mm\r\n"
            "Length L =\t30 mm\r\n"
            "Deflection dZ =\t0.25 mm\r\n"
            "\r\n"
            "   Results:\r\n"
            "Cx =\t1.80E08 N/m\r\n"
            "Cy =\t6.68E06 N/m\r\n"
            "Cz =\t9707 N/m\r\n"
            "Cs =\t1.38E07 N/m\r\n"
            "Cxx =\t461.5 Nm/rad\r\n"
            "Cyy =\t8.737 Nm/rad\r\n"
            "Czz =\t6012 Nm/rad\r\n"
            "\r\n"
            "Force =\t2.427 N\r\n"
            "Stress =\t90.81 MPa\r\n"
            "Rotation =\t8.333 mrad\r\n"
            "\r\n"
            "- - - - - - - - - - - - - - - - -\r\n"
            "\r\n"
            "Arvelo - 2.2.0 \r\n"
            "Copyright (c) 2019-2026 Example Org\r\n"
            "www.example.org\r\n"
            " ");
        // Every line ends in CR LF and the text ends with a single blank after the last one; the
        // header carries the fake clock's date.
        QCOMPARE(w->Design4DocText(), expected);
        // Nothing changed, the same text again; the date is the clock's.
        m_machine->time = m_machine->time.addDays(400);
        QCOMPARE(w->Design4DocText(),
                 QString(expected).replace(QStringLiteral("2024-03-15"), QStringLiteral("2025-04-19")));
    }

    // Imperial units: every unit text from the labels, the rotation still
    // in mrad.
    void imperialExample()
    {
        auto w = openIn(false);
        loadExampleAndCalculate(*w);
        // One entry per line, laid out as in the metric text: 4 and 5 are modulus and stress, 8 is
        // D1, 13 the deflection, 16 Cx, 20 Cxx, 24 Force, 25 Stress and 26 Rotation.
        const QStringList lines = w->Design4DocText().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.mid(4, 2), (QStringList{QStringLiteral("Young's Modulus =\t10200 ksi"),
                                               QStringLiteral("Max. Stress =\t28000 psi")}));
        QCOMPARE(lines.at(8), QStringLiteral("D1 =\t275 mil"));
        QCOMPARE(lines.at(13), QStringLiteral("Deflection dZ =\t10 mil"));
        // For results only the label and the unit are checked, so the imperial values themselves
        // are not pinned here.
        QVERIFY(lines.at(16).startsWith(QStringLiteral("Cx =\t")));
        QVERIFY(lines.at(16).endsWith(QStringLiteral(" Lbf/ft")));
        QVERIFY(lines.at(20).startsWith(QStringLiteral("Cxx =\t")));
        QVERIFY(lines.at(20).endsWith(QStringLiteral(" Lbf.ft/rad")));
        QVERIFY(lines.at(24).startsWith(QStringLiteral("Force =\t")));
        QVERIFY(lines.at(24).endsWith(QStringLiteral(" Lbf")));
        QVERIFY(lines.at(25).endsWith(QStringLiteral(" psi")));
        QVERIFY(lines.at(26).startsWith(QStringLiteral("Rotation =\t")));
        QVERIFY(lines.at(26).endsWith(QStringLiteral(" mrad")));
    }

    // No row selected: the material block is title, modulus, stress and an
    // empty line; after a change the results read "-".
    void noRowSelectedAfterAChange()
    {
        auto w = openIn(true);
        loadExampleAndCalculate(*w);
        // -1 clears the material selection: the material name line drops out, while the modulus
        // and stress lines keep their values.
        w->lstMat()->setSelectedRow(-1);
        // Changing an input after a calculation makes each result read "-" instead of the old
        // number.
        w->txtD1()->setText(QStringLiteral("8"));
        const QString text = w->Design4DocText();
        QVERIFY(text.contains(QStringLiteral("\r\n\r\n   Material:\r\nYoung's Modulus =\t70.3 GPa\r\n"
                                             "Max. Stress =\t193 MPa\r\n\r\n   Input:\r\nD1 =\t8 mm\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\n   Results:\r\nCx =\t- N/m\r\nCy =\t- N/m\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\nRotation =\t- mrad\r\n")));
    }

    // Right after opening, before any calculation: the result fields are
    // empty and the blank before each unit stays.
    void beforeAnyCalculation()
    {
        auto w = openIn(true);
        const QString text = w->Design4DocText();
        // With empty result fields each line is label, tab, then the blank that sits before the
        // unit.
        QVERIFY(text.contains(QStringLiteral("\r\n   Results:\r\nCx =\t N/m\r\nCy =\t N/m\r\nCz =\t N/m\r\n"
                                             "Cs =\t N/m\r\nCxx =\t Nm/rad\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\nForce =\t N\r\nStress =\t MPa\r\nRotation =\t mrad\r\n\r\n- - ")));
        QVERIFY(text.endsWith(QStringLiteral("\r\n ")));
    }

    // German chosen on an English system: the header's word stays English,
    // the rest of the document speaks German.
    void headerInTheDefaultLanguage()
    {
        // The German texts are written into a temporary folder as JSON keyed by class and constant
        // name. The folder is set and the cache cleared before the window opens, so these texts
        // are what gets read.
        QTemporaryDir translations;
        OpenedMainWindow::putBytes(QDir(translations.path()).filePath(QStringLiteral("de.json")),
                 QJsonDocument(QJsonObject{{QStringLiteral("ArveloMain.kDesign"), QStringLiteral("Entwurf: ")},
                                           {QStringLiteral("MyBaseWindow.kMaterial"), QStringLiteral("Werkstoff")},
                                           {QStringLiteral("MyBaseWindow.kResults"), QStringLiteral("Ergebnisse")},
                                           {QStringLiteral("ArveloMain.kForce"), QStringLiteral("Kraft")}})
                     .toJson());
        Localised::setTranslationsFolder(translations.path());
        Localised::clearCache();
        auto w = openIn(true);
        // The language is switched after opening and before building the text; the header still
        // comes out as "Design: ".
        MyBaseWindow::Language = QStringLiteral("de");
        const QString text = w->Design4DocText();
        // The folder and cache are reset before any check, so a failing QVERIFY, which returns at
        // once, cannot leave German texts to later tests.
        Localised::setTranslationsFolder(QString());
        Localised::clearCache();
        QVERIFY(text.startsWith(QStringLiteral("Design: 2024-03-15 - ...\r\n")));
        QVERIFY2(text.contains(QStringLiteral("\r\n   Werkstoff:\r\n")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\r\n   Ergebnisse:\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\nKraft =\t N\r\n")));
    }

    // Copy to Clipboard: the clipboard holds the document, no dialog.
    void copyToClipboard()
    {
        ScriptedDialogs dialogs;
        auto w = openIn(true);
        loadExampleAndCalculate(*w);
        // A known text is put there first, so equality proves the action replaced the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        w->MyEditCopy()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), w->Design4DocText());
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Stress =\t90.81 MPa\r\n")));
        // ScriptedDialogs records each dialog shown; an empty list means copying asked the user
        // nothing.
        QVERIFY(dialogs.shown().isEmpty());
    }
};

ARVELO_APP_TEST_MAIN(TestArveloMainDocument)
#include "tst_arvelomaindocument.moc"
