#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// The run-time errors of the program. Each carries a readable type name,
// which the error report prints; errors of other origins are named by their
// demangled C++ type (see exceptionTypeName).
class RuntimeException : public std::runtime_error
{
public:
    explicit RuntimeException(const QString &message = QString());
    QString message() const;
    virtual QString typeName() const;
};

#define ARVELO_DECLARE_EXCEPTION(Name)                          \
    class Name : public RuntimeException                        \
    {                                                           \
    public:                                                     \
        using RuntimeException::RuntimeException;               \
        QString typeName() const override { return QStringLiteral(#Name); } \
    };

ARVELO_DECLARE_EXCEPTION(NilObjectException)
ARVELO_DECLARE_EXCEPTION(InvalidArgumentException)
ARVELO_DECLARE_EXCEPTION(OutOfBoundsException)
ARVELO_DECLARE_EXCEPTION(IOException)
ARVELO_DECLARE_EXCEPTION(JSONException)

#undef ARVELO_DECLARE_EXCEPTION

// The full type name of any caught exception: ours by their own name, any
// other by its demangled C++ type; empty when nothing is known of it.
QString exceptionTypeName(const std::exception &error);
QString exceptionTypeName(const std::exception_ptr &error);

// Throws NilObjectException when the pointer is null; returns it otherwise.
template <typename T>
T *requireObject(T *object, const char *what)
{
    if (!object)
        throw NilObjectException(QString::fromLatin1(what));
    return object;
}
