#include "windows/main/ArveloMain.h"

#include "app/Globals.h"
#include "app/MainMenuBar.h"
#include "app/Pictures.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldWithUnit.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "model/theHinge.h"
#include "platform/Exceptions.h"
#include "platform/UrlConnection.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/main/ControlSetLabel.h"
#include "windows/main/MainWindowControls.h"
#include "windows/main/WindowSpaceBar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>
#include <string_view>

using MainWindowControls::Control;
using MainWindowControls::Event;
using MainWindowControls::Handler;
using MainWindowControls::Kind;

namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString nameOf(const Control &row)
{
    return qs(row.name);
}

QColor colourOf(const MainWindowControls::Rgb &rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// A constant's text in the default locale's language.
QString constantText(const MainWindowControls::Text &text)
{
    return requireObject(text.constant, "ArveloMain: text constant")(QString());
}

// A design text: the text itself, or the constant a "#kName" names.
QString designText(const MainWindowControls::Text &text)
{
    if (text.source == MainWindowControls::TextSource::Literal)
        return qs(text.value);
    return constantText(text);
}

bool isDesignText(const MainWindowControls::Text &text)
{
    return text.source == MainWindowControls::TextSource::Literal
           || text.source == MainWindowControls::TextSource::DesignConstant;
}

QPixmap pictureOf(MainWindowControls::Picture picture)
{
    switch (picture) {
    case MainWindowControls::Picture::VariabelenTransp:
        return Pictures::VariabelenTransp();
    case MainWindowControls::Picture::Web16x16:
        return Pictures::Web16x16();
    case MainWindowControls::Picture::Mail16x16:
        return Pictures::Mail16x16();
    case MainWindowControls::Picture::None:
        break;
    }
    return QPixmap();
}

// Every font is set in full, so that none comes from the parent: a bold
// group box would otherwise make all it holds bold.
QFont fontOf(const MainWindowControls::Font &design)
{
    QFont font = QApplication::font();
    const QString name = qs(design.name);
    if (name == QLatin1String("Consolas")) {
        // Not on Linux: the nearest monospace font there is.
        font.setFamilies({name, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
        font.setStyleHint(QFont::Monospace);
    } else if (name != QLatin1String("System")) {
        font.setFamilies({name});
    }
    if (design.size > 0)
        font.setPointSize(design.size);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

Qt::Alignment alignmentOf(MainWindowControls::Alignment alignment)
{
    switch (alignment) {
    case MainWindowControls::Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case MainWindowControls::Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case MainWindowControls::Alignment::Default:
    case MainWindowControls::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Labels, group boxes and canvases never take the focus. A text field
// that is no tab stop still takes it from a click, so that its text can be
// selected and copied; a button that is none never takes it.
Qt::FocusPolicy focusPolicyOf(const Control &row)
{
    if (!row.takesFocus || MainWindowControls::isLabel(row.kind) || row.kind == Kind::GroupBox)
        return Qt::NoFocus;
    if (row.tabStop)
        return Qt::StrongFocus;
    if (MainWindowControls::isInputField(row.kind) || MainWindowControls::isResultField(row.kind))
        return Qt::ClickFocus;
    return Qt::NoFocus;
}

template <typename T>
QObject *newControl(qint64, QWidget *parent)
{
    return new T(parent);
}

QObject *newSetMember(qint64 index, QWidget *parent)
{
    return new ControlSetLabel(index, parent);
}

// The class of each kind of control, and how one is made.
struct ControlKind
{
    Kind kind;
    const QMetaObject *metaObject;
    QObject *(*make)(qint64 setIndex, QWidget *parent);
};

constexpr std::array<ControlKind, 15> kControlKinds{{
    {Kind::Label, &QLabel::staticMetaObject, &newControl<QLabel>},
    {Kind::ControlSetLabel, &ControlSetLabel::staticMetaObject, &newSetMember},
    {Kind::GroupBox, &QGroupBox::staticMetaObject, &newControl<QGroupBox>},
    {Kind::PushButton, &QPushButton::staticMetaObject, &newControl<QPushButton>},
    {Kind::ColouredPushButton, &ColouredPushButton::staticMetaObject, &newControl<ColouredPushButton>},
    {Kind::NumTextFieldDimension, &NumTextFieldDimension::staticMetaObject, &newControl<NumTextFieldDimension>},
    {Kind::NumTextFieldYoungsMod, &NumTextFieldYoungsMod::staticMetaObject, &newControl<NumTextFieldYoungsMod>},
    {Kind::NumTextFieldYieldStress, &NumTextFieldYieldStress::staticMetaObject, &newControl<NumTextFieldYieldStress>},
    {Kind::ResultTextFieldStiffness, &ResultTextFieldStiffness::staticMetaObject,
     &newControl<ResultTextFieldStiffness>},
    {Kind::ResultTextFieldForce, &ResultTextFieldForce::staticMetaObject, &newControl<ResultTextFieldForce>},
    {Kind::ResultTextFieldStress, &ResultTextFieldStress::staticMetaObject, &newControl<ResultTextFieldStress>},
    {Kind::ResultTextFieldRotation, &ResultTextFieldRotation::staticMetaObject, &newControl<ResultTextFieldRotation>},
    {Kind::MyDesktopListBox, &MyDesktopListBox::staticMetaObject, &newControl<MyDesktopListBox>},
    {Kind::Canvas, &Canvas::staticMetaObject, &newControl<Canvas>},
    // Not a widget: a child of the window's content, made and bound like
    // the others.
    {Kind::UpdateCheckConnection, &UrlConnection::staticMetaObject, &newControl<UrlConnection>},
}};

const ControlKind &controlKind(Kind kind)
{
    for (const ControlKind &entry : kControlKinds) {
        if (entry.kind == kind)
            return entry;
    }
    throw InvalidArgumentException(QStringLiteral("No control of this kind"));
}

// A caption, text or title, whichever the control shows.
void setCaption(QObject *control, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(MainWindowControls::labelText(text));
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(text);
    else if (auto *field = qobject_cast<QLineEdit *>(control))
        field->setText(text);
    else
        throw InvalidArgumentException(QStringLiteral("%1 shows no text").arg(control->objectName()));
}

void designList(MyDesktopListBox *list, const MainWindowControls::ListDesign &design)
{
    list->setColumnCount(design.columnCount);
    for (int column = 0; column < design.columnCount && column < int(design.columnWidths.size()); ++column)
        list->setColumnWidth(column, design.columnWidths[std::size_t(column)]);
    QStringList headings;
    for (const MainWindowControls::Constant constant : design.headerTexts)
        headings.append(requireObject(constant, "designList: heading")(QString()));
    list->setHeadings(headings.join(QLatin1Char('\t')));
    // Showing a header that is shown already would size it at once, before
    // its window lays it out.
    if (list->isHeaderHidden() == design.hasHeader)
        list->setHeaderHidden(!design.hasHeader);
    const auto policy = [&](bool shown) {
        if (!shown)
            return Qt::ScrollBarAlwaysOff;
        return design.scrollBarsHideWhenUnneeded ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    list->setVerticalScrollBarPolicy(policy(design.verticalScrollBar));
    list->setHorizontalScrollBarPolicy(policy(design.horizontalScrollBar));
    list->header()->setSectionResizeMode(design.columnsResizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    list->setItemsExpandable(design.rowsExpandable);
    list->setDragEnabled(design.rowsDraggable || design.rowsReorderable);
    list->setDropIndicatorShown(design.dropIndicator);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
}

// --- Handler binding ------------------------------------------------------

// The class of the control a handler receives first.
template <typename>
struct SenderOf;
template <typename Result, typename Sender, typename... Rest>
struct SenderOf<Result (ArveloMain::*)(Sender *, Rest...)>
{
    using type = Sender;
};
template <auto Method>
using Sender = typename SenderOf<decltype(Method)>::type;

template <typename T>
T *senderAs(QObject *control, const QString &location)
{
    T *sender = qobject_cast<T *>(control);
    if (!sender)
        throw NilObjectException(QStringLiteral("%1: the control is no %2")
                                     .arg(location, QString::fromLatin1(T::staticMetaObject.className())));
    return sender;
}

using Binder = void (*)(ArveloMain &window, QObject *control, const QString &location);

template <auto Method>
void onTextChanged(ArveloMain &window, QObject *control, const QString &location)
{
    auto *field = senderAs<Sender<Method>>(control, location);
    QObject::connect(field, &QLineEdit::textChanged, &window, [&window, field, location] {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(field); });
    });
}

template <auto Method>
void onKeyUp(ArveloMain &window, QObject *control, const QString &location)
{
    auto *field = senderAs<Sender<Method>>(control, location);
    QObject::connect(field, &NumTextField::keyReleased, &window, [&window, field, location](const QString &key) {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(field, key); });
    });
}

template <auto Method>
void onPressed(ArveloMain &window, QObject *control, const QString &location)
{
    auto *button = senderAs<Sender<Method>>(control, location);
    QObject::connect(button, &QAbstractButton::clicked, &window, [&window, button, location] {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(button); });
    });
}

template <auto Method>
void onSelectionChanged(ArveloMain &window, QObject *control, const QString &location)
{
    auto *list = senderAs<Sender<Method>>(control, location);
    QObject::connect(list, &MyDesktopListBox::SelectionChanged, &window, [&window, list, location] {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(list); });
    });
}

