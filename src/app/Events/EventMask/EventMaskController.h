#pragma once

#include "app/Events/EventMask/MaskTrial.h"

namespace quillrun {

/// The masquerade: every few days, a random mask that the player lacks is free to wear for a while.
class EventMaskController final : public MaskTrial<EventMaskController> {
public:
    void Initialize();
    void UpdateStatus() override;

    bool isActive() const;
    bool isMaskUnlocked() const { return isActive(); }
    /// -1 when there is no trial.
    int maskToTry() const;
    int eventTimeLeft() const;
    /// Notes that the player has taken the mask.
    void UnlockMask();

private:
    void FinishEvent();
    void TryToStartNewEvent();
};

} // namespace quillrun
