#pragma once

#include "app/MyMessageBox.h"
#include "app/RWfiles.h"
#include "app/ShowHelp.h"
#include "platform/Exceptions.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>

class MyDesktopListBox;
class MySettings;
class QMenuBar;
class QTextEdit;
class QVBoxLayout;

// The base of every window of the program: the main window, the material
// editor, the document window, the quick help and the first-start window.
//
// A window is a top-level widget with a content area of the size its
// layout gives (setContentSize), and optionally a menu bar above it
// (setMenuBar). A subclass builds its controls as children of content(),
// placed in content coordinates. The window cannot be resized by the user
// unless the subclass makes it resizable (setResizableContent).
//
// Geometry, as centring and the saved window position both read it: Left()
// and Top() are the frame's top-left corner on the screen, Width() and
// Height() the size of the content area (the menu bar not included).
// Centring reckons with the whole windows, frames and menu bars included.
//
// PlaceInSight() opens a window at a place of its own, kept wholly in the
// available area of its screen (ScreenPlacement); CenterOnMainScreen() in
// the middle of the main screen's available area. A window's frame, and
// its menu bar, count only once it is shown, and under X11 the frame is
// known only some time after that: the rule is applied again then.
//
// To assistive technology each window presents itself as a window named by
// its title.
//
// ShowModal() shows a window without an owner modally and returns once it
// is closed (through ModalWindows, which tests script).
//
// Shared by all windows: the language code Language, the materials text
// MatData and the flag ChangesAreMade. Each window creates the services it
// uses (AllPrefs, MsgBox, RWfiles, ShowHlp) as it opens; the base creates
// none. The member RWfiles hides the class of that name inside these
// classes: write the class as ::RWfiles there.
class MyBaseWindow : public QWidget
{
    Q_OBJECT

public:
    ~MyBaseWindow() override;

    // The interface language code ("en", "nl", "de", "fr", "es"); empty
    // until a window sets it. Any text is kept as it is.
    static QString &Language;

    qint64 Left() const;
    qint64 Top() const;
    qint64 Width() const;
    qint64 Height() const;
    // OutOfBoundsException for a coordinate no screen can have. Either ends
    // the keeping in sight that PlaceInSight() began.
    void setLeft(qint64 left);
    void setTop(qint64 top);
    // Moves the window's frame to left, top, or just as far from there as
    // keeps the whole window on its screen; without any screen known,
    // exactly there (OutOfBoundsException as for setLeft).
    void PlaceInSight(qint64 left, qint64 top);
    // Centres the window's frame on the available area of the main screen
    // (the first of Machine::availableGeometries()) and keeps it in sight
    // as PlaceInSight() does; once the frame is known, the window is
    // centred again with it. Without any screen known nothing moves.
    void CenterOnMainScreen();

    // Where the subclass puts its controls.
    QWidget *content() const;
    void setContentSize(int width, int height);
    // Lets the user resize the window: the content starts at size and may
    // be made anything from minimum to maximum.
    void setResizableContent(const QSize &size, const QSize &minimum, const QSize &maximum);
    // Puts the bar above the content; the window takes ownership.
    void setMenuBar(QMenuBar *bar);

    // Shown for the first time, the window offers the window system the
    // application icon's smaller sizes only (App::frameIcon).
    void setVisible(bool visible) override;
    QMenuBar *menuBar() const;

    // The background of the content area; RGB 160, 190, 240 until changed.
    QColor backgroundColor() const;

    // Shows the window modally, without an owner, until it is closed.
    void ShowModal();

    // The window's reader and writer of text files; none until the window
    // makes one.
    std::unique_ptr<::RWfiles> RWfiles;

    // A number of a file (point decimal) in the current locale, by the
    // pattern "0.#######": at most seven decimals, never grouped.
    static QString USnum2LocaleNumString(const QString &text);

    // The background colour of a window: of its content area for one of
    // ours, of the widget itself for any other.
    static void SetBackgroundColor(QWidget *window, const QColor &colour);

    // Localised texts shared by the windows, in the language of the code
    // (empty: the default locale's language).
    static QString kGrpMat(const QString &languageCode);
    static QString kYoungsMod(const QString &languageCode);
    static QString kName(const QString &languageCode);
    static QString kCode(const QString &languageCode);
    static QString kMaxStress(const QString &languageCode);
    static QString kClose(const QString &languageCode);
    static QString kYoungs(const QString &languageCode);
    static QString kYield(const QString &languageCode);
    static QString kGerman(const QString &languageCode);
    static QString kFrench(const QString &languageCode);
    static QString kEnglish(const QString &languageCode);
    static QString kDutch(const QString &languageCode);
    static QString kImperialUnits(const QString &languageCode);
    static QString kFileQuit(const QString &languageCode);
    static QString kEdit(const QString &languageCode);
    static QString kSaveConfigAtExit(const QString &languageCode);
    static QString kSIUnits(const QString &languageCode);
    static QString kCancel(const QString &languageCode);
    static QString kMaterial(const QString &languageCode);
    static QString kGrpDims(const QString &languageCode);
    static QString kNothingSaved(const QString &languageCode);
    static QString kQuickHelp(const QString &languageCode);
    static QString kResults(const QString &languageCode);

protected:
    explicit MyBaseWindow(QWidget *parent = nullptr);

