/*
 * Takes the date from the system clock, which jumps when the computer's time is set, and elapsed
 * time from the steady clock, which never runs backwards.
 */
#pragma once

#include "engine/Device/Clock.h"

#include <chrono>

namespace quillrun {

/// The operating system's clocks.
class DesktopClock final : public Clock {
public:
    double utcNow() const override {
        return Seconds(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    int utcOffset() const override { return SystemUtcOffset(unixSeconds()); }
    double realTimeSinceStart() const override {
        return Seconds(std::chrono::steady_clock::now() - _start).count();
    }

private:
    using Seconds = std::chrono::duration<double>;

    // Set when this object is made, which is the zero of realTimeSinceStart.
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace quillrun
