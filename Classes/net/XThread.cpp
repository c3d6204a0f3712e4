#include "net/XThread.h"

#include "engine/platform/Clock.h"

namespace {

/// Any call that fails gives 0, as a thread that did not start: each caller goes on without it, where an assertion
/// would end the game.
pthread_t startDetached(LINUXthreadFun function, void* argument, int policy) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return 0;
    const sched_param priority{sched_get_priority_min(policy)};
    pthread_t thread = 0;
    const bool started = pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) == 0 &&
                         pthread_attr_setschedpolicy(&attributes, policy) == 0 &&
                         pthread_attr_setschedparam(&attributes, &priority) == 0 &&
                         pthread_create(&thread, &attributes, function, argument) == 0;
    pthread_attr_destroy(&attributes);
    return started ? thread : 0;
}

}  // namespace

pthread_t XThread::create(LINUXthreadFun function, void* argument) {
    return startDetached(function, argument, SCHED_OTHER);
}

pthread_t XThread::createGaoji(LINUXthreadFun function, void* argument) {
    return startDetached(function, argument, SCHED_RR);
}

void MySleep(unsigned long milliseconds) {
    engine::Clock::sleep(std::chrono::milliseconds(milliseconds));
}
