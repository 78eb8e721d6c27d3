#pragma once

#include "app/MainWindowAccess.h"
#include "platform/Localised.h"
#include "windows/base/MyBaseWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <QtTest>

// What the tests of the secondary windows share: a stand-in for the main
// window, on which they centre themselves, and translations of their own.

// A window of the main window's size, registered as the main window while
// it lives.
class StandInMainWindow : public MyBaseWindow
{
public:
    StandInMainWindow()
    {
        setContentSize(656, 375);
        move(300, 200);
        MainWindowAccess::registerWindow(this);
    }
    ~StandInMainWindow() override { MainWindowAccess::registerWindow(nullptr); }
};

// Translation files in a folder of their own while it lives.
class Translations
{
public:
    explicit Translations(const QMap<QString, QByteArray> &files)
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(m_folder.filePath(it.key() + QStringLiteral(".json")));
            if (file.open(QIODevice::WriteOnly))
                file.write(it.value());
        }
        Localised::setTranslationsFolder(m_folder.path());
        Localised::clearCache();
    }
    ~Translations()
    {
        Localised::setTranslationsFolder(QString());
        Localised::clearCache();
    }

private:
    QTemporaryDir m_folder;
};

// A picture of the window in the build folder, to be looked at.
inline bool grabToPng(QWidget *window, const QString &name)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    return window->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
}

// What a text area shows of a selection of its first characters, the
// window shown and active: the pictures of its visible part with the focus
// on another control before the selection is made and after, with the
// focus in the area, and with it on the other control again. The caret is
// not drawn meanwhile: with the focus it would make the area's picture
// differ from the unselected one even where no selection is drawn.
struct SelectionPictures
{
    QImage unselected;
    QImage away;
    QImage inArea;
    QImage awayAgain;
    // The area still holds the selection at the end.
    bool kept = false;
};

inline SelectionPictures selectionPictures(QTextEdit *area, QWidget *elsewhere, int length)
{
    SelectionPictures pictures;
    QWidget *window = area->window();
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        return pictures;
    const int caretWidth = area->cursorWidth();
    area->setCursorWidth(0);
    const auto picture = [area] { return area->viewport()->grab().toImage(); };
    elsewhere->setFocus();
    pictures.unselected = picture();
    QTextCursor cursor(area->document());
    cursor.setPosition(length, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    pictures.away = picture();
    area->setFocus();
    pictures.inArea = picture();
    elsewhere->setFocus();
    pictures.awayAgain = picture();
    pictures.kept = area->textCursor().hasSelection();
    area->setCursorWidth(caretWidth);
    return pictures;
}

// Runs the events that a closed window's deferred deletion waits for.
inline void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
