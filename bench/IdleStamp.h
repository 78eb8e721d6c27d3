#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

// What the start-up probes share: on the first idle moment of the event
// loop, write the monotonic clock (nanoseconds, one line on standard
// output, which the benchmark reads against its own clock taken before it
// started the process), then end as the given function says.
namespace IdleStamp {

inline void onFirstIdle(QObject *context, std::function<void()> end)
{
    QTimer::singleShot(0, context, [end = std::move(end)] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        end();
    });
}

} // namespace IdleStamp
