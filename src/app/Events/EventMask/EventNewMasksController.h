#pragma once

#include "app/Events/EventMask/EventNewMasksInfo.h"
#include "app/Events/EventMask/MaskTrial.h"

namespace quillrun {

/// The showcase: during one window, another new mask is free to wear each day.
class EventNewMasksController final : public MaskTrial<EventNewMasksController> {
public:
    /// The day's mask has changed.
    static inline const ClassSignal<> OnMaskUpdated;

    /// Without a schedule, or with a disabled one, the showcase stays off.
    void Initialize(const std::optional<EventNewMasksInfo>& eventInfo);
    void UpdateStatus() override;

    bool isActive() const;
    bool isMaskUnlocked() const { return isActive(); }
    /// -1 when there is no trial.
    int maskToTry() const;
    /// Until the next mask.
    int eventTimeLeft() const;
    /// Notes that the player has taken the day's mask.
    void UnlockMask();

private:
    std::int64_t start() const { return EventTime::Localized(_eventInfo.startTimestamp); }
    std::int64_t end() const { return start() + EventTime::Days(_eventInfo.durationDays); }

    void TakeBackMaskOfTheDay();
    void TryToStartNewEvent();
    void UpdateCurrentEvent();

    EventNewMasksInfo _eventInfo;
    /// Those of the schedule that the catalogue has and the player has not.
    std::vector<int> _masksIds;
};

} // namespace quillrun
