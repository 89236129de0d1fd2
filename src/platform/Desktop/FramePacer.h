#pragma once

#include <chrono>

namespace quillrun {

/// Spaces frames evenly. It counts from deadline to deadline, so a frame that is on time is exactly one
/// period long however late the scheduler wakes the process, and a late one is not followed by a burst.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    struct Frame {
        /// When to run it.
        Moment start;
        /// The time since the last frame's start.
        double seconds = 0;
    };

    /// Forgets the time that has passed, as after a sleep: the next frame is due at once and of normal
    /// length.
    void Reset() { _running = false; }

    Frame Next(Moment now, int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
        const Moment last = _running ? _lastStart : now - period;
        _lastStart = std::max(now, last + period);
        _running = true;
        return {_lastStart, std::chrono::duration<double>(_lastStart - last).count()};
    }

private:
    Moment _lastStart;
    bool _running = false;
};

} // namespace quillrun
