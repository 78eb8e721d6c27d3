#pragma once

#include <pthread.h>

// Reading the system's font configuration (its XML files and font caches)
// is the largest single step of a start-up, a few milliseconds, and nothing
// needs it until the first text is measured. Begun on a thread of its own
// before the application object exists, it runs alongside the rest of the
// early start-up. The font library keeps one configuration for the
// process; the toolkit later finds it loaded instead of loading it itself.
//
// Wait before anything measures text: the font library is safe to use from
// two threads at once, but two threads that both find no configuration
// each load one, and the time saved is lost.
class FontConfigWarmUp
{
public:
    // Starts reading; where no thread can be started, the toolkit reads
    // the configuration itself as it always would.
    FontConfigWarmUp();
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Returns once the configuration is read (at once after the first call).
    void wait();

private:
    pthread_t m_reader{};
    bool m_running = false;
};
