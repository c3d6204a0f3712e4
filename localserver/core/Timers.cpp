/*
 * Keeps coming calls sorted by due time, with weak references only, so a call whose handle was
 * dropped is skipped when its time comes.
 */
#include "localserver/core/Timers.h"

#include <vector>

namespace localserver {

Timer Timers::after(double seconds, std::function<void()> call) {
    Timer timer = std::make_shared<const std::function<void()>>(std::move(call));
    waiting_.emplace(options_.now() + std::chrono::round<Duration>(std::chrono::duration<double>(seconds)), timer);
    return timer;
}

Timer Timers::pause(double seconds, std::function<void()> call) {
    return after(options_.noPauses ? 0 : seconds, std::move(call));
}

bool Timers::runDue() {
    const auto end = waiting_.upper_bound(options_.now());
    const std::vector<decltype(waiting_)::value_type> due(waiting_.begin(), end);
    // Emptied before the calls run, so a timer that one of them adds with no delay waits for the
    // next runDue.
    waiting_.erase(waiting_.begin(), end);
    for (const auto& entry : due) {
        if (const Timer timer = entry.second.lock()) (*timer)();
    }
    return !due.empty();
}

std::optional<Duration> Timers::timeToNext() const {
    if (waiting_.empty()) return std::nullopt;
    return std::max(waiting_.begin()->first - options_.now(), Duration::zero());
}

}  // namespace localserver
