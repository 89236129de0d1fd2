#pragma once

#include "engine/Math/Saturating.h"
#include "helpers/TimeManager/QvTimeManager.h"

#include <algorithm>
#include <cstdint>

namespace quillrun {

/// Times for the events' arithmetic. They are wide, since calendars and saves may hold any 32-bit number.
struct EventTime {
    static std::int64_t Now() { return QvTimeManager::UnixUtcNow(); }
    static constexpr std::int64_t Days(int days) { return std::int64_t{days} * QvTimeManager::OneDay; }
    /// The moment at which the player's clock shows what a clock in Greenwich shows at `timestamp`.
    static std::int64_t Localized(std::int64_t timestamp) {
        return timestamp - QvTimeManager::GmtTimeOffset();
    }
    /// 0 once the moment has passed.
    static int Until(std::int64_t moment) { return Saturated(std::max<std::int64_t>(moment - Now(), 0)); }
};

} // namespace quillrun
