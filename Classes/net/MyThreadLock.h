#pragma once

#include <mutex>

/// The game's lock. Not recursive. Hold it with `std::lock_guard`.
class MyThreadLock {
public:
    void Lock() { mutex_.lock(); }
    void UnLock() { mutex_.unlock(); }

    // The spelling that the standard guards call.
    void lock() { Lock(); }
    void unlock() { UnLock(); }

private:
    std::mutex mutex_;
};
