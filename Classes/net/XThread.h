#pragma once

#include <pthread.h>

using LINUXthreadFun = void* (*)(void*);

/// Starts detached threads. Each function returns the new thread's id, or 0 when it could not be started.
class XThread {
public:
    virtual ~XThread() = default;

    virtual pthread_t create(LINUXthreadFun function, void* argument);
    /// "Advanced": asks for round-robin scheduling at its lowest priority.
    virtual pthread_t createGaoji(LINUXthreadFun function, void* argument);
};

/// Waits on the engine's clock.
void MySleep(unsigned long milliseconds);
