#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// A promise of the code under test that an input broke. Aborting makes
// libFuzzer keep the input as a reproducer, like any crash.
[[noreturn]] inline void fuzzFailure(const char *condition, const QString &detail)
{
    std::fprintf(stderr, "Fuzz check failed: %s\n%s\n", condition, detail.toUtf8().constData());
    std::abort();
}

#define FUZZ_CHECK(condition, detail)              \
    do {                                           \
        if (!(condition))                          \
            fuzzFailure(#condition, (detail));     \
    } while (false)
