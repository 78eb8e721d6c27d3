// The windows in each language, with the translation files beside the
// program in the build tree: every text fits its control at the designed
// size, measured with the control's own font (DejaVu, from fonts-dejavu-core,
// is what the offscreen platform finds; support/CaptionFit), the access keys
// of each menu are unique, and a picture of each window lands in the build
// folder.

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MainWindowAccess.h"
#include "app/MySettings.h"
#include "app/RWfiles.h"
#include "app/ShowHelp.h"
#include "model/theHinge.h"
#include "platform/Localised.h"
#include "support/AppTestMain.h"
#include "support/CaptionFit.h"
#include "support/FakeMachine.h"
#include "support/ScriptedDialogs.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/dialogs/FirstTimeWindow.h"
#include "windows/dialogs/QuickHelp.h"
#include "windows/dialogs/RtfTextWindow.h"
#include "windows/material_editor/EditMaterial.h"
#include "windows/main/ArveloMain.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

class ArveloMainTestAccess
{
public:
    // The companions that the opening makes and the relabelling and the
    // calculation use.
    static void open(ArveloMain &w)
    {
        w.AllPrefs = &MySettings::getInstance();
        w.AllPrefs->Metric = true;
        w.isMetric = true;
        w.ShowHlp = std::make_unique<ShowHelp>();
        w.GatSchar = std::make_unique<theHinge>();
        w.ApplyUnitLabels();
        w.bDoCalculations = true;
    }
};

namespace {

const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("nl"), QStringLiteral("de"), QStringLiteral("fr"),
                             QStringLiteral("es")};

// Items of one menu whose access keys clash.
QStringList clashingAccessKeys(const QList<QAction *> &items)
{
    static const QRegularExpression accessKey(QStringLiteral("(?<!&)&([^&])"));
    QHash<QString, QString> owner;
    QStringList clashes;
    for (const QAction *item : items) {
        const QString text = item->menu() ? item->menu()->title() : item->text();
        for (auto it = accessKey.globalMatch(text); it.hasNext();) {
            const QString key = it.next().captured(1).toLower();
            if (owner.contains(key))
                clashes.append(owner.value(key) + QStringLiteral(" / ") + text);
            owner.insert(key, text);
        }
    }
    return clashes;
}

void savePicture(QWidget *window, const QString &name)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    QVERIFY2(window->grab().save(path), qPrintable(path));
}

} // namespace

class TestTranslatedWindows : public QObject
{
    Q_OBJECT

    std::optional<FakeMachine> m_machine;
    std::optional<ScriptedDialogs> m_dialogs;
    QLocale m_originalLocale;

    // The program as it runs from the build tree, speaking code.
    void speak(const QString &code)
    {
        m_machine.emplace();
        m_machine->folder = QStringLiteral(ARVELO_BUILD_DIR);
        m_machine->locale = QLocale(code);
        // Texts looked up with an empty code follow the default locale.
        QLocale::setDefault(QLocale(code));
        Localised::clearCache();
    }

    // The main window relabelled by the user's choice of code, with the
    // example hinge calculated and the validity warning shown.
    static std::unique_ptr<ArveloMain> mainWindowIn(const QString &code)
    {
        auto window = std::make_unique<ArveloMain>();
        ArveloMainTestAccess::open(*window);
        const QHash<QString, QAction *> items{
            {QStringLiteral("en"), window->SettingsEnglish()}, {QStringLiteral("nl"), window->SettingsDutch()},
            {QStringLiteral("de"), window->SettingsGerman()},  {QStringLiteral("fr"), window->SettingsFrench()},
            {QStringLiteral("es"), window->SettingsSpanish()},
        };
        items.value(code)->trigger();
        window->cmdLoadExample()->click();
        window->cmdCalculate()->click();
        window->lblNonValidFlexure()->setVisible(true);
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_originalLocale = QLocale();
        QVERIFY2(QFile::exists(QStringLiteral(ARVELO_BUILD_DIR "/translations/de.json")),
                 "the translations are not beside the program");
    }

