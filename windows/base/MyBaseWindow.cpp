#include "windows/base/MyBaseWindow.h"

#include "app/App.h"
#include "app/LanguageCode.h"
#include "app/Globals.h"
#include "app/MySettings.h"
#include "platform/Exceptions.h"
#include "platform/Machine.h"
#include "platform/ModalWindows.h"
#include "platform/ScreenPlacement.h"
#include "windows/base/DocumentFont.h"
#include "windows/base/MaterialsList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

QString &MyBaseWindow::Language = LanguageCode::current();
bool MyBaseWindow::ChangesAreMade = false;
QString MyBaseWindow::MatData;

namespace {

const QColor kBackground(160, 190, 240);
const QColor kDarkBackground(32, 95, 200);
constexpr int kDocumentFontSize = 12;
// How long after showing a window manager may take to tell the frame.
constexpr int kFrameWaitMilliseconds = 1500;

int screenCoordinate(qint64 value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw OutOfBoundsException(QStringLiteral("No screen has the coordinate %1").arg(value));
    return int(value);
}

bool takesFontSize(const QWidget *widget)
{
    if (widget->property("keepFontSize").toBool())
        return false;
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QPushButton *>(widget)
        || qobject_cast<const QTreeWidget *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QCheckBox *>(widget)
        || qobject_cast<const QRadioButton *>(widget) || qobject_cast<const QComboBox *>(widget);
}

// A plain top-level QWidget would be a mere "client" area to a screen
// reader; ours are windows, named by their titles.
QAccessibleInterface *accessibleWindow(const QString &, QObject *object)
{
    auto *window = qobject_cast<MyBaseWindow *>(object);
    if (!window || !window->isWindow())
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Window);
}

} // namespace

MyBaseWindow::MyBaseWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_layout(new QVBoxLayout(this))
    , m_content(new QWidget(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The window is as large as its content and its menu bar, no larger.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->addWidget(m_content);
    SetBackgroundColor(this, kBackground);
    static const bool accessibleAsWindows = [] {
        QAccessible::installFactory(accessibleWindow);
        return true;
    }();
    Q_UNUSED(accessibleAsWindows);
}

void MyBaseWindow::setVisible(bool visible)
{
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        // The window system's window, made now, takes the application's
        // icon unless the window's own is in place by then: the attribute
        // makes Qt's side of it (which holds the icon) just ahead of it, and
        // does nothing else to a window of its own.
        setAttribute(Qt::WA_NativeWindow);
        setWindowIcon(App::frameIcon());
        setAttribute(Qt::WA_NativeWindow, false);
    }
    QWidget::setVisible(visible);
}

MyBaseWindow::~MyBaseWindow() = default;

void MyBaseWindow::InitializeClasses()
{
    AllPrefs = &MySettings::getInstance();
    MsgBox = std::make_unique<MyMessageBox>();
    RWfiles = std::make_unique<::RWfiles>();
}

void MyBaseWindow::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    QWidget::closeEvent(event);
}

qint64 MyBaseWindow::Left() const
{
    return pos().x();
}

qint64 MyBaseWindow::Top() const
{
    return pos().y();
}

qint64 MyBaseWindow::Width() const
{
    return m_content->width();
}

qint64 MyBaseWindow::Height() const
{
    return m_content->height();
}

void MyBaseWindow::setLeft(qint64 left)
{
    // A place given outright ends what PlaceInSight() began.
    m_placing = false;
    move(screenCoordinate(left), pos().y());
}

void MyBaseWindow::setTop(qint64 top)
{
    m_placing = false;
    move(pos().x(), screenCoordinate(top));
}

void MyBaseWindow::PlaceInSight(qint64 left, qint64 top)
{
    m_centring = false;
    const std::optional<QPoint> place =
        ScreenPlacement::place(left, top, frameGeometry().size(), Machine::current().availableGeometries());
    if (!place) {
        setLeft(left);
        setTop(top);
        return;
    }
    move(*place);
    m_placedAt = *place;
    m_placing = true;
    if (isVisible())
        keepInSight();
}

void MyBaseWindow::CenterOnMainScreen()
{
    const QList<QRect> areas = Machine::current().availableGeometries();
    if (areas.isEmpty())
        return;
    const QPoint centre = ScreenPlacement::centred(frameGeometry().size(), areas.first());
    PlaceInSight(centre.x(), centre.y());
    m_centring = m_placing;
}

// The frame's corner goes where it was placed, or where the frame as now
// known fits: a platform that lays the frame around the window where it
// stood, rather than at its corner, is set right as well. A centred window
// is centred anew with the frame it has now.
void MyBaseWindow::keepInSight()
{
    const QRect frame = frameGeometry();
    const QList<QRect> areas = Machine::current().availableGeometries();
    const QPoint asked = m_placedAt;
    if (m_centring && !areas.isEmpty())
        m_placedAt = ScreenPlacement::centred(frame.size(), areas.first());
    const std::optional<QPoint> place = ScreenPlacement::place(m_placedAt.x(), m_placedAt.y(), frame.size(), areas);
    if (!place) {
        m_placing = false;
        return;
    }
    m_placedAt = *place;
    // Another place than the one last asked for is asked for even where the
    // frame seems to stand there already: the window system may yet move
    // it to the place asked for before.
    if (*place != frame.topLeft() || *place != asked)
        move(*place);
    // A frame larger than the window: the window manager has told it.
    if (frame.size() != size())
        m_placing = false;
}

