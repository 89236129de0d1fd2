/*
 * Turns a list of mask features into the numbers that one run plays with. For copies the base
 * values out of GameplayConstants and passes the copy through Apply once per feature, so effects
 * compound within the copy while the constants stay as they are. Apply turns the feature's
 * percentage into a share and changes the values of its kind, with FavourPowerup doing the work
 * that the four powerup kinds have in common.
 */
#include "core/Gameplay/RunTuning.h"

#include "core/Constants/GameplayConstants.h"

namespace quillrun {

namespace {

/// A feature that shortens a wait never removes it.
constexpr float StrongestShare = 0.99f;

// Makes one powerup likelier against the others and brings powerups of every kind sooner. With a
// share of 0.5, a weight of 10 becomes 15 and both cooldown values halve; a second such feature
// leaves a quarter of them. The cast drops fractions, so a weight of 3 becomes 4, not 4.5.
void FavourPowerup(RunTuning& tuning, int& weight, float share) {
    weight = static_cast<int>((1 + share) * static_cast<float>(weight));
    tuning.powerupCooldown *= 1 - share;
    tuning.powerupCooldownVar *= 1 - share;
}

void Apply(RunTuning& tuning, const MaskFeature& feature) {
    const float share = feature.value * 0.01f;
    // The cap matters where a wait is multiplied by 1 minus the share: at 100 percent the wait
    // would be zero, and above that negative. The coin chances only grow, so they take the
    // uncapped share.
    const float capped = std::min(share, StrongestShare);
    switch (feature.type) {
    case MaskFeatureType::MoreCoins:
        tuning.coinChance *= 1 + share;
        tuning.bonusCoinChance *= 1 + share;
        break;
    case MaskFeatureType::MoreAddicts: return FavourPowerup(tuning, tuning.powerupAddictChance, capped);
    case MaskFeatureType::MoreFreezes: return FavourPowerup(tuning, tuning.powerupFreezeChance, capped);
    case MaskFeatureType::MoreMagnets: return FavourPowerup(tuning, tuning.powerupMagnetChance, capped);
    case MaskFeatureType::MoreBoosters: return FavourPowerup(tuning, tuning.powerupScoreChance, capped);
    case MaskFeatureType::MoreBonusSections:
        tuning.zoneBonusCooldown *= 1 - capped;
        tuning.zoneBonusCooldownVar *= 1 - capped;
        break;
    case MaskFeatureType::NoSnakes: tuning.disableSnakes = true; break;
    case MaskFeatureType::NoMonkeys: tuning.disableMonkeys = true; break;
    case MaskFeatureType::None:
    case MaskFeatureType::FanClub: break;
    }
}

} // namespace

RunTuning RunTuning::For(std::span<const MaskFeature> features) {
    const GameplayConstants& constants = GameplayConstants::Instance();
    RunTuning tuning{.coinChance = constants.coinChance,
                     .bonusCoinChance = constants.bonusCoinChance,
                     .powerupCooldown = constants.powerupCooldown,
                     .powerupCooldownVar = constants.powerupCooldownVar,
                     .powerupAddictChance = constants.powerupAddictChance,
                     .powerupFreezeChance = constants.powerupFreezeChance,
                     .powerupMagnetChance = constants.powerupMagnetChance,
                     .powerupScoreChance = constants.powerupScoreChance,
                     .zoneBonusCooldown = constants.zoneBonusCooldown,
                     .zoneBonusCooldownVar = constants.zoneBonusCooldownVar};
    for (const MaskFeature& feature : features)
        Apply(tuning, feature);
    return tuning;
}

} // namespace quillrun
