/*
 * Holds the league steps that need no knowledge of the game played: prizes, achievements, mask
 * sales and the opponents' catching up. The caller supplies the clock field and the play itself.
 */
#include "app/Events/League.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataManager.h"
#include "app/Events/EventPrize.h"
#include "app/Events/EventTime.h"
#include "core/Masks/MasksSettings.h"

namespace quillrun {

int League::DrawPrizeMask() {
    return EventPrize::DrawMask();
}

void League::CountCompletion(AchievementType achievement, int liveScore) {
    if (liveScore > 0)
        AchievementsManager::Instance().IncrementAchievementProgress(achievement, 1);
}

Reward League::PayPlace(const Reward& reward, int maskId, std::string_view eventName) {
    return DataManager::Instance().GrantReward(reward, MasksSettings::FindMaskData(maskId), eventName);
}

void League::PutOnSale(int maskId, int seconds) {
    DataManager::Instance().AddMaskOnSale(maskId, Saturated(EventTime::Now() + seconds));
}

void League::UpdateBotsScores(const EventState& occurrence, std::vector<EventPlayerData>& players,
                              const LeagueSettings& settings, int EventPlayerData::*clock, const Play& play) {
    // Time past the occurrence's end earns no plays, however late the update comes.
    const std::int64_t until = std::min(EventTime::Now(), occurrence.end());
    const EventPlayerData& user = players[settings.userIndex()];
    // Includes the run not yet shown, and is fixed before the loop.
    const int userScore = std::max(user.score, user.score1);
    for (EventPlayerData& bot : players) {
        // With the clock at 100, periods of 30 and `until` at 165, the opponent plays at 130 and
        // 160, then stops. Periods must be positive for this to end.
        while (!bot.you && until - bot.*clock > bot.period) {
            bot.*clock = SaturatingAdd(bot.*clock, bot.period);
            bot.period = settings.BotsRandomPlayPeriod(bot.grade);
            play(bot, userScore);
        }
    }
}

} // namespace quillrun
