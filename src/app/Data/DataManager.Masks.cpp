/*
 * Works out how a mask can be obtained, what it costs and what it gives, and turns cards into
 * levels for masks and powerups. Fixed facts come from MasksSettings, ownership from
 * MaskOwnership, and the active mask, counters, cards and levels from the player's progress. A
 * mask has two types: the configured one, and the one that GetMaskType derives from it for the
 * present player. Methods that must tell video, subscription or purchasable masks apart read the
 * configured type, because the derived one merges them into others.
 */
#include "app/Data/DataManager.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/CardUpgrade.h"
#include "app/Data/DataAccess.h"
#include "app/Data/MaskOwnership.h"
#include "core/Masks/MasksSettings.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {

using namespace data_access;

namespace {

// Worn when the saved mask may no longer be used.
constexpr int DefaultMaskId = 0;

// The type as configured, before GetMaskType maps it. An unknown id gives Undefined.
MaskType ConfiguredType(int maskId) {
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    return mask ? mask->type : MaskType::Undefined;
}

std::vector<int> UnownedMasks(const std::vector<MaskType>& types) {
    std::vector<int> ids;
    for (const MaskData* mask : MasksSettings::AllMasksWithTypes(types)) {
        if (!MaskOwnership::IsMaskPurchased(mask->id))
            ids.push_back(mask->id);
    }
    return ids;
}

// Works on any state with cards and a level. Nothing changes when the state is null or the cards
// fall short; with 12 cards and a price of 10, 2 cards are left and the level rises by one.
template <class State>
bool Upgrade(State* state, const UpgradeFormulas& table, AchievementType achievement) {
    if (!state || state->cards < CardsToUpgrade(*state, table))
        return false;
    // The price is worked out from the state, so it has to be paid before the level goes up.
    state->cards = Saturated(state->cards - CardsToUpgrade(*state, table));
    // A stored level of 0 becomes 1 here and is reported to the achievements as 2.
    Add(state->level, 1);
    // The player counts levels from 1.
    AchievementsManager::Instance().IncrementAchievementProgress(achievement, SaturatingAdd(state->level, 1));
    return true;
}

} // namespace

// Reading also repairs: a saved mask that is neither owned nor on trial, such as one whose trial
// has ended, is replaced in the progress by the default. This is done without a signal, which
// would otherwise reach listeners in the middle of a read.
int DataManager::activeMaskId() {
    const int saved = Progress().activeMaskId;
    if (!IsMaskPurchased(saved) && !IsMaskTrialActivated(saved))
        ActivateMask(DefaultMaskId, false);
    return Progress().activeMaskId;
}

// An unknown id leaves the current mask in place. Ownership is not checked here; activeMaskId does
// that when the mask is next read.
void DataManager::ActivateMask(int maskId, bool notify) {
    if (!MasksSettings::FindMaskData(maskId))
        return;
    Progress().activeMaskId = maskId;
    if (notify)
        OnActiveMaskChanged.Raise();
}

bool DataManager::IsMaskPurchased(int maskId) const {
    return MaskOwnership::IsMaskPurchased(maskId);
}

void DataManager::PurchaseMask(int maskId, Label purchaseType) {
    PurchaseMask(MasksSettings::FindMaskData(maskId), purchaseType, true);
}

void DataManager::PurchaseMask(const MaskData* mask, Label, bool activate) {
    if (!mask)
        return;
    // Recorded before the activation, because the signal can lead listeners to activeMaskId, which
    // swaps a mask that is neither owned nor on trial for the default.
    Progress().PurchaseMask(mask->id);
    if (activate)
        ActivateMask(mask->id, true);
    SavesManager::Instance().SaveData();
}

// A level mask changes type as the player grows: with an unlock level of 10 it is UnlockWithLevel
// at level 9 and UnlockWithCoins from level 10. Video masks are sold for coins, and subscription
// and purchasable masks come from chests, so those three types are never returned.
MaskType DataManager::GetMaskType(int maskId) const {
    using enum MaskType;
    switch (const MaskType type = ConfiguredType(maskId)) {
    case UnlockWithLevel: return playerLevel() < MaskUnlockLevel(maskId) ? UnlockWithLevel : UnlockWithCoins;
    case UnlockWithVideo: return UnlockWithCoins;
    case Subscription:
    case Purchasable: return UnlockWithChest;
    default: return type;
    }
}

