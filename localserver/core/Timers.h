#pragma once

#include <map>
#include <memory>
#include <optional>

#include "localserver/core/Options.h"

namespace localserver {

/// A call to come. Dropping or replacing the handle cancels it, so keep it in the object that the call uses.
using Timer = std::shared_ptr<const std::function<void()>>;

class Timers {
public:
    explicit Timers(const Options& options) : options_(options) {}

    /// A time-out: it always takes its time.
    [[nodiscard]] Timer after(double seconds, std::function<void()> call);
    /// A wait for the eye: with `Options::noPauses` it is over on the server's next turn.
    [[nodiscard]] Timer pause(double seconds, std::function<void()> call);

    /// Makes the calls that are due, in order; those that they add wait for the next time. False when there was none.
    bool runDue();
    std::optional<Duration> timeToNext() const;

private:
    const Options& options_;
    std::multimap<Duration, Timer::weak_type> waiting_;
};

}  // namespace localserver
