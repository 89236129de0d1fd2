#include "app/Saves/GameProgressData.h"

#include "app/Achievements/AchievementsSettings.h"
#include "core/Masks/MasksSettings.h"
#include "core/Powerups/PowerupsSettings.h"
#include "engine/Math/Saturating.h"

namespace quillrun {
namespace {

/// A player who is further than this has surely found out how to tap a stage.
constexpr int LastBeginnerStage = 9;

template <class State, class Key>
void AddIfMissing(std::vector<State>& states, Key State::*key, const State& state) {
    if (std::ranges::count(states, state.*key, key) == 0)
        states.push_back(state);
}

template <class State, class Key>
void DropRepeats(std::vector<State>& states, Key State::*key) {
    for (const State& state : std::exchange(states, {}))
        AddIfMissing(states, key, state);
}

/// The states of masks that the catalogue has lost are kept, in case they return.
void ValidateMasks(std::vector<MaskState>& masks) {
    DropRepeats(masks, &MaskState::id);
    for (const MaskData* mask : MasksSettings::masksList())
        AddIfMissing(masks, &MaskState::id, {mask->id});
}

void ValidatePowerups(std::vector<PowerupState>& powerups) {
    DropRepeats(powerups, &PowerupState::type);
    for (const PowerupInfo& powerup : PowerupsSettings::powerups())
        AddIfMissing(powerups, &PowerupState::type, {powerup.type});
}

void MigrateOldAchievements(GameProgressData& progress) {
    using enum AchievementType;
    constexpr std::pair<std::size_t, AchievementType> OldPlaces[] = {
        {0, CompleteStage}, {1, PlayArcade}, {2, CollectDots}, {6, ArcadeScore}, {7, OpenChests}};

    const std::vector<AchievementProgressDataOld> old = std::exchange(progress.achievementProgress, {});
    if (old.empty())
        return;
    progress.achievementsProgress.clear();
    for (const auto& [place, type] : OldPlaces) {
        if (place < old.size())
            progress.achievementsProgress.push_back({type, old[place].value});
    }
}

/// Levels as the player sees them, from 1; 0 without any state.
template <class State>
int HighestShownLevel(const std::vector<State>& states) {
    return states.empty() ? 0 : SaturatingAdd(std::ranges::max(states, {}, &State::level).level, 1);
}

/// What the rest of the record proves that the player has achieved.
std::optional<int> ProvenProgress(const GameProgressData& progress, AchievementType type) {
    switch (type) {
    case AchievementType::CompleteStage: return progress.lastUnlockedStage();
    case AchievementType::CollectDots: return progress.arcadeDots;
    case AchievementType::CollectCoins: return progress.coinsCount;
    case AchievementType::UpgradeMask: return HighestShownLevel(progress.masks);
    case AchievementType::UpgradePowerup: return HighestShownLevel(progress.powerups);
    case AchievementType::ArcadeScore: return progress.bestScore;
    default: return std::nullopt;
    }
}

void ValidateAchievements(GameProgressData& progress) {
    std::vector<AchievementProgressData>& entries = progress.achievementsProgress;
    std::erase_if(entries, [](const AchievementProgressData& entry) {
        return !AchievementsSettings::AchievementWithType(entry.type);
    });
    for (const AchievementData& definition : AchievementsSettings::Instance().achievements)
        AddIfMissing(entries, &AchievementProgressData::type, {definition.type});
    for (AchievementProgressData& entry : entries)
        entry.value = std::max(entry.value, ProvenProgress(progress, entry.type).value_or(entry.value));
}

} // namespace

GameProgressData& GameProgressData::Validate() {
    if (stages.empty())
        stages.emplace_back();
    if (activeStoryStage < 0 || activeStoryStage > lastUnlockedStage())
        activeStoryStage = lastUnlockedStage();
    if (lastUnlockedStage() > LastBeginnerStage)
        stagePressed = true;

    coinsCount = SaturatingAdd(coinsCount, std::exchange(coinsBuffer, 0));
    skipitsCount = SaturatingAdd(skipitsCount, std::exchange(skipitsBuffer, 0));

    ValidateMasks(masks);
    ValidatePowerups(powerups);
    missionsProgress.Validate();
    idleIncome.Validate();
    eventSeasonState.Validate();
    MigrateOldAchievements(*this);
    ValidateAchievements(*this);
    return *this;
}

} // namespace quillrun
