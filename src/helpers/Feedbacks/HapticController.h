#pragma once

#include "helpers/Feedbacks/IHapticController.h"
#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

/// Plays haptic patterns as the rumble of a gamepad.
class HapticController final : public QvSingleton<HapticController>, public IHapticController {
public:
    void Initialize(bool mute) { Mute(mute); }
    void Mute(bool mute);
    void Play(HapticPattern pattern) override;

    /// Always true, since a pad can be plugged in at any moment.
    bool isAvailable() const { return true; }

private:
    bool _mute = false;
};

} // namespace quillrun
