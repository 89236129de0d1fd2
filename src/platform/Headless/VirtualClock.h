#pragma once

#include "engine/Device/Clock.h"

#include <optional>

namespace quillrun {

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    /// Without an offset, local time follows the process's time zone.
    VirtualClock(double utcNow, std::optional<int> utcOffset) : _utcAtStart(utcNow), _utcOffset(utcOffset) {}

    double utcNow() const override { return _utcAtStart + _elapsed; }
    int utcOffset() const override { return _utcOffset ? *_utcOffset : SystemUtcOffset(unixSeconds()); }
    double realTimeSinceStart() const override { return _elapsed; }

    /// Lets time pass.
    void Advance(double seconds) { _elapsed += seconds; }
    /// Sets the wall clock as a player would: no real time passes.
    void setUtcNow(double seconds) { _utcAtStart = seconds - _elapsed; }
    void setUtcOffset(int seconds) { _utcOffset = seconds; }

private:
    double _utcAtStart;
    double _elapsed = 0;
    std::optional<int> _utcOffset;
};

} // namespace quillrun
