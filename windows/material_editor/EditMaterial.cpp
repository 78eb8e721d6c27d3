/*
 * Builds the material editor window and routes its keyboard and resize input. instance keeps a
 * single editor alive. The constructor sizes the frame in Layout, creates the controls from
 * EditMaterialControls with the handlers in kBindings, and watches the content widget for resizes.
 * Escape and Enter are turned into clicks on Cancel, the focused button or the default button. A
 * resize moves the controls by their anchors. The accessors look each control up by its table name
 * in m_controls, the registry the factory fills during CreateControls.
 */
#include "windows/material_editor/EditMaterial.h"

#include "app/Globals.h"
#include "model/NumTextField.h"
#include "platform/Exceptions.h"
#include "windows/base/ControlBinding.h"
#include "windows/base/ControlFactory.h"
#include "windows/base/ControlSetLabel.h"
#include "windows/base/FilteredTextField.h"
#include "windows/base/MyDesktopListBox.h"
#include "windows/material_editor/EditMaterialControls.h"
#include "windows/material_editor/MaterialFields.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include <array>

namespace {

using namespace ControlBinding;
using ControlDesign::Event;

// Every handler the control table names, with the event it serves.
constexpr std::array<Binding, 16> kBindings{{
    {"lstMat_SelectionChanged", Event::SelectionChanged, &onSelectionChanged<&EditMaterial::lstMat_SelectionChanged>},
    {"lstMat_RowComparison", Event::RowComparison, &onRowComparison<&EditMaterial::lstMat_RowComparison>},
    {"cmdCancel_Pressed", Event::Pressed, &onPressed<&EditMaterial::cmdCancel_Pressed>},
    {"txtName_KeyDown", Event::KeyDown, &onKeyDown<&EditMaterial::txtName_KeyDown>},
    {"txtCode_KeyDown", Event::KeyDown, &onKeyDown<&EditMaterial::txtCode_KeyDown>},
    {"txtEmod_TextChanged", Event::TextChanged, &onTextChanged<&EditMaterial::txtEmod_TextChanged>},
    {"txtMaxS_TextChanged", Event::TextChanged, &onTextChanged<&EditMaterial::txtMaxS_TextChanged>},
    {"txtMaxSImp_TextChanged", Event::TextChanged, &onTextChanged<&EditMaterial::txtMaxSImp_TextChanged>},
    {"txtEmodImp_TextChanged", Event::TextChanged, &onTextChanged<&EditMaterial::txtEmodImp_TextChanged>},
    {"cmdAdd_Pressed", Event::Pressed, &onPressed<&EditMaterial::cmdAdd_Pressed>},
    {"cmdChange_Pressed", Event::Pressed, &onPressed<&EditMaterial::cmdChange_Pressed>},
    {"cmdRemove_Pressed", Event::Pressed, &onPressed<&EditMaterial::cmdRemove_Pressed>},
    {"cmdApply_Pressed", Event::Pressed, &onPressed<&EditMaterial::cmdApply_Pressed>},
    {"cmdDefaultList_Pressed", Event::Pressed, &onPressed<&EditMaterial::cmdDefaultList_Pressed>},
    {"cmdTip_Pressed", Event::Pressed, &onPressed<&EditMaterial::cmdTip_Pressed>},
    {"cmdClearList_Pressed", Event::Pressed, &onPressed<&EditMaterial::cmdClearList_Pressed>},
}};

} // namespace

EditMaterial *EditMaterial::instance()
{
    // The QPointer turns null once the editor is deleted, so a destroyed editor is never handed
    // out again.
    static QPointer<EditMaterial> editor;
    return ImplicitInstance(editor, [&] { return new EditMaterial; }, "material editor");
}

