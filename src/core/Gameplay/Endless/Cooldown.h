#pragma once

#include "engine/Core/Random.h"

namespace quillrun {

/// A wait that runs out once, and then rests until it is started again.
class Cooldown {
public:
    /// For `seconds` and up to `variation` more. A wait of no time never runs out.
    void Start(float seconds, float variation = 0) { _timeLeft = seconds + Random::Value() * variation; }
    bool running() const { return _timeLeft > 0; }

    /// True when it runs out now.
    bool Tick(float seconds) { return running() && (_timeLeft -= seconds) <= 0; }

private:
    float _timeLeft = 0;
};

} // namespace quillrun
