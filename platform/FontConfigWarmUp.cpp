#include "platform/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <sched.h>

namespace {

void *readConfiguration(void *)
{
    FcInit();
    return nullptr;
}

bool processorsAllowed(cpu_set_t &allowed)
{
    CPU_ZERO(&allowed);
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0;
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

FontConfigWarmUp::FontConfigWarmUp()
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    preferAnotherProcessor(attributes);
    m_running = pthread_create(&m_reader, &attributes, &readConfiguration, nullptr) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (!m_running)
        return;
    // On a busy machine the reader may share another processor with other
    // work; the one this thread frees while it waits may take it over.
    cpu_set_t allowed;
    if (processorsAllowed(allowed))
        pthread_setaffinity_np(m_reader, sizeof allowed, &allowed);
    pthread_join(m_reader, nullptr);
    m_running = false;
}
