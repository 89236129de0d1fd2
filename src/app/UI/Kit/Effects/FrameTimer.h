#pragma once

#include "engine/Time/Time.h"

namespace quillrun {

/// Says when a flip-book's next frame is due. Leftover time counts towards the one after.
class FrameTimer {
public:
    explicit FrameTimer(float framesPerSecond) : _frameSeconds(1 / framesPerSecond) {}

    void Restart() { _left = _frameSeconds; }

    /// Call once a frame.
    bool Tick() {
        _left -= Time::delta();
        if (_left > 0)
            return false;
        _left += _frameSeconds;
        return true;
    }

private:
    float _frameSeconds;
    float _left = _frameSeconds;
};

} // namespace quillrun
