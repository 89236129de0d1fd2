#pragma once

#include "app/Events/EventMask/EventHolidayInfo.h"
#include "app/Events/EventMask/MaskTrial.h"

namespace quillrun {

/// The holiday: during one window, one mask is free to wear.
class EventHolidayController final : public MaskTrial<EventHolidayController> {
public:
    void Initialize(const std::optional<EventHolidayInfo>& eventInfo);
    void UpdateStatus() override;

    bool isActive() const { return _running && !IsOwned(_eventInfo.maskId); }
    /// -1 when no holiday runs.
    int eventMaskId() const { return _running ? _eventInfo.maskId : NoMask; }
    int eventTimeLeft() const { return isActive() ? EventTime::Until(end()) : 0; }

private:
    std::int64_t start() const { return EventTime::Localized(_eventInfo.startTimestamp); }
    std::int64_t end() const { return start() + EventTime::Days(_eventInfo.durationDays); }
    bool isDue() const;

    EventHolidayInfo _eventInfo;
    bool _running = false;
};

} // namespace quillrun
