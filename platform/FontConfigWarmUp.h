#pragma once

#include <pthread.h>

#include <atomic>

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
    enum class When {
        ProcessorsToSpare, // only where at most half the processors are busy
        Always,
    };

    // Starts reading; where it does not, the toolkit reads the
    // configuration itself as it always would.
    explicit FontConfigWarmUp(When when = When::ProcessorsToSpare);
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Returns once the configuration is read, or at once where the reader
    // has not begun yet (a busy machine): the toolkit then reads it itself,
    // as it always would, and the reader, when it runs, leaves it.
    void wait();

private:
    static void *read(void *self);

    pthread_t m_reader{};
    bool m_running = false;
    bool m_waited = false;
    // Whether the reader has begun, or will never begin.
    std::atomic<bool> m_claimed{false};
};
