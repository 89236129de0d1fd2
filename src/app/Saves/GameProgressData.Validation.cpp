#include "app/Saves/GameProgressData.h"

#include "app/Achievements/AchievementsSettings.h"
#include "app/Events/EventRegistry.h"
#include "app/Saves/SaveHolds.h"
#include "core/Masks/MasksSettings.h"
#include "core/Powerups/PowerupsSettings.h"
#include "core/StagesGenerator/StagesGeneratorSettings.h"
#include "engine/Math/Saturating.h"

#include <unordered_set>

namespace quillrun {
namespace {

/// A player who is further than this has surely found out how to tap a stage.
constexpr int LastBeginnerStage = 9;

/// Longer lists than play can make are cut to these lengths. A catalogue may lose entries whose states are
/// kept, but never this many.
constexpr std::size_t MostLostStates = 100;

/// Keeps the first state of each key, in saved order, then adds one for each catalogue entry that has none.
/// States of keys that the catalogue lacks are kept, as far as MostLostStates of them. Linear in the states.
template <class State, class Key, class Entries, class KeyOf>
void ValidateStates(std::vector<State>& states, Key State::*key, const Entries& catalogue, KeyOf keyOf) {
    std::unordered_set<Key> listed;
    for (const auto& entry : catalogue)
        listed.insert(keyOf(entry));
    std::unordered_set<Key> seen;
    std::size_t lost = 0;
    std::erase_if(states, [&](const State& state) {
        if (!seen.insert(state.*key).second)
            return true;
        return !listed.contains(state.*key) && ++lost > MostLostStates;
    });
    for (const auto& entry : catalogue) {
        if (seen.insert(keyOf(entry)).second)
            states.push_back({keyOf(entry)});
    }
}

/// Levels run from 0 to the top of the table; a table without a top, as from a missing asset, holds none.
template <class State>
void HoldLevels(std::vector<State>& states, int maxLevel) {
    for (State& state : states) {
        state.level = std::max(state.level, 0);
        if (maxLevel > 0)
            state.level = std::min(state.level, maxLevel);
        state.cards = std::max(state.cards, 0);
    }
}

void ValidateMasks(std::vector<MaskState>& masks) {
    ValidateStates(masks, &MaskState::id, MasksSettings::masksList(),
                   [](const MaskData* mask) { return mask->id; });
    HoldLevels(masks, MasksSettings::upgradeDataDefault().maxLevel);
    for (MaskState& mask : masks)
        mask.counter = std::max(mask.counter, 0);
}

void ValidatePowerups(std::vector<PowerupState>& powerups) {
    ValidateStates(powerups, &PowerupState::type, PowerupsSettings::powerups(),
                   [](const PowerupInfo& powerup) { return powerup.type; });
    HoldLevels(powerups, PowerupsSettings::upgradeDataDefault().maxLevel);
}

/// The story ends: a win on its last stage opens one entry more.
void ValidateStages(std::vector<StageData>& stages) {
    if (const int shipped = StagesGeneratorSettings::Instance().storyStagesCount; shipped > 0)
        stages.resize(std::min(stages.size(), static_cast<std::size_t>(shipped) + 1));
    if (stages.empty())
        stages.emplace_back();
    for (StageData& stage : stages)
        stage.stars = std::clamp(stage.stars, 0, GameProgressData::MostStars);
}

/// A grade that no version has made would show nothing and pay nothing.
void ValidateBoosterPacks(std::vector<BoosterPackType>& packs) {
    std::erase_if(packs, [](BoosterPackType type) {
        return type < BoosterPackType::Default || type > BoosterPackType::Legendary;
    });
    packs.resize(std::min(packs.size(), GameProgressData::MostQueuedPacks));
}

/// Balances and counters that play only ever raises from 0.
void HoldCounts(GameProgressData& progress) {
    HoldAboveZero({&progress.energyCount,         &progress.chestsCount,        &progress.openedChestsCount,
                   &progress.coinsCount,          &progress.coinsBuffer,        &progress.piggyCoins,
                   &progress.piggyCoinsTarget,    &progress.skipitsCount,       &progress.skipitsBuffer,
                   &progress.pwShieldsCount,      &progress.bestScore,          &progress.bestDistance,
                   &progress.prevDistance,        &progress.arcadeDots,         &progress.arcadeBoosterIndex,
                   &progress.openedBoostersCount, &progress.arcadePlaysCounter, &progress.gamesPlayed,
                   &progress.chestsOpened,        &progress.bossesDefeated});
    progress.allScore = std::max<std::int64_t>(progress.allScore, 0);
    progress.arcadeDots = std::min(progress.arcadeDots, GameProgressData::MostArcadeDots);
}

/// Each event bounds its own state to its tuning, and the colour quest its gallery, which outlives the
/// quest's occurrences.
void HoldEvents(GameProgressData& progress) {
    EventRegistry::ForEach([&](const auto& event) { (progress.*event.saveField).Hold(); });
    progress.eventColorGallery.Hold();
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

/// One entry for each definition: entries of unknown types and repeats of a type are dropped.
void ValidateAchievements(GameProgressData& progress) {
    std::vector<AchievementProgressData>& entries = progress.achievementsProgress;
    std::unordered_set<AchievementType> defined;
    for (const AchievementData& definition : AchievementsSettings::Instance().achievements)
        defined.insert(definition.type);
    std::unordered_set<AchievementType> seen;
    std::erase_if(entries, [&](const AchievementProgressData& entry) {
        return !defined.contains(entry.type) || !seen.insert(entry.type).second;
    });
    for (const AchievementData& definition : AchievementsSettings::Instance().achievements) {
        if (seen.insert(definition.type).second)
            entries.push_back({definition.type});
    }
    for (AchievementProgressData& entry : entries)
        entry.value = std::max(entry.value, ProvenProgress(progress, entry.type).value_or(entry.value));
}

} // namespace

GameProgressData& GameProgressData::Validate() {
    ValidateStages(stages);
    HoldCounts(*this);
    if (activeStoryStage < 0 || activeStoryStage > lastUnlockedStage())
        activeStoryStage = lastUnlockedStage();
    if (lastUnlockedStage() > LastBeginnerStage)
        stagePressed = true;

    coinsCount = SaturatingAdd(coinsCount, std::exchange(coinsBuffer, 0));
    skipitsCount = SaturatingAdd(skipitsCount, std::exchange(skipitsBuffer, 0));

    ValidateMasks(masks);
    ValidatePowerups(powerups);
    ValidateBoosterPacks(boosterPacks);
    HoldEvents(*this);
    missionsProgress.Validate();
    idleIncome.Validate();
    eventSeasonState.Validate();
    MigrateOldAchievements(*this);
    ValidateAchievements(*this);
    return *this;
}

} // namespace quillrun