EditMaterial::EditMaterial()
{
    // Layout runs first so the content already has its design size when the controls are placed
    // against it.
    Layout();
    CreateControls();
    // The filter sits on the content widget, not the window, because the anchoring offsets are
    // measured from the content's size.
    content()->installEventFilter(this);
    // Escape presses Cancel wherever the focus is, as in a dialog; the value
    // fields would swallow it as a key they do not take.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut belongs to the window, so it fires whichever child has focus. Clicking Cancel,
    // rather than calling close, takes the same path as a real press of the button.
    connect(escape, &QShortcut::activated, this, [this] {
        Globals::guard(QStringLiteral("EditMaterial.KeyDown"), [&](qint64 &) { cmdCancel()->click(); });
    });
}

EditMaterial::~EditMaterial() = default;

void EditMaterial::Layout()
{
    const EditMaterialControls::WindowDesign &design = EditMaterialControls::window;
    // An empty language code asks for the default locale's language.
    setWindowTitle(kEditMatList(QString()));
    SetBackgroundColor(this, ControlDesign::toColour(design.background));
    // A close button only.
    setWindowFlag(Qt::WindowMinimizeButtonHint, design.minimiseButton);
    setWindowFlag(Qt::WindowMaximizeButtonHint, design.maximiseButton);
    // The starting, minimum and maximum content sizes all come from the design, so the resize
    // range is changed in EditMaterialControls, not here.
    setResizableContent(QSize(design.width, design.height), QSize(design.minWidth, design.minHeight),
                        QSize(design.maxWidth, design.maxHeight));
}

void EditMaterial::CreateControls()
{
    CreateControls0();
}

// All controls are made in the single stage 0. The tab order is applied only afterwards, when
// every control it names exists.
void EditMaterial::CreateControls0()
{
    ControlFactory made = factory();
    made.createStage(0);
    made.applyTabOrder();
}

ControlFactory EditMaterial::factory()
{
    // Each call builds a new factory over the same registry, table and bindings; CreateControls0
    // uses the returned value once.
    return ControlFactory(*this, content(), m_controls, EditMaterialControls::all(), kBindings,
                          QStringLiteral("EditMaterial"));
}

QString EditMaterial::ForbiddenKeys() const
{
    // The refused characters come from MaterialFields, so this editor and any other user of that
    // list agree.
    return MaterialFields::forbiddenKeys();
}


// Enter on a focused button presses that button, as a dialog's buttons do
// (the buttons here leave the key to the window); Enter that no other
// control took presses the default button (Cancel).
void EditMaterial::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Keypad Enter arrives with KeypadModifier, so it counts as plain. Shift+Enter or Ctrl+Enter
    // go to the base class instead.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Globals::guard(QStringLiteral("EditMaterial.KeyDown"), [&](qint64 &) {
            auto *focused = qobject_cast<QPushButton *>(focusWidget());
            // A disabled focused button, or one outside the content, is passed over, and the
            // default button is used instead.
            if (focused && focused->isEnabled() && content()->isAncestorOf(focused)) {
                focused->click();
                return;
            }
            // Example: the focus is in txtName and the field does not take Enter. No button is
            // focused, so the enabled default button, Cancel, is clicked and the editor closes.
            for (QPushButton *button : content()->findChildren<QPushButton *>()) {
                if (button->isDefault() && button->isEnabled()) {
                    button->click();
                    // Only the first enabled default button found is clicked.
                    break;
                }
            }
        });
        // The key is accepted even when no button was clicked, so plain Enter never reaches the
        // base class.
        event->accept();
        return;
    }
    MyBaseWindow::keyPressEvent(event);
}

// The controls follow the content's edges as the user resizes the window.
bool EditMaterial::eventFilter(QObject *watched, QEvent *event)
{
    // Offsets are taken from the design size. For example, with a design width of 740 and the
    // content dragged to 800, dx is 60 and dy is 0, and anchor shifts or stretches each control by
    // those amounts according to its anchors.
    if (watched == content() && event->type() == QEvent::Resize) {
        Globals::guard(QStringLiteral("EditMaterial.Resized"), [&](qint64 &) {
            const EditMaterialControls::WindowDesign &design = EditMaterialControls::window;
            ControlFactory::anchor(m_controls, EditMaterialControls::all(), content()->width() - design.width,
                                   content()->height() - design.height);
        });
    }
    // Resize is not consumed here; the base class decides the result.
    return MyBaseWindow::eventFilter(watched, event);
}

