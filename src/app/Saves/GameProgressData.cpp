/*
 * Reads and changes the player's record: stages, masks, powerups, queued packs and achievements.
 * Stages are found by position, the rest by searching their lists through FindEntry. Amounts are
 * added with saturation, so a huge reward stops at the limit instead of overflowing. Apart from
 * stages and queued packs, entries are not created here; Validate adds those that the catalogues
 * call for.
 */
#include "app/Saves/GameProgressData.h"

#include "app/Data/BoosterPack.h"
#include "engine/Math/Saturating.h"

namespace quillrun {
namespace {

/// The first entry whose field has that value, or null.
template <class Entries, class Key, class Field>
auto* FindEntry(Entries& entries, Key key, Field field) {
    // Entries may be const, so both forms of each finder share this search. The result points into
    // the vector and doesn't outlive a reallocation.
    const auto entry = std::ranges::find(entries, key, field);
    return entry != entries.end() ? &*entry : nullptr;
}

// StageUnlocked alone is true for a negative index, which would then be used to read the vector.
bool HasStage(const GameProgressData& progress, int stageIndex) {
    return stageIndex >= 0 && progress.StageUnlocked(stageIndex);
}

} // namespace

int GameProgressData::StageStars(int stageIndex) const {
    return HasStage(*this, stageIndex) ? stages[stageIndex].stars : 0;
}

bool GameProgressData::StageAllDotsCollected(int stageIndex) const {
    return HasStage(*this, stageIndex) && stages[stageIndex].dots;
}

bool GameProgressData::StageChestOpened(int stageIndex) const {
    return HasStage(*this, stageIndex) && stages[stageIndex].chest;
}

void GameProgressData::OpenStageChest(int stageIndex) {
    if (HasStage(*this, stageIndex))
        stages[stageIndex].chest = true;
}

bool GameProgressData::CompleteStage(int stageIndex, int stars, bool allDots) {
    if (stageIndex < 0)
        return false;
    const bool newUnlocked = stageIndex >= lastUnlockedStage();
    // The size covers this stage and the one it opens. With 3 stages, winning index 2 makes 4, and
    // index 3 is the last unlocked; winning index 1 changes no size.
    if (newUnlocked)
        stages.resize(stageIndex + 2);
    // Taken after the resize, which may move the stages.
    StageData& stage = stages[stageIndex];
    stage.stars = std::max(stage.stars, stars);
    stage.dots = stage.dots || allDots;
    return newUnlocked;
}

MaskState* GameProgressData::FindMaskState(int maskId) {
    return FindEntry(masks, maskId, &MaskState::id);
}

const MaskState* GameProgressData::FindMaskState(int maskId) const {
    return FindEntry(masks, maskId, &MaskState::id);
}

bool GameProgressData::IsMaskPurchased(int maskId) const {
    const MaskState* mask = FindMaskState(maskId);
    return mask && mask->purchased;
}

void GameProgressData::PurchaseMask(int maskId) {
    if (MaskState* mask = FindMaskState(maskId))
        mask->purchased = true;
}

int GameProgressData::MaskCounterValue(int maskId) const {
    const MaskState* mask = FindMaskState(maskId);
    return mask ? mask->counter : 0;
}

void GameProgressData::IncrementMaskCounter(int maskId, int value) {
    if (MaskState* mask = FindMaskState(maskId))
        mask->counter = SaturatingAdd(mask->counter, value);
}

// Cards gather whether or not the mask is purchased.
void GameProgressData::AddCardsForMask(int maskId, int count) {
    if (MaskState* mask = FindMaskState(maskId))
        mask->cards = SaturatingAdd(mask->cards, count);
}

PowerupState* GameProgressData::FindPowerupState(PowerupType type) {
    return FindEntry(powerups, type, &PowerupState::type);
}

const PowerupState* GameProgressData::FindPowerupState(PowerupType type) const {
    return FindEntry(powerups, type, &PowerupState::type);
}

void GameProgressData::AddCardsForPowerup(PowerupType type, int count) {
    if (PowerupState* powerup = FindPowerupState(type))
        powerup->cards = SaturatingAdd(powerup->cards, count);
}

void GameProgressData::AddBoostersPacks(BoosterPackType type, int count) {
    // The inner minimum keeps the unsigned subtraction from wrapping when the queue is already
    // over the limit. With 9998 queued, a count of 5 adds 2.
    const std::size_t room = MostQueuedPacks - std::min(boosterPacks.size(), MostQueuedPacks);
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // number.
    boosterPacks.insert(boosterPacks.end(), std::min(static_cast<std::size_t>(std::max(count, 0)), room),
                        type);
}

void GameProgressData::RedeemBoosterPack(const BoosterPack& pack) {
    for (const BoosterPackCards& stack : pack.cards) {
        // The card's type decides how cardId is read: as a mask's id, or as a PowerupType.
        if (stack.type == BoosterCardType::Mask)
            AddCardsForMask(stack.cardId, stack.count);
        else
            AddCardsForPowerup(static_cast<PowerupType>(stack.cardId), stack.count);
    }
    // A pack that was never queued still gives its cards and counts as opened.
    if (const auto queued = std::ranges::find(boosterPacks, pack.type); queued != boosterPacks.end())
        boosterPacks.erase(queued);
    openedBoostersCount = SaturatingAdd(openedBoostersCount, 1);
}

int GameProgressData::AchievementProgress(AchievementType type) const {
    const auto* entry = FindEntry(achievementsProgress, type, &AchievementProgressData::type);
    return entry ? entry->value : 0;
}

// The value replaces the old one even when it is lower, so callers pass the new total, not a gain.
void GameProgressData::UpdateAchievementProgress(AchievementType type, int value) {
    if (auto* entry = FindEntry(achievementsProgress, type, &AchievementProgressData::type))
        entry->value = value;
}

} // namespace quillrun
