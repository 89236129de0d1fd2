/*
 * Rolls idle rewards from a weighted bag and keeps equal ones as one entry with a count.
 * UpdateState makes the rolls still owed and hands each to AddReward, which raises the matching
 * entry or appends a new one. Validate repairs a loaded state and uses the same draw to replace
 * unknown cards.
 */
#include "app/Saves/IdleIncomeState.h"

#include "core/Masks/MasksSettings.h"
#include "core/Powerups/PowerupsSettings.h"
#include "engine/Math/Saturating.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"
#include "helpers/TimeManager/QvTimeManager.h"

#include <array>

namespace quillrun {
namespace {

using enum IdleRewardType;

// The odds lie in the repetition: of ten slots one is a shield, two are powerup cards and seven
// are mask cards.
constexpr std::array Bag = {Shield,   PowerupCard, PowerupCard, MaskCard, MaskCard,
                            MaskCard, MaskCard,    MaskCard,    MaskCard, MaskCard};

int DrawId(IdleRewardType type) {
    if (type == MaskCard) {
        const MaskData* mask = QvListExtension::Any(MasksSettings::masksList());
        return mask ? mask->id : 0;
    }
    return type == PowerupCard ? static_cast<int>(QvListExtension::Any(PowerupsSettings::powerups()).type)
                               : 0;
}

bool IsUnknownCard(const IdleReward& reward) {
    return (reward.type == MaskCard && !MasksSettings::FindMaskData(reward.id)) ||
           (reward.type == PowerupCard &&
            !PowerupsSettings::FindPowerupInfo(static_cast<PowerupType>(reward.id)));
}

} // namespace

void IdleIncomeState::Validate() {
    if (ts <= 0)
        ResetState(QvTimeManager::UnixUtcNow());
    // Below 0 it would stand for any number of rolls still owed.
    rewardsAdded = std::max(rewardsAdded, 0);
    // Rolls make one entry for each kind of reward at most: a shield, each powerup and each mask.
    const auto kinds =
        static_cast<std::size_t>(1 + PowerupsSettings::powerupsCount() + MasksSettings::masksCount());
    // Taking the smaller size means this only ever cuts: with 5 powerups and 20 masks, 40 entries
    // become 26.
    rewards.resize(std::min(rewards.size(), kinds));
    for (IdleReward& reward : rewards) {
        if (IsUnknownCard(reward))
            reward.id = DrawId(reward.type);
        reward.value = std::max(reward.value, 0);
    }
}

void IdleIncomeState::ResetState(int timestamp) {
    *this = {.ts = timestamp};
}

void IdleIncomeState::UpdateState(int rewardsCount) {
    // The argument is a total, not an increase: with 3 rolls made, 5 asks for two more and 3 for
    // none.
    while (rewardsAdded < rewardsCount) {
        const IdleRewardType type = Bag[Random::Range(0, static_cast<int>(Bag.size()))];
        AddReward(type, DrawId(type));
    }
}

void IdleIncomeState::AddReward(IdleRewardType type, int id) {
    rewardsAdded = SaturatingAdd(rewardsAdded, 1);
    const auto same = std::ranges::find_if(
        rewards, [&](const IdleReward& reward) { return reward.type == type && reward.id == id; });
    if (same == rewards.end())
        rewards.push_back({type, id, 1});
    else
        same->value = SaturatingAdd(same->value, 1);
}

} // namespace quillrun