void EditMaterial::cmdCancel_Pressed(QPushButton *)
{
    // Closing is all Cancel does. Escape and a default Enter end up here as well.
    close();
}

// --- Accessors -------------------------------------------------------------

NumTextField *EditMaterial::txtEmod() const { return m_controls.get<NumTextField>(QStringLiteral("txtEmod")); }
// Each accessor looks its control up by name on every call, and the string must match the
// control's name in EditMaterialControls.
NumTextField *EditMaterial::txtMaxS() const { return m_controls.get<NumTextField>(QStringLiteral("txtMaxS")); }
NumTextField *EditMaterial::txtMaxSImp() const { return m_controls.get<NumTextField>(QStringLiteral("txtMaxSImp")); }
NumTextField *EditMaterial::txtEmodImp() const { return m_controls.get<NumTextField>(QStringLiteral("txtEmodImp")); }
QGroupBox *EditMaterial::grpMaterial() const { return m_controls.get<QGroupBox>(QStringLiteral("grpMaterial")); }
MyDesktopListBox *EditMaterial::lstMat() const { return m_controls.get<MyDesktopListBox>(QStringLiteral("lstMat")); }
QPushButton *EditMaterial::cmdCancel() const { return m_controls.get<QPushButton>(QStringLiteral("cmdCancel")); }
QLabel *EditMaterial::lblName() const { return m_controls.get<QLabel>(QStringLiteral("lblName")); }
QLabel *EditMaterial::lblCode() const { return m_controls.get<QLabel>(QStringLiteral("lblCode")); }
FilteredTextField *EditMaterial::txtName() const { return m_controls.get<FilteredTextField>(QStringLiteral("txtName")); }
FilteredTextField *EditMaterial::txtCode() const { return m_controls.get<FilteredTextField>(QStringLiteral("txtCode")); }
QGroupBox *EditMaterial::grpSIunits() const { return m_controls.get<QGroupBox>(QStringLiteral("grpSIunits")); }
// A set member is found by the set's name plus its index within the set.
ControlSetLabel *EditMaterial::lblEmod(qint64 index) const
{
    return m_controls.get<ControlSetLabel>(QStringLiteral("lblEmod"), index);
}
QLabel *EditMaterial::lblGpa() const { return m_controls.get<QLabel>(QStringLiteral("lblGpa")); }
ControlSetLabel *EditMaterial::lblMaxS(qint64 index) const
{
    return m_controls.get<ControlSetLabel>(QStringLiteral("lblMaxS"), index);
}
QLabel *EditMaterial::lblMpa() const { return m_controls.get<QLabel>(QStringLiteral("lblMpa")); }
QGroupBox *EditMaterial::grpImp() const { return m_controls.get<QGroupBox>(QStringLiteral("grpImp")); }
QLabel *EditMaterial::lblPsi() const { return m_controls.get<QLabel>(QStringLiteral("lblPsi")); }
QLabel *EditMaterial::lblKsi() const { return m_controls.get<QLabel>(QStringLiteral("lblKsi")); }
QPushButton *EditMaterial::cmdAdd() const { return m_controls.get<QPushButton>(QStringLiteral("cmdAdd")); }
QPushButton *EditMaterial::cmdChange() const { return m_controls.get<QPushButton>(QStringLiteral("cmdChange")); }
QPushButton *EditMaterial::cmdRemove() const { return m_controls.get<QPushButton>(QStringLiteral("cmdRemove")); }
QPushButton *EditMaterial::cmdApply() const { return m_controls.get<QPushButton>(QStringLiteral("cmdApply")); }
QPushButton *EditMaterial::cmdDefaultList() const
{
    return m_controls.get<QPushButton>(QStringLiteral("cmdDefaultList"));
}
QPushButton *EditMaterial::cmdTip() const { return m_controls.get<QPushButton>(QStringLiteral("cmdTip")); }
QPushButton *EditMaterial::cmdClearList() const { return m_controls.get<QPushButton>(QStringLiteral("cmdClearList")); }