// The list reads the answer as soon as the signal returns: a direct
// connection. A comparison that fails leaves the pair to the cell texts.
template <auto Method>
void onRowComparison(ArveloMain &window, QObject *control, const QString &location)
{
    auto *list = senderAs<Sender<Method>>(control, location);
    QObject::connect(
        list, &MyDesktopListBox::CompareRows, &window,
        [&window, list, location](qint64 row1, qint64 row2, qint64 column, MyDesktopListBox::Comparison *answer) {
            Globals::guard(location, [&](qint64 &) {
                requireObject(answer, "the comparison's answer");
                answer->decided = false;
                qint64 result = answer->result;
                answer->decided = (window.*Method)(list, row1, row2, column, result);
                answer->result = result;
            });
        },
        Qt::DirectConnection);
}

template <auto Method>
void onMouseDown(ArveloMain &window, QObject *control, const QString &location)
{
    auto *canvas = senderAs<Sender<Method>>(control, location);
    QObject::connect(canvas, &Canvas::MouseDown, &window, [&window, canvas, location](qint64 x, qint64 y) {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(canvas, x, y); });
    });
}

template <auto Method, auto Signal>
void onPointer(ArveloMain &window, QObject *control, const QString &location)
{
    auto *canvas = senderAs<Sender<Method>>(control, location);
    QObject::connect(canvas, Signal, &window, [&window, canvas, location] {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(canvas); });
    });
}

