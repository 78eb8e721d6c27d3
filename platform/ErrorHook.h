#pragma once

#include <QString>

#include <exception>
#include <functional>

// How code without widgets hands a caught error to the error report. The
// report itself shows dialogs, so it lives with the widgets and installs
// itself here (App does so when it is made); code of the core library only
// calls report(), reportOrRethrow() or guard().
namespace ErrorHook {

using Handler = std::function<bool(const std::exception_ptr &error, const QString &location, qint64 position)>;

// Puts a report in place; an empty handler brings back the default, which
// writes the error to the system log and answers false.
void install(Handler handler);

// Reports the error; true when the user was told, false when the caller
// must raise the error again.
bool report(const std::exception_ptr &error, const QString &location, qint64 position) noexcept;

// Inside a catch block: reports the exception being handled, and raises it
// again when the report answers false.
void reportOrRethrow(const QString &location, qint64 position);

// Runs work(position), with position starting at 0 and advanced by the work,
// and reports whatever it throws at the position reached. For slots and
// event handlers, which have nobody to raise an error to: nothing leaves it.
template <typename Work>
void guard(const QString &location, Work &&work) noexcept
{
    qint64 position = 0;
    try {
        work(position);
    } catch (...) {
        report(std::current_exception(), location, position);
    }
}

// Runs work() and reports whatever it throws at the given position.
template <typename Work>
void guard(const QString &location, qint64 position, Work &&work) noexcept
{
    guard(location, [&work, position](qint64 &reached) {
        reached = position;
        work();
    });
}

} // namespace ErrorHook