int DataManager::MaskUnlockLevel(int maskId) const {
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    return mask ? mask->levelToUnlock : 0;
}

// A video mask's cost is a number of videos, turned into coins by the rate: 5 videos at a rate of
// 200 cost 1000 coins. Other masks have their cost in coins already. The product is taken in 64
// bits.
int DataManager::MaskUnlockCoinsCost(int maskId) const {
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    if (!mask)
        return 0;
    const std::int64_t rate = mask->type == MaskType::UnlockWithVideo ? Tuning().video_to_coins_rate : 1;
    return Saturated(mask->unlockCost * rate);
}

int DataManager::MaskUnlockVideoCost(int maskId) const {
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    return mask && mask->type == MaskType::UnlockWithVideo ? mask->unlockCost : 0;
}

bool DataManager::IsMaskUnlockedForPurchase(int maskId) const {
    return GetMaskType(maskId) == MaskType::UnlockWithLevel && playerLevel() >= MaskUnlockLevel(maskId);
}

// Uses the configured type, so a level mask stays mystic after the player reaches its level and
// GetMaskType has begun to call it UnlockWithCoins.
bool DataManager::IsMaskMystic(int maskId) const {
    using enum MaskType;
    const MaskType type = ConfiguredType(maskId);
    return type == UnlockWithLevel || type == UnlockWithChest || type == Subscription || type == Purchasable;
}

int DataManager::MaskVideoCounter(int maskId) const {
    return Progress().MaskCounterValue(maskId);
}

int DataManager::IncrementVideoCounter(int maskId, int value) {
    Progress().IncrementMaskCounter(maskId, value);
    return MaskVideoCounter(maskId);
}

// Default masks count without a purchase, and one that is also marked as purchased still counts
// once.
int DataManager::CalculateUnlockedMasks(const std::vector<MaskState>& masks) const {
    return static_cast<int>(std::ranges::count_if(masks, [this](const MaskState& mask) {
        return mask.purchased || GetMaskType(mask.id) == MaskType::Default;
    }));
}

std::vector<MaskFeature> DataManager::MaskFeatures(int maskId) const {
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    if (!mask)
        return {};
    const MaskState* state = Progress().FindMaskState(maskId);
    // A copy, so the increments do not pile up in the shared settings. Each feature gains the same
    // amount for the level, and a mask without a saved state is taken as level 0.
    std::vector<MaskFeature> features = mask->features;
    for (MaskFeature& feature : features)
        feature.value += _masksUpgradeData.FeatureIncrement(state ? state->level : 0);
    return features;
}

// Lists the three configured types that GetMaskType reports as UnlockWithChest, so the two must be
// changed together.
std::vector<int> DataManager::masksChestLockedIndexes() const {
    return UnownedMasks({MaskType::UnlockWithChest, MaskType::Purchasable, MaskType::Subscription});
}

// Gives -1 when no chest mask is left, so Any is not called on an empty list.
int DataManager::maskChestLockedAny() const {
    const std::vector<int> locked = masksChestLockedIndexes();
    return locked.empty() ? -1 : QvListExtension::Any(locked);
}

std::vector<int> DataManager::masksPurchasableListAll() const {
    return UnownedMasks({MaskType::Purchasable});
}

bool DataManager::UpgradeMask(int maskId) {
    if (!Upgrade(Progress().FindMaskState(maskId), _masksUpgradeData, AchievementType::UpgradeMask))
        return false;
    OnMaskUpgraded.Raise(maskId);
    return true;
}

void DataManager::UpgradePowerup(PowerupType type) {
    if (Upgrade(Progress().FindPowerupState(type), _powerupsUpgradeData, AchievementType::UpgradePowerup))
        OnPowerupUpgraded.Raise(type);
}

int DataManager::PowerupLevel(PowerupType type) const {
    const PowerupState* state = Progress().FindPowerupState(type);
    return state ? state->level : 0;
}

// Sets the level outright, without spending cards or counting towards an achievement. A powerup
// without a state is ignored.
void DataManager::SetPowerupLevel(PowerupType type, int level) {
    if (PowerupState* state = Progress().FindPowerupState(type))
        state->level = level;
}

} // namespace quillrun
