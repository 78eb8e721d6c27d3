#include "windows/base/ControlFactory.h"

#include "app/Pictures.h"
#include "model/NumTextField.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"
#include "platform/Exceptions.h"
#include "platform/UrlConnection.h"
#include "windows/base/Canvas.h"
#include "windows/base/ColouredPushButton.h"
#include "windows/base/ControlColours.h"
#include "windows/base/ControlSetLabel.h"
#include "windows/base/FilteredTextField.h"
#include "windows/base/MyDesktopListBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <utility>

using ControlDesign::Control;
using ControlDesign::Event;
using ControlDesign::Handler;
using ControlDesign::Kind;
using ControlDesign::TextSource;

namespace {

// A constant's text in the default locale's language.
QString constantText(const ControlDesign::Text &text)
{
    return requireObject(text.constant, "ControlFactory: text constant")(QString());
}

bool isDesignText(const ControlDesign::Text &text)
{
    return text.source == TextSource::Literal || text.source == TextSource::DesignConstant;
}

QPixmap pictureOf(ControlDesign::Picture picture)
{
    switch (picture) {
    case ControlDesign::Picture::VariabelenTransp:
        return Pictures::VariabelenTransp();
    case ControlDesign::Picture::Web16x16:
        return Pictures::Web16x16();
    case ControlDesign::Picture::Mail16x16:
        return Pictures::Mail16x16();
    case ControlDesign::Picture::None:
        break;
    }
    return QPixmap();
}

// The design's font in full, weight, slant and underline included: where
// it is set, nothing of it comes from the parent, so a bold group box does
// not make all it holds bold.
QFont fontOf(const ControlDesign::Font &design)
{
    QFont font = QApplication::font();
    const QString name = ControlDesign::toQString(design.name);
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

Qt::Alignment alignmentOf(ControlDesign::Alignment alignment)
{
    switch (alignment) {
    case ControlDesign::Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ControlDesign::Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ControlDesign::Alignment::Default:
    case ControlDesign::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Labels, group boxes and canvases never take the focus. A text field
// that is no tab stop still takes it from a click, so that its text can be
// selected and copied; a button that is none never takes it.
Qt::FocusPolicy focusPolicyOf(const Control &row)
{
    if (!row.takesFocus || ControlDesign::isLabel(row.kind) || row.kind == Kind::GroupBox)
        return Qt::NoFocus;
    if (row.tabStop)
        return Qt::StrongFocus;
    if (ControlDesign::isInputField(row.kind) || ControlDesign::isResultField(row.kind))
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

constexpr std::array<ControlKind, 17> kControlKinds{{
    {Kind::Label, &QLabel::staticMetaObject, &newControl<QLabel>},
    {Kind::ControlSetLabel, &ControlSetLabel::staticMetaObject, &newSetMember},
    {Kind::GroupBox, &QGroupBox::staticMetaObject, &newControl<QGroupBox>},
    {Kind::PushButton, &QPushButton::staticMetaObject, &newControl<QPushButton>},
    {Kind::ColouredPushButton, &ColouredPushButton::staticMetaObject, &newControl<ColouredPushButton>},
    {Kind::TextField, &FilteredTextField::staticMetaObject, &newControl<FilteredTextField>},
    {Kind::NumTextField, &NumTextField::staticMetaObject, &newControl<NumTextField>},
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
        label->setText(ControlDesign::labelText(text));
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(text);
    else if (auto *field = qobject_cast<QLineEdit *>(control))
        field->setText(text);
    else
        throw InvalidArgumentException(QStringLiteral("%1 shows no text").arg(control->objectName()));
}

// The control fetched back by name and checked against its row's class.
QObject *registered(const ControlRegistry &controls, const Control &row)
{
    QObject *found = controls.get<QObject>(ControlDesign::toQString(row.name), row.setIndex);
    const QMetaObject *expected = controlKind(row.kind).metaObject;
    if (!found->metaObject()->inherits(expected)) {
        throw NilObjectException(QStringLiteral("The control %1 is a %2, not a %3")
                                     .arg(ControlDesign::displayName(row),
                                          QString::fromLatin1(found->metaObject()->className()),
                                          QString::fromLatin1(expected->className())));
    }
    return found;
}

QWidget *registeredWidget(const ControlRegistry &controls, const Control &row)
{
    return ControlBinding::senderAs<QWidget>(registered(controls, row), ControlDesign::displayName(row));
}

} // namespace

ControlFactory::ControlFactory(QWidget &window, QWidget *content, ControlRegistry &registry,
                               ControlDesign::Table table, std::span<const ControlBinding::Binding> bindings,
                               QString className)
    : m_window(window)
    , m_content(requireObject(content, "ControlFactory: content"))
    , m_registry(registry)
    , m_table(table)
    , m_bindings(bindings)
    , m_className(std::move(className))
{
}

// A design text: the text itself, or the constant a "#kName" names.
QString ControlFactory::designText(const ControlDesign::Text &text) const
{
    return text.source == TextSource::Literal ? ControlDesign::toQString(text.value) : constantText(text);
}

void ControlFactory::createStage(int stage)
{
    for (const Control &row : m_table) {
        if (row.stage == stage)
            create(row);
    }
}

void ControlFactory::create(const Control &row)
{
    QObject *made = make(row);
    made->setObjectName(ControlDesign::toQString(row.name));
    m_registry.add(ControlDesign::toQString(row.name), row.setIndex, made);
    setCodeProperties(row);
    setDesignProperties(row);
    for (const Handler &handler : row.handlers) {
        if (handler.event != Event::None)
            bind(row, handler);
    }
}

QObject *ControlFactory::make(const Control &row)
{
    if (row.parent.empty())
        return controlKind(row.kind).make(row.setIndex, m_content);
    QWidget *parent = m_registry.get<QGroupBox>(ControlDesign::toQString(row.parent));
    return controlKind(row.kind).make(row.setIndex, parent);
}

// What the code sets before the design values: a caption from a constant,
// the background and the text colour, a picture and a tooltip from a
// constant. The connection has none of these, nor any design value: it
// always checks certificates.
void ControlFactory::setCodeProperties(const Control &row)
{
    if (row.kind == Kind::UpdateCheckConnection)
        return;
    QWidget *widget = registeredWidget(m_registry, row);
    if (row.text.source == TextSource::CodeConstant)
        setCaption(widget, constantText(row.text));
    // The text colour is the last of the colours; both go in as one change.
    const auto colour = [](const std::optional<ControlDesign::Rgb> &rgb) {
        return rgb ? std::optional<QColor>(ControlDesign::toColour(*rgb)) : std::nullopt;
    };
    ControlColours::setColours(widget, colour(row.background), colour(row.textColour));
    if (row.picture != ControlDesign::Picture::None)
        ControlBinding::senderAs<Canvas>(widget, ControlDesign::toQString(row.name))
            ->setBackdrop([picture = row.picture] { return pictureOf(picture); });
    if (row.toolTip.source == TextSource::CodeConstant)
        widget->setToolTip(constantText(row.toolTip));
}

void ControlFactory::setDesignProperties(const Control &row)
{
    if (row.kind == Kind::UpdateCheckConnection)
        return;
    QWidget *widget = registeredWidget(m_registry, row);
    widget->setGeometry(ControlDesign::rectInParent(m_table, row));
    if (isDesignText(row.text))
        setCaption(widget, designText(row.text));
    if (isDesignText(row.toolTip))
        widget->setToolTip(designText(row.toolTip));
    // A plain control in a plain parent shows the design's font already:
    // it keeps inheriting it, which looks the same and spares a font change
    // (and its size notices) for most of a window's controls.
    if (const QFont font = fontOf(row.font); font.resolve(widget->font()) != widget->font())
        widget->setFont(font);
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
        field->setUnit(ControlDesign::toQString(row.unit));
    if (auto *field = qobject_cast<ResultTextField *>(widget)) {
        field->setUnit(ControlDesign::toQString(row.unit));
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
    if (row.list) {
        auto *list = ControlBinding::senderAs<MyDesktopListBox>(widget, ControlDesign::toQString(row.name));
        const ControlDesign::ListDesign &design = *row.list;
        list->setColumnCount(design.columnCount);
        QStringList headings;
        for (int column = 0; column < design.columnCount && column < int(design.columnWidths.size()); ++column) {
            list->setColumnWidth(column, design.columnWidths[std::size_t(column)]);
            headings.append(designText(design.headings[std::size_t(column)]));
        }
        list->setHeadings(headings.join(QLatin1Char('\t')));
        // Showing a header that is shown already would size it at once,
        // before its window lays it out.
        if (list->isHeaderHidden() == design.hasHeader)
            list->setHeaderHidden(!design.hasHeader);
        const auto policy = [&](bool shown) {
            if (!shown)
                return Qt::ScrollBarAlwaysOff;
            return design.scrollBarsHideWhenUnneeded ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
        };
        list->setVerticalScrollBarPolicy(policy(design.verticalScrollBar));
        list->setHorizontalScrollBarPolicy(policy(design.horizontalScrollBar));
        list->header()->setSectionResizeMode(design.columnsResizable ? QHeaderView::Interactive
                                                                     : QHeaderView::Fixed);
        list->setItemsExpandable(design.rowsExpandable);
        list->setDragEnabled(design.rowsDraggable || design.rowsReorderable);
        list->setDropIndicatorShown(design.dropIndicator);
        list->setGridLines(design.gridLines);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // Hidden last, so that it stays hidden when the window is shown.
    if (!row.visible)
        widget->setVisible(false);
}

void ControlFactory::bind(const Control &row, const Handler &handler)
{
    const QString location = QStringLiteral("%1.%2.%3")
                                 .arg(m_className, ControlDesign::displayName(row),
                                      ControlBinding::eventName(handler.event));
    for (const ControlBinding::Binding &binding : m_bindings) {
        if (binding.operation != handler.operation)
            continue;
        if (binding.event != handler.event) {
            throw InvalidArgumentException(QStringLiteral("%1 does not handle %2")
                                               .arg(ControlDesign::toQString(handler.operation), ControlBinding::eventName(handler.event)));
        }
        binding.bind(m_window, registered(m_registry, row), location);
        return;
    }
    throw InvalidArgumentException(QStringLiteral("No window operation ") + ControlDesign::toQString(handler.operation));
}

void ControlFactory::applyTabOrder()
{
    QWidget *previous = nullptr;
    for (const Control *row : ControlDesign::focusChain(m_table)) {
        QWidget *widget = registeredWidget(m_registry, *row);
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void ControlFactory::anchor(const ControlRegistry &registry, ControlDesign::Table table, int dx, int dy)
{
    for (const Control &row : table) {
        if (!row.placement)
            continue;
        QWidget *widget = registeredWidget(registry, row);
        QRect rect = ControlDesign::anchoredRect(row, dx, dy);
        // Children of a group box stand relative to where the box stands now.
        if (!row.parent.empty()) {
            const Control *parent = ControlDesign::find(table, row.parent);
            if (!parent)
                throw InvalidArgumentException(ControlDesign::displayName(row)
                                               + QStringLiteral(" has an unknown parent"));
            rect.translate(-ControlDesign::anchoredRect(*parent, dx, dy).topLeft());
        }
        widget->setGeometry(rect);
    }
}
