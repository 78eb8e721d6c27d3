/*
 * Names caught exceptions readably: RuntimeException and its subclasses by their typeName, other
 * std::exception types by their demangled typeid name, and anything else by the demangled type of
 * the exception being handled.
 */
#include "platform/Exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

RuntimeException::RuntimeException(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString RuntimeException::message() const
{
    return QString::fromStdString(what());
}

QString RuntimeException::typeName() const
{
    return QStringLiteral("RuntimeException");
}

namespace {

QString demangle(const char *mangled)
{
    if (!mangled)
        return QString();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, which is freed here with std::free; when it fails,
    // status is non-zero and the mangled name is returned as is.
    std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : mangled);
}

} // namespace

QString exceptionTypeName(const std::exception &error)
{
    if (const auto *ours = dynamic_cast<const RuntimeException *>(&error))
        return ours->typeName();
    return demangle(typeid(error).name());
}

QString exceptionTypeName(const std::exception_ptr &error)
{
    // A null pointer has nothing to rethrow, so it gets an empty name.
    if (!error)
        return QString();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return exceptionTypeName(e);
    } catch (...) {
        return demangle(abi::__cxa_current_exception_type()
                            ? abi::__cxa_current_exception_type()->name()
                            : nullptr);
    }
}
