#pragma once

namespace quillrun {

/// Times the frames of a stepping snake. Each segment runs a copy of its head's, which keeps the whole body
/// in step.
class SnakeClock {
public:
    explicit SnakeClock(float framesPerSecond = 1) : _period(1 / framesPerSecond), _timeLeft(_period) {}

    /// The present frame keeps its length.
    void setRate(float framesPerSecond) { _period = 1 / framesPerSecond; }
    /// Starts a whole frame at the present rate.
    void Refill() { _timeLeft = _period; }

    /// True when the next frame is due. Frames that were missed are not made up for.
    bool Tick(float seconds) {
        if ((_timeLeft -= seconds) > 0)
            return false;
        while (_timeLeft <= 0)
            _timeLeft += _period;
        return true;
    }

private:
    float _period;
    float _timeLeft;
};

} // namespace quillrun