    void init() { m_dialogs.emplace(); }

    void cleanup()
    {
        m_dialogs.reset();
        m_machine.reset();
        QLocale::setDefault(m_originalLocale);
        Localised::clearCache();
    }

    void mainWindow_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }

    void mainWindow()
    {
        QFETCH(QString, code);
        speak(code);
        const std::unique_ptr<ArveloMain> window = mainWindowIn(code);
        if (code != QLatin1String("en"))
            QVERIFY(window->cmdCalculate()->text() != QLatin1String("Calculate"));

        const QStringList wrong = CaptionFit::misfits(window.get());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

        QMenuBar *bar = window->menuBar();
        QStringList clashes = clashingAccessKeys(bar->actions());
        for (const QMenu *menu : bar->findChildren<QMenu *>())
            clashes += clashingAccessKeys(menu->actions());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));

        savePicture(window.get(), QStringLiteral("arvelomain-%1.png").arg(code));
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void documentAndQuickHelp_data() { mainWindow_data(); }

    // The document of the example hinge, its block titles bold in the
    // language of the window, and the quick help beside it.
    void documentAndQuickHelp()
    {
        QFETCH(QString, code);
        speak(code);
        const std::unique_ptr<ArveloMain> main = mainWindowIn(code);
        MainWindowAccess::registerWindow(main.get());

        QPointer<RtfTextWindow> document = RtfTextWindow::instance([&main] { return main->Design4DocText(); });
        savePicture(document, QStringLiteral("rtftextwindow-%1.png").arg(code));
        QStringList wrong = CaptionFit::misfits(document);
        const QTextEdit *text = document->findChild<QTextEdit *>();
        const QString results = MyBaseWindow::kResults(code) + QLatin1Char(':');
        const int at = static_cast<int>(text->toPlainText().indexOf(results));
        QVERIFY2(at >= 0, qPrintable(results));
        QTextCursor cursor(text->document());
        cursor.setPosition(at + 1);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        document->close();

        QPointer<QuickHelp> help = QuickHelp::instance();
        savePicture(help, QStringLiteral("quickhelp-%1.png").arg(code));
        wrong += CaptionFit::misfits(help);
        QCOMPARE(help->windowTitle(), MyBaseWindow::kQuickHelp(code));
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowAccess::registerWindow(nullptr);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void firstStartWindow_data() { mainWindow_data(); }

    void firstStartWindow()
    {
        QFETCH(QString, code);
        speak(code);
        MainMenuBar bar;
        App::instance()->setMenuBar(&bar);
        FirstTimeWindow *window = FirstTimeWindow::instance();
        savePicture(window, QStringLiteral("firsttimewindow-%1.png").arg(code));
        const QStringList wrong = CaptionFit::misfits(window);
        window->close();
        App::instance()->setMenuBar(nullptr);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void editorWindow_data() { mainWindow_data(); }

    // The editor opens in the language the main window left, over the
    // built-in materials.
    void editorWindow()
    {
        QFETCH(QString, code);
        speak(code);
        QTemporaryDir settings;
        QVERIFY(settings.isValid());
        RWfiles::sFilePath = settings.path() + QLatin1Char('/');
        EditMaterial::Language = code;
        QPointer<EditMaterial> editor = EditMaterial::instance();
        savePicture(editor, QStringLiteral("editmaterial-%1.png").arg(code));
        const QStringList wrong = CaptionFit::misfits(editor);
        const QString title = editor->windowTitle();
        editor->close();
        QTest::qWait(0);
        EditMaterial::Language = QStringLiteral("en");
        RWfiles::sFilePath.clear();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        QCOMPARE(title == QLatin1String("Edit Material List"), code == QLatin1String("en"));
    }
};

ARVELO_APP_TEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