template <auto Method>
void onContentReceived(ArveloMain &window, QObject *control, const QString &location)
{
    auto *connection = senderAs<Sender<Method>>(control, location);
    QObject::connect(connection, &UrlConnection::ContentReceived, &window,
                     [&window, connection, location](const QString &url, qint64 httpStatus, const QString &content) {
                         Globals::guard(location,
                                        [&](qint64 &) { (window.*Method)(connection, url, httpStatus, content); });
                     });
}

struct Binding
{
    std::string_view operation;
    Event event;
    Binder bind;
};

// Every handler the layout names, with the event it serves.
constexpr std::array<Binding, 28> kBindings{{
    {"txtEmod_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtEmod_TextChanged>},
    {"txtEmod_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtEmod_KeyUp>},
    {"cmdMaterial_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdMaterial_Pressed>},
    {"lstMat_SelectionChanged", Event::SelectionChanged, &onSelectionChanged<&ArveloMain::lstMat_SelectionChanged>},
    {"lstMat_RowComparison", Event::RowComparison, &onRowComparison<&ArveloMain::lstMat_RowComparison>},
    {"cnvWeb_MouseDown", Event::MouseDown, &onMouseDown<&ArveloMain::cnvWeb_MouseDown>},
    {"cnvWeb_MouseEnter", Event::MouseEnter, &onPointer<&ArveloMain::cnvWeb_MouseEnter, &Canvas::MouseEnter>},
    {"cnvWeb_MouseExit", Event::MouseExit, &onPointer<&ArveloMain::cnvWeb_MouseExit, &Canvas::MouseExit>},
    {"cnvMail_MouseEnter", Event::MouseEnter, &onPointer<&ArveloMain::cnvMail_MouseEnter, &Canvas::MouseEnter>},
    {"cnvMail_MouseExit", Event::MouseExit, &onPointer<&ArveloMain::cnvMail_MouseExit, &Canvas::MouseExit>},
    {"cnvMail_MouseDown", Event::MouseDown, &onMouseDown<&ArveloMain::cnvMail_MouseDown>},
    {"txtD1_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtD1_TextChanged>},
    {"txtD1_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtD1_KeyUp>},
    {"txtD2_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtD2_TextChanged>},
    {"txtD2_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtD2_KeyUp>},
    {"txtH_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtH_TextChanged>},
    {"txtH_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtH_KeyUp>},
    {"txtT_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtT_TextChanged>},
    {"txtT_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtT_KeyUp>},
    {"txtL_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtL_TextChanged>},
    {"txtL_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtL_KeyUp>},
    {"txtDZ_TextChanged", Event::TextChanged, &onTextChanged<&ArveloMain::txtDZ_TextChanged>},
    {"txtDZ_KeyUp", Event::KeyUp, &onKeyUp<&ArveloMain::txtDZ_KeyUp>},
    {"cmdExit_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdExit_Pressed>},
    {"cmdCalculate_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdCalculate_Pressed>},
    {"cmdClearAllInput_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdClearAllInput_Pressed>},
    {"cmdLoadExample_Pressed", Event::Pressed, &onPressed<&ArveloMain::cmdLoadExample_Pressed>},
    {"myURLConnection_ContentReceived", Event::ContentReceived,
     &onContentReceived<&ArveloMain::myURLConnection_ContentReceived>},
}};

QString eventName(Event event)
{
    switch (event) {
    case Event::TextChanged:
        return QStringLiteral("TextChanged");
    case Event::KeyUp:
        return QStringLiteral("KeyUp");
    case Event::Pressed:
        return QStringLiteral("Pressed");
    case Event::SelectionChanged:
        return QStringLiteral("SelectionChanged");
    case Event::RowComparison:
        return QStringLiteral("RowComparison");
    case Event::MouseDown:
        return QStringLiteral("MouseDown");
    case Event::MouseEnter:
        return QStringLiteral("MouseEnter");
    case Event::MouseExit:
        return QStringLiteral("MouseExit");
    case Event::ContentReceived:
        return QStringLiteral("ContentReceived");
    case Event::None:
        break;
    }
    return QString();
}

// --- Menu actions -----------------------------------------------------------

struct MenuBinding
{
    const char *item;
    bool (ArveloMain::*action)();
};

constexpr std::array<MenuBinding, 24> kMenuBindings{{
    {"hlpQuickHelp", &ArveloMain::hlpQuickHelp_Action},
    {"hlpFullHelp", &ArveloMain::hlpFullHelp_Action},
    {"MyEditCopy", &ArveloMain::MyEditCopy_Action},
    {"FileSaveConfig", &ArveloMain::FileSaveConfig_Action},
    {"FileLoadConfig", &ArveloMain::FileLoadConfig_Action},
    {"SettingsSaveAtExit", &ArveloMain::SettingsSaveAtExit_Action},
    {"SettingsDutch", &ArveloMain::SettingsDutch_Action},
    {"SettingsEnglish", &ArveloMain::SettingsEnglish_Action},
    {"SettingsImperial", &ArveloMain::SettingsImperial_Action},
    {"SettingsMetric", &ArveloMain::SettingsMetric_Action},
    {"SettingsGerman", &ArveloMain::SettingsGerman_Action},
    {"SettingsFrench", &ArveloMain::SettingsFrench_Action},
    {"HelpWebsite", &ArveloMain::HelpWebsite_Action},
    {"HelpMail", &ArveloMain::HelpMail_Action},
    {"MakeDocument", &ArveloMain::MakeDocument_Action},
    {"SettingsSpanish", &ArveloMain::SettingsSpanish_Action},
    {"SettingsCHMViewerInstalled", &ArveloMain::SettingsCHMViewerInstalled_Action},
    {"HelpDonate", &ArveloMain::HelpDonate_Action},
    {"HelpCheckforUpdate", &ArveloMain::HelpCheckforUpdate_Action},
    {"HelpAbout", &ArveloMain::HelpAbout_Action},
    {"UpdateCheckWeekly", &ArveloMain::UpdateCheckWeekly_Action},
    {"UpdateCheckMonthly", &ArveloMain::UpdateCheckMonthly_Action},
    {"UpdateCheckNever", &ArveloMain::UpdateCheckNever_Action},
    {"UpdateCheckCheckNow", &ArveloMain::UpdateCheckCheckNow_Action},
}};

} // namespace

// --- The single instance and the building ---------------------------------

ArveloMain *ArveloMain::instance()
{
    static QPointer<ArveloMain> window;
    if (!window) {
        auto *made = new ArveloMain;
        made->setAttribute(Qt::WA_DeleteOnClose);
        // Stored first: whatever the opening calls finds this window.
        window = made;
        made->Event_Opening();
    }
    return requireObject(window.data(), "main window");
}

ArveloMain::ArveloMain()
{
    Layout();
    CreateControls();
    AddMenuHandlers(this);
    // The space bar calculates wherever the focus is; the seven fields whose
    // change clears the results (every input but the maximum stress)
    // calculate when it is let go instead.
    QList<QWidget *> ownSpaceBar;
    for (const HingeInputTable::Entry &input : HingeInputTable::all()) {
        if (input.input != HingeInputTable::Input::MaxStress)
            ownSpaceBar.append(inputField(input.input));
    }
    new WindowSpaceBar(this, ownSpaceBar, [this](const QString &key) {
        Globals::guard(QStringLiteral("ArveloMain.KeyDown"), [&](qint64 &) { Event_KeyDown(key); });
    });
}

ArveloMain::~ArveloMain() = default;

void ArveloMain::Layout()
{
    const MainWindowControls::WindowDesign &design = MainWindowControls::window;
    SetBackgroundColor(this, colourOf(design.background));
    MainMenuBar *bar = MainMenuBar::instance();
    setMenuBar(bar);
    bar->adoptEditShortcuts(this);
    // The base window keeps the frame at the content's fixed size.
    setWindowFlag(Qt::WindowCloseButtonHint, design.closeButton);
    setWindowFlag(Qt::WindowMinimizeButtonHint, design.minimiseButton);
    setWindowFlag(Qt::WindowMaximizeButtonHint, design.maximiseButton);
    setContentSize(design.width, design.height);
    setWindowTitle(qs(design.title));
}

void ArveloMain::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    applyTabOrder();
}

void ArveloMain::CreateControls0()
{
    createStage(0);
}

void ArveloMain::CreateControls1()
{
    createStage(1);
}

void ArveloMain::CreateControls2()
{
    createStage(2);
}

void ArveloMain::createStage(int stage)
{
    for (const Control &row : MainWindowControls::all()) {
        if (row.stage == stage)
            createControl(row);
    }
}

void ArveloMain::createControl(const Control &row)
{
    QObject *made = makeControl(row);
    made->setObjectName(nameOf(row));
    m_controls.add(nameOf(row), row.setIndex, made);
    setCodeProperties(row);
    setDesignProperties(row);
    for (const Handler &handler : row.handlers) {
        if (handler.event != Event::None)
            bindHandler(row, handler);
    }
}

QObject *ArveloMain::makeControl(const Control &row)
{
    QWidget *parent = row.parent.empty() ? content() : control<QGroupBox>(qs(row.parent));
    return controlKind(row.kind).make(row.setIndex, parent);
}

namespace {

// The control fetched back by name and checked against its row's class.
QObject *registered(const ControlRegistry &controls, const Control &row)
{
    QObject *found = controls.get<QObject>(qs(row.name), row.setIndex);
    const QMetaObject *expected = controlKind(row.kind).metaObject;
    if (!found->metaObject()->inherits(expected)) {
        throw NilObjectException(QStringLiteral("The control %1 is a %2, not a %3")
                                     .arg(MainWindowControls::displayName(row),
                                          QString::fromLatin1(found->metaObject()->className()),
                                          QString::fromLatin1(expected->className())));
    }
    return found;
}

QWidget *registeredWidget(const ControlRegistry &controls, const Control &row)
{
    return senderAs<QWidget>(registered(controls, row), MainWindowControls::displayName(row));
}

} // namespace

// What the code sets before the design values: the background, a caption
// from a constant, the text colour (last of the colours), a picture and a
// tooltip from a constant. The connection has none of these, nor any
// design value: it always checks certificates.
void ArveloMain::setCodeProperties(const Control &row)
{
    if (row.kind == Kind::UpdateCheckConnection)
        return;
    QWidget *widget = registeredWidget(m_controls, row);
    if (row.background)
        ControlColours::setBackground(widget, colourOf(*row.background));
    if (row.text.source == MainWindowControls::TextSource::CodeConstant)
        setCaption(widget, constantText(row.text));
    if (row.textColour)
        ControlColours::setText(widget, colourOf(*row.textColour));
    if (row.picture != MainWindowControls::Picture::None)
        senderAs<Canvas>(widget, nameOf(row))->setBackdrop([picture = row.picture] { return pictureOf(picture); });
    if (row.toolTip.source == MainWindowControls::TextSource::CodeConstant)
        widget->setToolTip(constantText(row.toolTip));
}

void ArveloMain::setDesignProperties(const Control &row)
{
    if (row.kind == Kind::UpdateCheckConnection)
        return;
    QWidget *widget = registeredWidget(m_controls, row);
    widget->setGeometry(MainWindowControls::rectInParent(row));
    if (isDesignText(row.text))
        setCaption(widget, designText(row.text));
    if (isDesignText(row.toolTip))
        widget->setToolTip(designText(row.toolTip));
    widget->setFont(fontOf(row.font));
    widget->setEnabled(row.enabled);
    widget->setFocusPolicy(focusPolicyOf(row));

    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignmentOf(row.alignment));
        label->setWordWrap(row.multiline);
    }
    if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        field->setAlignment(alignmentOf(row.alignment));
        field->setFrame(row.border);
        field->setReadOnly(row.readOnly);
    }
    if (auto *field = qobject_cast<NumTextFieldWithUnit *>(widget))
        field->setUnit(qs(row.unit));
    if (auto *field = qobject_cast<ResultTextField *>(widget)) {
        field->setUnit(qs(row.unit));
        field->setUnitSystemSI(row.unitSystemSI);
        field->setMetricSIvalue(0);
    }
    // Empty until the first force is shown.
    if (auto *force = qobject_cast<ResultTextFieldForce *>(widget))
        force->setUnitLabel(QString());
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->setAutoDefault(false);
        button->setDefault(row.defaultButton);
    }
    if (row.list)
        designList(senderAs<MyDesktopListBox>(widget, nameOf(row)), *row.list);
    // Hidden last, so that it stays hidden when the window is shown.
    if (!row.visible)
        widget->setVisible(false);
}

void ArveloMain::bindHandler(const Control &row, const Handler &handler)
{
    const QString location =
        QStringLiteral("ArveloMain.%1.%2").arg(MainWindowControls::displayName(row), eventName(handler.event));
    for (const Binding &binding : kBindings) {
        if (binding.operation != handler.operation)
            continue;
        if (binding.event != handler.event) {
            throw InvalidArgumentException(
                QStringLiteral("%1 does not handle %2").arg(qs(handler.operation), eventName(handler.event)));
        }
        binding.bind(*this, registered(m_controls, row), location);
        return;
    }
    throw InvalidArgumentException(QStringLiteral("No window operation ") + qs(handler.operation));
}

void ArveloMain::applyTabOrder()
{
    QWidget *previous = nullptr;
    for (const Control *row : MainWindowControls::focusChain()) {
        QWidget *widget = registeredWidget(m_controls, *row);
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

qint64 ArveloMain::ControlCount() const
{
    return m_controls.count();
}

QObject *ArveloMain::ControlAt(qint64 index) const
{
    return m_controls.at(index);
}

// --- Menu ---------------------------------------------------------------

QAction *ArveloMain::menuItem(const QString &name) const
{
    auto *bar = qobject_cast<MainMenuBar *>(menuBar());
    return requireObject(bar, "the window's menu bar")->item(name);
}

void ArveloMain::AddMenuHandlers(QObject *target)
{
    auto *window = requireObject(qobject_cast<ArveloMain *>(target), "AddMenuHandlers: the main window");
    for (const MenuBinding &binding : kMenuBindings) {
        const QString name = QString::fromLatin1(binding.item);
        QAction *item = window->menuItem(name);
        const QString location = QStringLiteral("ArveloMain.%1_Action").arg(name);
        const auto action = binding.action;
        connect(item, &QAction::triggered, window, [window, item, action, location](bool checked) {
            // Qt has already turned a check-mark item's mark over; the
            // actions set the marks themselves, so the choice must find
            // the mark as it was.
            if (item->isCheckable()) {
                const QSignalBlocker quiet(item);
                item->setChecked(!checked);
            }
            Globals::guard(location, [&](qint64 &) { (window->*action)(); });
        });
    }
}

// --- Window events ----------------------------------------------------------

void ArveloMain::closeEvent(QCloseEvent *event)
{
    Globals::guard(QStringLiteral("ArveloMain.Closing"), [this](qint64 &) { Event_Closing(); });
    event->accept();
    QCoreApplication::quit();
}

void ArveloMain::keyPressEvent(QKeyEvent *event)
{
    bool consumed = false;
    Globals::guard(QStringLiteral("ArveloMain.KeyDown"), [&](qint64 &) { consumed = Event_KeyDown(event->text()); });
    if (consumed)
        event->accept();
    else
        MyBaseWindow::keyPressEvent(event);
}

