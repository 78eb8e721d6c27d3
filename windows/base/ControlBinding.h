/*
 * Each onX template takes the window as a plain QWidget and the control as a QObject. It checks
 * both with qobject_cast: the window against the class that declares Method, and the control
 * against the type of Method's first parameter. It then connects the control's signal, or installs
 * a callback, that calls Method on the window inside Globals::guard, tagged with the location. The
 * window is the context object of every connection, so Qt drops each connection when the window is
 * destroyed.
 */
#pragma once

#include "app/Globals.h"
#include "model/NumTextField.h"
#include "platform/Exceptions.h"
#include "platform/UrlConnection.h"
#include "windows/base/Canvas.h"
#include "windows/base/ControlDesign.h"
#include "windows/base/FilteredTextField.h"
#include "windows/base/MyDesktopListBox.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <string_view>

// How a window's control table reaches the window's handlers: each window
// lists its operations as Bindings, and ControlFactory binds the control of
// a row to the operation the row names. A handler takes the control that
// raised the event first; every call runs inside Globals::guard, so that no
// error leaves an event.
namespace ControlBinding {

using Binder = void (*)(QWidget &window, QObject *control, const QString &location);

// One operation a window offers: the name a table row uses for it, the event it answers, and the
// binder that hooks a control up to it.
struct Binding
{
    std::string_view operation;
    ControlDesign::Event event;
    Binder bind;
};

// "TextChanged", "Pressed" ... as the error report names the event.
QString eventName(ControlDesign::Event event);

// Left undefined: only a pointer to a non-const member function whose first parameter is a pointer
// matches the specialization below. For bool W::f(NumTextField *, const QString &), the window is
// W and the sender is NumTextField.
template <typename>
struct MethodOf;
template <typename Window, typename Result, typename Control, typename... Rest>
struct MethodOf<Result (Window::*)(Control *, Rest...)>
{
    using window = Window;
    using sender = Control;
};
template <auto Method>
using WindowOf = typename MethodOf<decltype(Method)>::window;
template <auto Method>
using SenderOf = typename MethodOf<decltype(Method)>::sender;

// Throws NilObjectException, naming the location and the expected class, when control is null or
// of another class. T must carry a staticMetaObject for the cast and for the message.
template <typename T>
T *senderAs(QObject *control, const QString &location)
{
    T *sender = qobject_cast<T *>(control);
    if (!sender)
        throw NilObjectException(QStringLiteral("%1: the control is no %2")
                                     .arg(location, QString::fromLatin1(T::staticMetaObject.className())));
    return sender;
}

// The window gets the same check as a control, against the class that declares Method.
template <auto Method>
WindowOf<Method> &windowAs(QWidget &window, const QString &location)
{
    return *senderAs<WindowOf<Method>>(&window, location);
}

template <auto Method>
void onTextChanged(QWidget &base, QObject *control, const QString &location)
{
    auto &window = windowAs<Method>(base, location);
    auto *field = senderAs<SenderOf<Method>>(control, location);
    QObject::connect(field, &QLineEdit::textChanged, &window, [&window, field, location] {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(field); });
    });
}

template <auto Method>
void onKeyUp(QWidget &base, QObject *control, const QString &location)
{
    auto &window = windowAs<Method>(base, location);
    auto *field = senderAs<SenderOf<Method>>(control, location);
    // The key released comes with the signal and is passed on as the handler's second argument.
    QObject::connect(field, &NumTextField::keyReleased, &window, [&window, field, location](const QString &key) {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(field, key); });
    });
}

// The handler answers true to swallow the key. One that fails lets the key
// in: the error report says what went wrong, and nothing typed is lost.
template <auto Method>
void onKeyDown(QWidget &base, QObject *control, const QString &location)
{
    auto &window = windowAs<Method>(base, location);
    auto *field = senderAs<SenderOf<Method>>(control, location);
    // This is a callback the field calls directly, not a signal, so the field gets the handler's
    // answer back.
    field->setKeyDown([&window, field, location](const QString &key) {
        bool swallow = false;
        Globals::guard(location, [&](qint64 &) { swallow = (window.*Method)(field, key); });
        return swallow;
    });
}

template <auto Method>
void onPressed(QWidget &base, QObject *control, const QString &location)
{
    auto &window = windowAs<Method>(base, location);
    auto *button = senderAs<SenderOf<Method>>(control, location);
    QObject::connect(button, &QAbstractButton::clicked, &window, [&window, button, location] {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(button); });
    });
}

template <auto Method>
void onSelectionChanged(QWidget &base, QObject *control, const QString &location)
{
    auto &window = windowAs<Method>(base, location);
    auto *list = senderAs<SenderOf<Method>>(control, location);
    QObject::connect(list, &MyDesktopListBox::SelectionChanged, &window, [&window, list, location] {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(list); });
    });
}

// The list reads the answer as soon as the signal returns: a direct
// connection. A comparison that fails leaves the pair to the cell texts.
template <auto Method>
void onRowComparison(QWidget &base, QObject *control, const QString &location)
{
    auto &window = windowAs<Method>(base, location);
    auto *list = senderAs<SenderOf<Method>>(control, location);
    QObject::connect(
        list, &MyDesktopListBox::CompareRows, &window,
        [&window, list, location](qint64 row1, qint64 row2, qint64 column, MyDesktopListBox::Comparison *answer) {
            Globals::guard(location, [&](qint64 &) {
                requireObject(answer, "the comparison's answer");
                // The flag is cleared before the call, so a handler that throws leaves the pair
                // undecided. The list's current result goes in through the reference, and whatever
                // the handler leaves there is written back only when it returns. If it throws,
                // answer->result stays as it was.
                answer->decided = false;
                qint64 result = answer->result;
                answer->decided = (window.*Method)(list, row1, row2, column, result);
                answer->result = result;
            });
        },
        Qt::DirectConnection);
}

template <auto Method>
void onMouseDown(QWidget &base, QObject *control, const QString &location)
{
    auto &window = windowAs<Method>(base, location);
    auto *canvas = senderAs<SenderOf<Method>>(control, location);
    QObject::connect(canvas, &Canvas::MouseDown, &window, [&window, canvas, location](qint64 x, qint64 y) {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(canvas, x, y); });
    });
}

// Shared by the two pointer events: Signal is the canvas signal to follow, such as
// &Canvas::MouseEnter or &Canvas::MouseExit.
template <auto Method, auto Signal>
void onPointer(QWidget &base, QObject *control, const QString &location)
{
    auto &window = windowAs<Method>(base, location);
    auto *canvas = senderAs<SenderOf<Method>>(control, location);
    QObject::connect(canvas, Signal, &window, [&window, canvas, location] {
        Globals::guard(location, [&](qint64 &) { (window.*Method)(canvas); });
    });
}

template <auto Method>
void onContentReceived(QWidget &base, QObject *control, const QString &location)
{
    auto &window = windowAs<Method>(base, location);
    auto *connection = senderAs<SenderOf<Method>>(control, location);
    QObject::connect(connection, &UrlConnection::ContentReceived, &window,
                     [&window, connection, location](const QString &url, qint64 httpStatus, const QString &content) {
                         Globals::guard(location,
                                        [&](qint64 &) { (window.*Method)(connection, url, httpStatus, content); });
                     });
}

} // namespace ControlBinding
