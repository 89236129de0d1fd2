#pragma once

#include "app/Data/Reward.h"
#include "app/Events/EventPlayerData.h"
#include "app/Events/EventState.h"
#include "app/Events/LeagueSettings.h"
#include "helpers/GameServices/AchievementType.h"

#include <functional>

namespace quillrun {

/// The rules of a league that do not depend on what is collected in it.
struct League {
    static constexpr int NoMask = -1;
    /// Opponents of this grade or a stronger one chase the player.
    static constexpr int LastChasingGrade = 1;

    /// One play of an opponent, given the player's best score.
    using Play = std::function<void(EventPlayerData& bot, int userScore)>;

    static int DrawPrizeMask();
    /// Counts a league played to its end, when the player scored in it.
    static void CountCompletion(AchievementType achievement, int liveScore);
    /// Pays a place's reward; a mask reward pays the prize mask, or an epic chest when the catalogue has
    /// none.
    static Reward PayPlace(const Reward& reward, int maskId, std::string_view eventName);
    static void PutOnSale(int maskId, int seconds);
    /// Lets the opponents make every play that is overdue, up to now or the end of the occurrence.
    static void UpdateBotsScores(const EventState& occurrence, std::vector<EventPlayerData>& players,
                                 const LeagueSettings& settings, int EventPlayerData::*clock,
                                 const Play& play);
};

} // namespace quillrun
