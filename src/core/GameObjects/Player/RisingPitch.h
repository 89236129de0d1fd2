#pragma once

namespace quillrun {

/// The pitch of a sound that climbs while it is repeated quickly.
class RisingPitch {
public:
    explicit RisingPitch(float resetDelay) : _resetDelay(resetDelay) {}

    /// Answers the new pitch.
    float Rise() {
        _timeLeft = _resetDelay;
        return _pitch += Step;
    }

    void Update(float seconds) {
        if ((_timeLeft -= seconds) <= 0)
            _pitch = 1;
    }

private:
    static constexpr float Step = 0.02f;

    float _resetDelay;
    float _timeLeft = 0;
    float _pitch = 1;
};

} // namespace quillrun
