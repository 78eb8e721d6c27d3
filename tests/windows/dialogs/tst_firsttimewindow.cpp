/*
 * Drives the first-start dialog from end to end against a fake machine. It checks the language the
 * dialog proposes, how choosing a language relabels it, what it writes to the settings file on
 * closing, and where and how large it opens. Each test gets a fresh FakeMachine and a deleted
 * settings file from init, so a locale, screen layout or stored value never carries over; cleanup
 * closes any dialog a failed test left open. Machine settings must be made before
 * FirstTimeWindow::instance() is called, since the window works out its proposal and position when
 * it is built. Results are read back through the widgets' object names and through the JSON in the
 * settings file.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MySettings.h"
#include "app/Pictures.h"
#include "app/SettingsMenuItems.h"
#include "platform/Localised.h"
#include "support/AppTestMain.h"
#include "support/FakeMachine.h"
#include "support/ScriptedWindows.h"
#include "windows/base/Canvas.h"
#include "windows/base/RadioGroup.h"
#include "windows/dialogs/FirstTimeWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// Path of the settings file under the generic data folder; init deletes it so that each test can
// tell whether closing the window wrote it.
QString settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Arvelo/Arvelo.ini"));
}

// Though the path ends in .ini, the file is parsed as JSON. A missing or unreadable file gives an
// empty object, so every value() read from it is undefined and any comparison with a stored value
// fails rather than passing by accident.
QJsonObject storedSettings()
{
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Finds a widget by object name anywhere below the window; a null result means the name in the
// test no longer matches the form.
template <typename T>
T *child(const QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// The shown flag is read from the canvas backdrop, where the window paints it.
QImage flagShown(const FirstTimeWindow *window)
{
    return child<Canvas>(window, "cnvLang")->backdrop().toImage();
}

// The expected flag is rendered at the same size and device pixel ratio as the window's, so the
// two images compare pixel for pixel; with another ratio they would differ in size even for the
// same flag.
QImage flagOf(const QString &code, const FirstTimeWindow *window)
{
    return Pictures::flagOf(code).pixmap(Pictures::flagSize(), window->devicePixelRatioF()).toImage();
}

// The user picks a row of the language list.
void choose(FirstTimeWindow *window, const QString &name)
{
    auto *list = child<QComboBox>(window, "popLanguage");
    const int row = list->findText(name);
    // A name missing from the list ends the helper here, and the failure is recorded for the
    // calling test.
    QVERIFY(row >= 0);
    list->setCurrentIndex(row);
    // setCurrentIndex alone does not emit activated, which Qt keeps for user actions, so the
    // signal is emitted by hand to run the window's handler as a real pick would.
    Q_EMIT list->activated(row);
}

} // namespace

class TestFirstTimeWindow : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for each test by init and dropped in cleanup, so a locale or screen layout set by
    // one test is gone before the next one starts.
    std::optional<FakeMachine> m_machine;
    // Handed to App before any window exists and kept for the whole run, since closing the dialog
    // sets the Settings menu's marks that choicesReachTheSettingsFile checks.
    std::unique_ptr<MainMenuBar> m_bar;
    // Holds de.json for the whole run; the folder and its file are removed when the test object is
    // destroyed.
    QTemporaryDir m_translations;

private Q_SLOTS:
    void initTestCase()
    {
        m_bar = std::make_unique<MainMenuBar>();
        App::instance()->setMenuBar(m_bar.get());
        // German texts of our own, to see the window relabel itself.
        QFile german(m_translations.filePath(QStringLiteral("de.json")));
        QVERIFY(german.open(QIODevice::WriteOnly));
        // Only three keys are translated and every other text falls back to English, which is why
        // the German unit options read "SI-Einheiten" and "Imperial Units".
        german.write(QJsonDocument(QJsonObject{
                                       {QStringLiteral("FirstTimeWindow.kProposedSettings"), QStringLiteral("Vorschlag")},
                                       {QStringLiteral("FirstTimeWindow.kFirstTimeSettings"), QStringLiteral("Erster Start")},
                                       {QStringLiteral("MyBaseWindow.kSIUnits"), QStringLiteral("SI-Einheiten")},
                                   })
                         .toJson());
        german.close();
        // Points localisation at the temporary folder, so the German row uses these texts.
        Localised::setTranslationsFolder(m_translations.path());
    }

    void cleanupTestCase()
    {
        // The menu bar is detached from App before reset() deletes it.
        App::instance()->setMenuBar(nullptr);
        m_bar.reset();
    }

    void init()
    {
        m_machine.emplace();
        // Removing the file lets choicesReachTheSettingsFile check that nothing is stored before
        // the window closes.
        QFile::remove(settingsPath());
    }

    void cleanup()
    {
        // A test that failed half-way leaves no window for the next one.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<FirstTimeWindow *>(window))
                window->close();
        }
        m_machine.reset();
    }

    void proposalFollowsTheSystemLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("row");

        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "de" << "de" << "Deutsch";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "en" << "en" << "English";
        // Italian has no row of its own. The proposed and stored code still follows the locale
        // ("it"), while the flag and the list fall back to English.
        QTest::newRow("it_IT") << QLocale(QLocale::Italian, QLocale::Italy) << "it" << "en" << "English";
        QTest::newRow("nl_BE") << QLocale(QLocale::Dutch, QLocale::Belgium) << "nl" << "nl" << "Nederlands";
        QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << "fr" << "fr"
                               << QString::fromUtf8("Français");
        QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << "es" << "es"
                               << QString::fromUtf8("Español");
        // The C locale, a POSIX name and an empty name give no usable language, and each one ends
        // in English.
        QTest::newRow("C") << QLocale::c() << "en" << "en" << "English";
        QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX")) << "en" << "en" << "English";
        QTest::newRow("empty") << QLocale(QString()) << "en" << "en" << "English";
    }

    // The proposal shows before the user sees the window; closing it
    // unchanged stores the proposed code.
    void proposalFollowsTheSystemLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, code);
        QFETCH(QString, flag);
        QFETCH(QString, row);
        // Set before instance(), because the window makes its proposal while it is being built.
        m_machine->locale = locale;

        FirstTimeWindow *window = FirstTimeWindow::instance();
        // The proposal reaches the shared MyBaseWindow::Language before the window is ever shown.
        QCOMPARE(MyBaseWindow::Language, code);
        QCOMPARE(child<QComboBox>(window, "popLanguage")->currentText(), row);
        QCOMPARE(flagShown(window), flagOf(flag, window));
        window->close();
        QCOMPARE(storedSettings().value(QStringLiteral("Language")).toString(), code);
    }

    // Choosing a language switches flag and texts at once and keeps the
    // unit option and the check box; the last choice is what is stored.
    void choosingALanguageRelabelsTheWindow()
    {
        FirstTimeWindow *window = FirstTimeWindow::instance();
        auto *units = child<RadioGroup>(window, "optUnits");
        // Picking the second unit option and clearing the check box before relabelling lets the
        // test see that relabelling keeps both.
        units->option(1)->click();
        child<QCheckBox>(window, "chkSaveSettingsAtExit")->click();

        choose(window, QStringLiteral("Deutsch"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Erster Start"));
        QCOMPARE(child<QGroupBox>(window, "grpPreferences")->title(), QStringLiteral("Vorschlag"));
        // de.json translates only the first option, so the second one stays English.
        QCOMPARE(units->options(), (QStringList{QStringLiteral("SI-Einheiten"), QStringLiteral("Imperial Units")}));
        QCOMPARE(units->selectedIndex(), 1);
        QVERIFY(!child<QCheckBox>(window, "chkSaveSettingsAtExit")->isChecked());
        QCOMPARE(flagShown(window), flagOf(QStringLiteral("de"), window));

        choose(window, QStringLiteral("English"));
        QCOMPARE(window->windowTitle(), QStringLiteral("First Time Settings"));
        QCOMPARE(units->options(), (QStringList{QStringLiteral("SI Units"), QStringLiteral("Imperial Units")}));
        QCOMPARE(flagShown(window), flagOf(QStringLiteral("en"), window));
        QCOMPARE(units->selectedIndex(), 1);
        window->close();
        QCOMPARE(storedSettings().value(QStringLiteral("Language")).toString(), QStringLiteral("en"));
    }

    void choicesReachTheSettingsFile_data()
    {
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<bool>("clearCheckBox");
        QTest::addColumn<QString>("how");

        QTest::newRow("as proposed, OK") << false << false << "ok";
        QTest::newRow("imperial, Enter") << true << false << "enter";
        QTest::newRow("no saving at exit, close box") << false << true << "close box";
        QTest::newRow("imperial, no saving, OK") << true << true << "ok";
    }

    // However it closes, the window writes the choices, its own place and
    // today, and sets the Settings menu's marks; the rest keeps the defaults.
    void choicesReachTheSettingsFile()
    {
        QFETCH(bool, imperial);
        QFETCH(bool, clearCheckBox);
        QFETCH(QString, how);
        // A Dutch locale yields the proposal "nl", which the stored Language below must hold.
        m_machine->locale = QLocale(QLocale::Dutch, QLocale::Netherlands);

        FirstTimeWindow *window = FirstTimeWindow::instance();
        if (imperial)
            child<RadioGroup>(window, "optUnits")->option(1)->click();
        if (clearCheckBox)
            child<QCheckBox>(window, "chkSaveSettingsAtExit")->click();
        // The window's position at closing is what WindowLeft and WindowTop must hold.
        window->move(123, 45);
        // Nothing is stored before closing, whichever way the window is then closed.
        QVERIFY(!QFile::exists(settingsPath()));

        // The three ways in the data rows are the OK button, Return (OK is the default button, see
        // layout) and the window's close box.
        if (how == QLatin1String("ok"))
            child<QPushButton>(window, "cmdOKClose")->click();
        else if (how == QLatin1String("enter"))
            QTest::keyClick(window, Qt::Key_Return);
        else
            window->close();
        QVERIFY(window->isHidden());

        const QJsonObject file = storedSettings();
        QCOMPARE(file.value(QStringLiteral("FirstStart")), QJsonValue(false));
        QCOMPARE(file.value(QStringLiteral("Language")), QJsonValue(QStringLiteral("nl")));
        QCOMPARE(file.value(QStringLiteral("Metric")), QJsonValue(!imperial));
        QCOMPARE(file.value(QStringLiteral("SettingsSaveAtExit")), QJsonValue(!clearCheckBox));
        // The date comes from the fake machine, so it is the same on every run.
        QCOMPARE(file.value(QStringLiteral("LastCheckForUpdate")), QJsonValue(QStringLiteral("2024-03-15")));
        QCOMPARE(file.value(QStringLiteral("WindowLeft")), QJsonValue(123));
        QCOMPARE(file.value(QStringLiteral("WindowTop")), QJsonValue(45));
        // The window does not set these two values; they show that the rest of the file keeps its
        // defaults.
        QCOMPARE(file.value(QStringLiteral("UpdateCheckPeriod")), QJsonValue(30));
        QCOMPARE(file.value(QStringLiteral("SelectedMaterial")), QJsonValue(-1));
        // The menu marks follow the same choices as the file, with Metric and Imperial as
        // opposites.
        QCOMPARE(SettingsMetric()->isChecked(), !imperial);
        QCOMPARE(SettingsImperial()->isChecked(), imperial);
        QCOMPARE(SettingsSaveAtExit()->isChecked(), !clearCheckBox);
    }

    // The file is written once: a second close writes nothing, and Escape
    // neither closes the window nor writes.
    void writtenOnceAndNotByEscape()
    {
        FirstTimeWindow *window = FirstTimeWindow::instance();
        window->show();
        // Escape is not a way to close this window.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(!QFile::exists(settingsPath()));

        window->close();
        // remove() succeeding proves the first close wrote the file; its absence after the second
        // close shows that this close wrote nothing.
        QVERIFY(QFile::remove(settingsPath()));
        window->close();
        QVERIFY(!QFile::exists(settingsPath()));
        // The next instance is a new window, opened anew.
        QVERIFY(FirstTimeWindow::instance() != window);
        FirstTimeWindow::instance()->close();
    }

    // The layout: fixed size, no minimise or maximise button, OK the default.
    void layout()
    {
        FirstTimeWindow *window = FirstTimeWindow::instance();
        QCOMPARE(window->Width(), 470);
        QCOMPARE(window->Height(), 241);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(child<QPushButton>(window, "cmdOKClose")->isDefault());
        // Five rows, one for each language offered.
        QCOMPARE(child<QComboBox>(window, "popLanguage")->count(), 5);
        // Centred on the 1920 x 1080 screen.
        QCOMPARE(window->Left(), 725);
        QCOMPARE(window->Top(), 419);
        window->close();
    }

    void centredOnTheMainScreensAvailableArea_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QList<QRect>>("available");
        QTest::addColumn<QPoint>("corner"); // before the frame is known
        const QRect full(0, 0, 1920, 1080);
        // For the area 100,50 of 1800 x 1000: 100 + (1800 - 470) / 2 = 765 across, and 50 + (1000
        // - 241) / 2 = 429 down after truncation.
        QTest::newRow("panels at the left and top") << QList<QRect>{full} << QList<QRect>{QRect(100, 50, 1800, 1000)}
                                                    << QPoint(765, 429);
        // Only the first rectangle is the main screen. Its area 0,32 of 1920 x 1048 gives 725
        // across and 32 + (1048 - 241) / 2 = 435 down; the screen at negative x plays no part.
        QTest::newRow("a second screen left of the main one")
            << QList<QRect>{full, QRect(-1280, 0, 1280, 1024)}
            << QList<QRect>{QRect(0, 32, 1920, 1048), QRect(-1280, 0, 1280, 1024)} << QPoint(725, 435);
        // A 400 x 200 area cannot hold the 470 x 241 window, so the window is placed at the area's
        // top-left corner, 10,20.
        QTest::newRow("an area smaller than the window")
            << QList<QRect>{QRect(10, 20, 400, 200)} << QList<QRect>{QRect(10, 20, 400, 200)} << QPoint(10, 20);
    }

    // The window opens in the middle of the main screen's available area
    // (without the desktop's panels), frame and title bar included once the
    // window system has told the frame; too large for it, at its top-left.
    void centredOnTheMainScreensAvailableArea()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QList<QRect>, available);
        QFETCH(QPoint, corner);
        m_machine->screens = screens;
        m_machine->availableAreas = available;
        FirstTimeWindow *window = FirstTimeWindow::instance();
        // Before show() only the client rectangle is placed, which gives the corner from the data.
        QCOMPARE(QPoint(int(window->Left()), int(window->Top())), corner);

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The main screen's available area is the first entry of the list.
        const QRect area = available.first();
        const auto frameIsCentred = [&] {
            const QRect frame = window->frameGeometry();
            // A frame larger than the area only has to start at the area's top-left corner.
            if (frame.width() > area.width() || frame.height() > area.height())
                return frame.topLeft() == area.topLeft();
            // Otherwise the gaps on either side may differ by one pixel, since an odd leftover
            // cannot be split evenly. QRect's right() and bottom() are the last pixels inside, so
            // both gaps are measured alike.
            return std::abs((frame.left() - area.left()) - (area.right() - frame.right())) <= 1
                && std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())) <= 1;
        };
        // QTRY_ retries because the window system reports the frame some time after exposure; the
        // message prints the last frame seen.
        QTRY_VERIFY2(frameIsCentred(), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                      .arg(window->frameGeometry().left())
                                                      .arg(window->frameGeometry().top())
                                                      .arg(window->frameGeometry().width())
                                                      .arg(window->frameGeometry().height())));
        window->close();
    }

    void grabToPng()
    {
        // German, so that the picture shows the translated texts.
        m_machine->locale = QLocale(QLocale::German, QLocale::Germany);
        FirstTimeWindow *window = FirstTimeWindow::instance();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The picture is saved next to the test executable for inspection only; nothing compares
        // it.
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("firsttimewindow.png"));
        QVERIFY(window->grab().save(path));
        window->close();
    }
};

ARVELO_APP_TEST_MAIN(TestFirstTimeWindow)
#include "tst_firsttimewindow.moc"
