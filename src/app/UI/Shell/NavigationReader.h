#pragma once

#include "app/UI/Shell/UINavigationAction.h"

namespace quillrun {

/// Turns the gamepad into at most one navigation action a frame. A held stick repeats, ever faster.
class NavigationReader {
public:
    /// To be called once a frame.
    UINavigationAction Read();

private:
    static constexpr float FirstRepeatSeconds = 0.6f;

    UINavigationAction ReadSticks();

    /// The seconds until a stick counts again, and those after its next step.
    float _stickCooldown = 0;
    float _stickCooldownValue = FirstRepeatSeconds;
};

} // namespace quillrun
