#pragma once

#include "engine/Time/Time.h"

namespace quillrun {

/// The clock of an emitter: while it is on, things fall due at a steady rate until its time runs out.
class Emission {
public:
    explicit Emission(float perSecond) : _delay(1 / perSecond) {}

    bool activated() const { return _activated; }
    void Activate(float seconds) {
        _activated = true;
        _secondsLeft = seconds;
    }
    void Stop() { _activated = false; }

    /// Call once a frame; answers how many are due.
    int Tick() {
        _secondsLeft -= Time::delta();
        _activated = _activated && _secondsLeft > 0;
        if (!_activated)
            return 0;
        int due = 0;
        for (_untilNext -= Time::delta(); _untilNext < 0; _untilNext += _delay)
            ++due;
        return due;
    }

private:
    float _delay;
    bool _activated = false;
    float _secondsLeft = 0;
    float _untilNext = 0;
};

} // namespace quillrun
