/*
 * Reads the system's clocks until stopAt switches to hand-stepped time, which is shared by all
 * threads. From then on steady and wall time move together through advance, and sleepers are woken
 * to compare their deadline with the new time.
 */
#include "engine/platform/Clock.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct SteppedTime {
    std::atomic<bool> inUse = false;
    std::atomic<Clock::Duration> steady{};
    std::atomic<Clock::Duration> wall{};
    std::mutex mutex;
    std::condition_variable advanced;
    uint64_t wakeUps = 0;  ///< Under the mutex.
};

// Never destroyed: detached threads sleep on it until the process ends.
SteppedTime& stepped() {
    static auto* instance = new SteppedTime;
    return *instance;
}

template <class SystemClock>
Clock::Duration read() {
    return std::chrono::duration_cast<Clock::Duration>(SystemClock::now().time_since_epoch());
}

}  // namespace

Clock::Duration Clock::steady() {
    return stepped().inUse ? stepped().steady.load() : read<std::chrono::steady_clock>();
}

Clock::Duration Clock::wall() {
    return stepped().inUse ? stepped().wall.load() : read<std::chrono::system_clock>();
}

std::tm Clock::local() {
    // Cuts off the part of a second: 1,500,000 microseconds after 1970 become second 1.
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(wall()).count();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

void Clock::sleep(Duration duration) {
    const Duration end = steady() + duration;
    std::unique_lock lock(stepped().mutex);
    const uint64_t wakeUps = stepped().wakeUps;
    // Ends at whichever comes first: `duration` of real time, the clock reaching `end`, or a
    // wake-up counted since the sleep began. Comparing with a count taken under the lock means
    // that earlier wake-ups do not matter and no flag has to be reset.
    stepped().advanced.wait_for(lock, duration, [&] { return steady() >= end || stepped().wakeUps != wakeUps; });
}

void Clock::stopAt(Duration wallTime) {
    // Steady time freezes at its present value, so it does not jump. Both times are stored before
    // `inUse` is set, so a thread that sees the switch also sees them.
    stepped().steady = steady();
    stepped().wall = wallTime;
    stepped().inUse = true;
}

void Clock::advance(Duration duration) {
    // Without the lock, a sleeper could check the old time, miss the notification and then wait
    // on.
    const std::lock_guard lock(stepped().mutex);
    stepped().steady = stepped().steady.load() + duration;
    stepped().wall = stepped().wall.load() + duration;
    stepped().advanced.notify_all();
}

void Clock::wakeSleepers() {
    const std::lock_guard lock(stepped().mutex);
    ++stepped().wakeUps;
    stepped().advanced.notify_all();
}

}  // namespace engine