bool MyBaseWindow::event(QEvent *event)
{
    // Nothing is touched after other events: one of them deletes the window.
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
        return QWidget::event(event);
    const bool handled = QWidget::event(event);
    if (!m_placing)
        return handled;
    Globals::guard(QStringLiteral("MyBaseWindow.PlaceInSight"), [&](qint64 &) {
        if (type == QEvent::Show) {
            // A desktop that never tells a frame: the window as it stands
            // then is all there is.
            QTimer::singleShot(kFrameWaitMilliseconds, this, [this] {
                Globals::guard(QStringLiteral("MyBaseWindow.PlaceInSight"), [&](qint64 &) {
                    if (!m_placing)
                        return;
                    keepInSight();
                    m_placing = false;
                });
            });
        }
        keepInSight();
    });
    return handled;
}

QWidget *MyBaseWindow::content() const
{
    return m_content;
}

void MyBaseWindow::setContentSize(int width, int height)
{
    m_content->setFixedSize(width, height);
    m_layout->activate();
}

void MyBaseWindow::setResizableContent(const QSize &size, const QSize &minimum, const QSize &maximum)
{
    // The window's own limits follow from the content's and the menu bar.
    m_layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_content->setMinimumSize(minimum);
    m_content->setMaximumSize(maximum);
    m_layout->activate();
    resize(size + QSize(0, menuBar() ? menuBar()->sizeHint().height() : 0));
    // The layout sizes the content only once the window is shown; the
    // content takes its size at once, so that the window can be placed by
    // it before.
    m_content->resize(size);
}

void MyBaseWindow::setMenuBar(QMenuBar *bar)
{
    m_layout->setMenuBar(bar);
    m_layout->activate();
}

QMenuBar *MyBaseWindow::menuBar() const
{
    return qobject_cast<QMenuBar *>(m_layout->menuBar());
}

QColor MyBaseWindow::backgroundColor() const
{
    return m_content->palette().color(QPalette::Window);
}

void MyBaseWindow::ShowModal()
{
    ModalWindows::run(*this);
}

void MyBaseWindow::SetBackgroundColor(QWidget *window, const QColor &colour)
{
    requireObject(window, "SetBackgroundColor: window");
    // The menu bar keeps the desktop's colours.
    auto *base = qobject_cast<MyBaseWindow *>(window);
    QWidget *area = base ? base->m_content : window;
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, colour);
    area->setPalette(palette);
    area->setAutoFillBackground(true);
}

void MyBaseWindow::CenterWindowToParent(MyBaseWindow *parent, MyBaseWindow *child)
{
    requireObject(parent, "CenterWindowToParent: parent window");
    requireObject(child, "CenterWindowToParent: child window");
    // Whole windows as the user sees them: the frames' corners and sizes,
    // menu bars included.
    const QRect outer = parent->frameGeometry();
    const QRect inner = child->frameGeometry();
    child->setLeft(qint64(outer.x()) - (qint64(inner.width()) - outer.width()) / 2);
    // Each height halved on its own: 656 and 375 give 328 - 187.
    child->setTop(qint64(outer.y()) + outer.height() / 2 - inner.height() / 2);
}

void MyBaseWindow::SetFontSize(qint64 size)
{
    const double points = size > 0 ? double(size) : QApplication::font().pointSizeF();
    const QList<QWidget *> controls = m_content->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!takesFontSize(control))
            continue;
        QFont font = control->font();
        font.setPointSizeF(points);
        control->setFont(font);
    }
}

void MyBaseWindow::SetDarkMode(QWidget *window)
{
    // Asked once: the window does not follow a later change of the desktop.
    if (!Machine::current().darkMode())
        return;
    SetBackgroundColor(requireObject(window, "SetDarkMode: window"), kDarkBackground);
}

void MyBaseWindow::SetFontNameAndSize(QTextEdit *area)
{
    requireObject(area, "SetFontNameAndSize: text area");
    const QString family = RtfFont();
    QFont font = area->font();
    font.setFamily(family == QLatin1String(DocumentFont::kSystem) ? QApplication::font().family() : family);
    font.setPointSize(kDocumentFontSize);
    area->setFont(font);
}

QString MyBaseWindow::DefaultMatList()
{
    return MaterialsList::defaultList();
}

QString MyBaseWindow::DefaultMatListNL()
{
    return MaterialsList::defaultListNL();
}

QString MyBaseWindow::AppHelpFolder()
{
    QString folder = MySettings::AppPath;
    if (!folder.endsWith(Globals::kSlash))
        folder += Globals::kSlash;
    return folder + QStringLiteral("Help") + Globals::kSlash;
}

QString MyBaseWindow::RtfFont()
{
    return DocumentFont::choose(Globals::FontAvailable);
}

QString MyBaseWindow::USnum2LocaleNumString(const QString &text)
{
    return MaterialsList::localeNumber(text);
}
