#include "app/MainWindowAccess.h"
#include "windows/dialogs/QuickHelp.h"
#include "windows/main/ArveloMain.h"
#include "windows/main/MainWindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

// The main window's Help > Quick Help and Edit > Make Document.
class TestArveloMainDocumentWindows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ArveloMain> window;

    static QuickHelp *openQuickHelp()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *help = qobject_cast<QuickHelp *>(top); help && help->isVisible())
                return help;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        MyBaseWindow::Language = QStringLiteral("en");
        window = std::make_unique<ArveloMain>();
        ArveloMainTestAccess::open(*window, true);
        MainWindowAccess::registerWindow(window.get());
        window->show();
    }

    void cleanup()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QuickHelp *>(top))
                top->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
    }

    // Quick Help shows the help beside the main window, which stays
    // usable; asked again, the same window.
    void quickHelpShownNonModally()
    {
        window->hlpQuickHelp()->trigger();
        QPointer<QuickHelp> help(openQuickHelp());
        QVERIFY(help);
        QVERIFY(!help->parentWidget());
        QCOMPARE(help->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(help->findChild<QTextEdit *>()->toPlainText().startsWith(QStringLiteral("   Short procedure:")));
        // Centred on the main window, give or take the frame that the quick
        // help gains only once shown.
        const QPoint offCentre = help->frameGeometry().center() - window->frameGeometry().center();
        QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

        window->hlpQuickHelp()->trigger();
        QCOMPARE(openQuickHelp(), help.data());
        const QWidgetList tops = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(tops.cbegin(), tops.cend(),
                               [](QWidget *w) { return qobject_cast<QuickHelp *>(w) != nullptr; }),
                 1);
        QVERIFY(window->isEnabled());
    }
};

QTEST_MAIN(TestArveloMainDocumentWindows)
#include "tst_arvelomaindocumentwindows.moc"
