#pragma once

#include "engine/Device/InputEvent.h"

#include <string>
#include <vector>

namespace quillrun {

/// Raw input as the device reports it. Game code reads `Input`, which turns this into per-frame state.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// Appends what has happened since the last call, oldest first.
    virtual void TakeEvents(std::vector<InputEvent>& events) = 0;
    /// One name for each connected gamepad. A keyboard that stands in for one is listed too.
    virtual std::vector<std::string> joystickNames() const = 0;
};

} // namespace quillrun
