#pragma once

#include "app/Events/EventPlayerData.h"

#include <functional>
#include <span>

namespace quillrun {

/// Replays what the rivals of a race did while nobody was looking.
struct RivalClock {
    static constexpr int MaxPasses = 1000;

    /// Gives each rival that is due one `play`, in a random order, and repeats until none is due or
    /// `finished` is set. A play must move the rival's `ts1` on.
    static void Run(std::string_view eventName, std::span<EventPlayerData> players, const bool& finished,
                    const std::function<void(EventPlayerData& rival)>& play);
};

} // namespace quillrun