    bool event(QEvent *event) override;
    // Marks the window closed; a subclass that overrides it calls it.
    void closeEvent(QCloseEvent *event) override;

    bool IsClosed() const { return m_closed; }

    // The settings, message box and file reader and writer of the material
    // editor and the document window, which both take them this way.
    void InitializeClasses();

    // The one window of a class that exists once (the secondary windows):
    // the held window while it is open, otherwise a new one from make(),
    // which deletes itself once closed and is opened (Event_Opening) here.
    // A closed window waits for its deletion and is never shown again, so
    // each opening starts from the defaults.
    template <typename Window, typename Make>
    static Window *ImplicitInstance(QPointer<Window> &held, Make &&make, const char *what)
    {
        if (!held || held->IsClosed()) {
            Window *made = make();
            made->setAttribute(Qt::WA_DeleteOnClose);
            held = made;
            made->Event_Opening();
        }
        return requireObject(held.data(), what);
    }

    // The materials list. The usual order: MatData = GetMaterials(), then
    // FillMatlist(list), then RightAlignMatListbox(list, the value columns).
    // Those that catch report as "MyBaseWindow.<name>".

    // Right-aligns the columns, in the order given.
    void RightAlignMatListbox(MyDesktopListBox *list, std::initializer_list<qint64> columns);
    // Cleans up and completes MatData, writes it back when that changed it,
    // and fills the list anew: six columns when the list has six, else four
    // in the unit system of isMetric. An empty text leaves the list alone.
    void FillMatlist(MyDesktopListBox *list);
    // Centres the child's frame on the parent's horizontally and
    // vertically, halves truncated toward zero; nothing is kept on the
    // screen. A missing
    // window: NilObjectException, and nothing moves.
    static void CenterWindowToParent(MyBaseWindow *parent, MyBaseWindow *child);
    // Sorts the list by name (column 0, ascending).
    void SortListBox(MyDesktopListBox *list);
    // The row comparison for the list's CompareRows: for a value column
    // (2 to 5) sets result to -1, 0 or 1 and answers true; for any other
    // column answers false and leaves result alone. A failure is reported
    // with the column as position, and the answer is false.
    bool SortListBox(MyDesktopListBox *list, qint64 row1, qint64 row2, qint64 column, qint64 &result);
    // MatData, loaded first when it is empty: "MatList.csv", or the
    // built-in list when that gives nothing.
    QString GetMaterials();
    // Add one row per material line to the list (which they do not empty).
    void Fill4ColumnMatlist(MyDesktopListBox *list);
    void Fill6ColumnMatlist(MyDesktopListBox *list);
    // Sets the font size of the window's labels, buttons, lists, text fields,
    // group boxes, check boxes, radio buttons and drop-down lists; 0 or less
    // gives the default size. A widget with the property "keepFontSize" set
    // is left alone.
    void SetFontSize(qint64 size);
    // In dark mode gives the window the background RGB 32, 95, 200; a
    // missing window is then NilObjectException. Otherwise does nothing.
    static void SetDarkMode(QWidget *window);
    // The area's font becomes RtfFont() at 12 points; NilObjectException
    // without an area.
    static void SetFontNameAndSize(QTextEdit *area);

    static QString DefaultMatList();
    static QString DefaultMatListNL();
    // The folder "Help" beside the executable, ending with "/".
    static QString AppHelpFolder();
    // The family of the document text areas, "System" standing for the
    // application's default font; searched anew at every call.
    static QString RtfFont();

    bool isMetric = false;
    // The material editor has written the materials file.
    static bool ChangesAreMade;
    MySettings *AllPrefs = nullptr;
    std::unique_ptr<MyMessageBox> MsgBox;
    // The materials text split into lines by the latest fill; line 0 is the
    // header.
    QStringList Material;
    // The clean-up or the completion changed the text: every later fill of
    // this window writes the file.
    bool MatlistIsUpdated = false;
    // The whole materials text, shared by all windows; empty: not loaded.
    static QString MatData;
    std::unique_ptr<ShowHelp> ShowHlp;

private:
    void CleanupMatData();
    void LoadMaterialsFromDisk();
    void AddImperialProperties(MyDesktopListBox *list);
    void SaveMatListIfUpdated();
    void CreateNewMatLine();
    void AddImperialPropLine(qint64 line);
    void fillRows(MyDesktopListBox *list, qsizetype columnCount);
    const QString &lineAt(qint64 line) const;
    // The placing rule for the window as it now stands; done once the
    // window's frame is known.
    void keepInSight();

    // The fields of the line being completed.
    QStringList MaterialLine;
    // PlaceInSight() placed the window, whose frame is not known yet, at
    // m_placedAt. Set before the children are made: their making sends
    // events already.
    bool m_placing = false;
    // CenterOnMainScreen() placed it: the place follows the frame's size.
    bool m_centring = false;
    bool m_closed = false;
    QPoint m_placedAt;
    QVBoxLayout *m_layout;
    QWidget *m_content;
};
