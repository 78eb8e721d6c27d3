#pragma once

#include "app/App.h"

#include <QtTest>

// QTEST_MAIN with the program's own application object, for tests of code
// that needs App::instance() (version texts, the event guard of notify).
#define ARVELO_APP_TEST_MAIN(TestObject)              \
    int main(int argc, char *argv[])                  \
    {                                                 \
        App app(argc, argv);                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);      \
        TestObject test;                              \
        QTEST_SET_MAIN_SOURCE_PATH                    \
        return QTest::qExec(&test, argc, argv);       \
    }
