#pragma once

#include <chrono>
#include <ctime>

namespace engine {

/// The one source of time. Any thread may read it; a test can stop it and step it by hand.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    /// Time since an arbitrary start. It never runs backwards.
    static Duration steady();
    /// Time since 1970.
    static Duration wall();
    /// The wall time as a date and time of the local zone.
    static std::tm local();

    /// Blocks a worker thread for `duration`, or until a test has stepped the clock that far.
    static void sleep(Duration duration);

    /// From now on time stands at `wallTime` and moves only by `advance`.
    static void stopAt(Duration wallTime);
    static void advance(Duration duration);
    /// Ends every `sleep` early, for a test that must not move the clock.
    static void wakeSleepers();
};

}  // namespace engine
