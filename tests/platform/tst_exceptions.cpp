/*
 * Checks the exception helpers against fixed expectations. exceptionTypeName gives the plain class
 * name for each project exception and the qualified name for a standard one, whether it is given
 * the object or an exception_ptr to it. IOException keeps its message, and requireObject throws
 * NilObjectException for a null pointer.
 */
#include "platform/Exceptions.h"

#include <QtTest>

#include <stdexcept>

class TestExceptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeNames()
    {
        QCOMPARE(exceptionTypeName(NilObjectException()), QStringLiteral("NilObjectException"));
        QCOMPARE(exceptionTypeName(InvalidArgumentException()), QStringLiteral("InvalidArgumentException"));
        QCOMPARE(exceptionTypeName(OutOfBoundsException()), QStringLiteral("OutOfBoundsException"));
        QCOMPARE(exceptionTypeName(IOException()), QStringLiteral("IOException"));
        QCOMPARE(exceptionTypeName(JSONException()), QStringLiteral("JSONException"));
        QCOMPARE(exceptionTypeName(std::out_of_range("x")), QStringLiteral("std::out_of_range"));
    }

    void typeNameThroughPointer()
    {
        QCOMPARE(exceptionTypeName(std::make_exception_ptr(IOException())), QStringLiteral("IOException"));
        // A thrown value of no class type is named as well.
        QCOMPARE(exceptionTypeName(std::make_exception_ptr(42)), QStringLiteral("int"));
        // An empty exception_ptr holds nothing to name, so the text is empty.
        QCOMPARE(exceptionTypeName(std::exception_ptr()), QString());
    }

    void messageKept()
    {
        const IOException error(QStringLiteral("disk full"));
        QCOMPARE(error.message(), QStringLiteral("disk full"));
        int *nothing = nullptr;
        QVERIFY_THROWS_EXCEPTION(NilObjectException, requireObject(nothing, "window"));
    }
};

QTEST_GUILESS_MAIN(TestExceptions)
#include "tst_exceptions.moc"
