#include "platform/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>
#include <sched.h>

#include <cstdio>

namespace {

using ReadConfiguration = FcBool (*)();

// The font library comes with the toolkit, which uses it on Linux; the
// reader finds it there rather than naming it among the program's own
// libraries, where it would stand ahead of the toolkit's in each of the
// thousands of symbol lookups that precede the program's first line. A
// toolkit without it leaves nothing to read ahead.
ReadConfiguration readConfiguration()
{
    static const auto read = reinterpret_cast<ReadConfiguration>(dlsym(RTLD_DEFAULT, "FcInit"));
    return read;
}

bool processorsAllowed(cpu_set_t &allowed)
{
    CPU_ZERO(&allowed);
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0;
}

// Whether at most half the processors have work: the kernel's count of
// tasks ready to run (this one among them). On a busier machine the reader
// would take a processor from other work and slow this thread down more
// than it saves; where the count cannot be read, the reader starts.
bool processorsToSpare()
{
    cpu_set_t allowed;
    if (!processorsAllowed(allowed))
        return true;
    std::FILE *load = std::fopen("/proc/loadavg", "re");
    if (!load)
        return true;
    double averages[3];
    int running = 0;
    int tasks = 0;
    const bool read = std::fscanf(load, "%lf %lf %lf %d/%d", &averages[0], &averages[1], &averages[2], &running,
                                  &tasks) == 5;
    std::fclose(load);
    return !read || 2 * running <= CPU_COUNT(&allowed);
}

// A new thread starts on its parent's processor and waits there until the
// parent blocks or the scheduler next balances its load, which on a
// virtual machine is often after the parent has finished the work the
// thread was to overlap. So the reader asks for any processor but this
// one, where there is another.
void preferAnotherProcessor(pthread_attr_t &attributes)
{
    cpu_set_t allowed;
    if (!processorsAllowed(allowed))
        return;
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    pthread_attr_setaffinity_np(&attributes, sizeof allowed, &allowed);
}

} // namespace

FontConfigWarmUp::FontConfigWarmUp(When when)
{
    if (!readConfiguration() || (when == When::ProcessorsToSpare && !processorsToSpare()))
        return;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    preferAnotherProcessor(attributes);
    m_running = pthread_create(&m_reader, &attributes, &FontConfigWarmUp::read, this) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    m_claimed = true;
    if (m_running)
        pthread_join(m_reader, nullptr);
}

void *FontConfigWarmUp::read(void *self)
{
    if (!static_cast<FontConfigWarmUp *>(self)->m_claimed.exchange(true))
        readConfiguration()();
    return nullptr;
}

void FontConfigWarmUp::wait()
{
    if (!m_running || m_waited)
        return;
    m_waited = true;
    // A reader that has not begun by now gains nothing: waiting for a
    // processor to take it up can take longer than the reading itself.
    if (!m_claimed.exchange(true))
        return;
    // On a busy machine the reader may share another processor with other
    // work; the one this thread frees while it waits may take it over.
    cpu_set_t allowed;
    if (processorsAllowed(allowed))
        pthread_setaffinity_np(m_reader, sizeof allowed, &allowed);
    pthread_join(m_reader, nullptr);
    m_running = false;
}
