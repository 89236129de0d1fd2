#pragma once

#include "app/Events/EventPlayerData.h"

#include <span>
#include <vector>

namespace quillrun {

/// The order of an event's participants: the higher score first, then whoever reached it earlier. Ranks count
/// from 0.
struct Ranking {
    enum class By { ShownScore, LiveScore };

    /// By shown scores. Full ties keep their order.
    static std::vector<EventPlayerData> Sorted(std::span<const EventPlayerData> players);
    /// Where each participant stands in `Sorted`.
    static std::vector<int> AllRanks(std::span<const EventPlayerData> players);
    /// How many are ahead of `user`, who wins a full tie.
    static int RankOf(const EventPlayerData& user, std::span<const EventPlayerData> players, By by);
};

} // namespace quillrun
