#pragma once

#include <cstdint>

/// The second from which the millisecond tick counts: that of its first use.
class TimeGlobalDate {
public:
    static TimeGlobalDate* GetInstance();

    /// Seconds since 1970.
    int64_t GetStartTickSec() const { return startSecond_; }

private:
    TimeGlobalDate();

    int64_t startSecond_;
};
