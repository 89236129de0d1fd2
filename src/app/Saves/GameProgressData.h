#pragma once

#include "app/Achievements/AchievementProgressData.h"
#include "app/Data/BoosterPackType.h"
#include "app/Events/EventBoss/EventBossState.h"
#include "app/Events/EventColor/EventColorGallery.h"
#include "app/Events/EventColor/EventColorState.h"
#include "app/Events/EventGems/EventGemsState.h"
#include "app/Events/EventLava/EventLavaState.h"
#include "app/Events/EventMask/EventHolidayState.h"
#include "app/Events/EventMask/EventMaskState.h"
#include "app/Events/EventMask/EventNewMasksState.h"
#include "app/Events/EventRace/EventRaceState.h"
#include "app/Events/EventRoad/EventRoadState.h"
#include "app/Events/EventSculls/EventScullsState.h"
#include "app/Events/EventSeason/EventSeasonState.h"
#include "app/Events/EventSnake/EventSnakeState.h"
#include "app/Events/EventWord/EventWordState.h"
#include "app/Missions/MissionsProgressData.h"
#include "app/Saves/IdleIncomeState.h"
#include "app/Saves/MaskState.h"
#include "app/Saves/PowerupState.h"
#include "app/Saves/StageData.h"
#include "engine/Storage/Fields.h"

#include <cstdint>
#include <vector>

namespace quillrun {

struct BoosterPack;

/// All that a player has won, bought and reached. This is the part of a save that two devices compare.
/// Times are Unix seconds. An operation on a stage, mask or powerup that has no entry does nothing, and
/// answers 0, false or null.
struct GameProgressData {
    static constexpr int MostStars = 3;
    /// Dots waiting for the arcade's bar: the bar takes 5000 for its rarest pack, and no run gathers more
    /// than a few bars' worth.
    static constexpr int MostArcadeDots = 20'000;
    /// Rewards queue a few packs at a time, and the player opens them as they come; a queue beyond this
    /// takes no more.
    static constexpr std::size_t MostQueuedPacks = 10'000;

    /// The player has tapped a stage on the map.
    bool stagePressed = false;
    bool tutorialComplete = false;

    int energyCount = 0;
    /// A spend of energy is pending.
    bool energyUsed = false;
    /// From when the next unit of energy is counted.
    int energyTimestamp = 0;

    /// Unopened chests of the prize wheel.
    int chestsCount = 0;
    /// When the free chest was last taken.
    int freeChestTimestamp = 0;
    int openedChestsCount = 0;

    /// A buffer holds what has been gained but is not yet shown in the count.
    int coinsCount = 0;
    int coinsBuffer = 0;
    /// What the piggy bank last showed, and what it holds.
    int piggyCoins = 0;
    int piggyCoinsTarget = 0;
    int skipitsCount = 0;
    int skipitsBuffer = 0;
    int pwShieldsCount = 0;
    /// These four are part of the saved form only.
    int pwCoinAddictLevel = 0;
    int pwFreezeLevel = 0;
    int pwMagnetLevel = 0;
    int pwScoreBoosterLevel = 0;

    int bestScore = 0;
    /// The sum of all arcade scores, which gives the player's level.
    std::int64_t allScore = 0;
    int bestDistance = 0;
    int prevDistance = 0;
    /// Dots towards the arcade's next booster pack, and the packs that it has given.
    int arcadeDots = 0;
    int arcadeBoosterIndex = 0;
    int openedBoostersCount = 0;

    /// One for each unlocked story stage.
    std::vector<StageData> stages;
    int activeStoryStage = 0;
    int arcadePlaysCounter = 0;
    int gamesPlayed = 0;
    /// Gift chests opened from the results of a stage.
    int chestsOpened = 0;
    int activeMaskId = 0;
    int bossesDefeated = 0;

    std::vector<MaskState> masks;
    std::vector<PowerupState> powerups;
    /// Unopened, oldest first.
    std::vector<BoosterPackType> boosterPacks;
    MissionsProgressData missionsProgress;
    /// The list of an older save; validation empties it.
    std::vector<AchievementProgressDataOld> achievementProgress;
    std::vector<AchievementProgressData> achievementsProgress;
    IdleIncomeState idleIncome;

    EventMaskState eventMaskState;
    EventNewMasksState eventNewMasksState;
    EventHolidayState eventHolidayState;
    EventSeasonState eventSeasonState;
    EventScullsState eventScullsState;
    EventColorState eventColorState;
    EventColorGallery eventColorGallery;
    EventSnakeState eventSnakeState;
    EventBossState eventBossState;
    EventRaceState eventRaceState;
    EventLavaState eventLavaState;
    EventGemsState eventGemsState;
    EventWordState eventWordState;
    EventRoadState eventRoadState;

    /// Repairs a record that is new or was loaded.
    GameProgressData& Validate();

    int lastUnlockedStage() const { return static_cast<int>(stages.size()) - 1; }
    bool StageUnlocked(int stageIndex) const { return stageIndex <= lastUnlockedStage(); }
    int StageStars(int stageIndex) const;
    bool StageAllDotsCollected(int stageIndex) const;
    bool StageChestOpened(int stageIndex) const;
    void OpenStageChest(int stageIndex);
    /// Keeps the best of this result and the earlier ones. Answers whether a new stage was unlocked.
    bool CompleteStage(int stageIndex, int stars, bool allDots);

    MaskState* FindMaskState(int maskId);
    const MaskState* FindMaskState(int maskId) const;
    bool IsMaskPurchased(int maskId) const;
    void PurchaseMask(int maskId);
    int MaskCounterValue(int maskId) const;
    void IncrementMaskCounter(int maskId, int value);
    void AddCardsForMask(int maskId, int count);

    PowerupState* FindPowerupState(PowerupType type);
    const PowerupState* FindPowerupState(PowerupType type) const;
    void AddCardsForPowerup(PowerupType type, int count);

    void AddBoostersPacks(BoosterPackType type, int count);
    /// Hands out the pack's cards, and takes the oldest pack of its grade off the queue.
    void RedeemBoosterPack(const BoosterPack& pack);

    int AchievementProgress(AchievementType type) const;
    void UpdateAchievementProgress(AchievementType type, int value);

    QUILLRUN_FIELDS(stagePressed, tutorialComplete, energyCount, energyUsed, energyTimestamp, chestsCount,
                    freeChestTimestamp, openedChestsCount, coinsCount, coinsBuffer, piggyCoins,
                    piggyCoinsTarget, skipitsCount, skipitsBuffer, pwShieldsCount, pwCoinAddictLevel,
                    pwFreezeLevel, pwMagnetLevel, pwScoreBoosterLevel, bestScore, allScore, bestDistance,
                    prevDistance, arcadeDots, arcadeBoosterIndex, openedBoostersCount, stages,
                    activeStoryStage, arcadePlaysCounter, gamesPlayed, chestsOpened, activeMaskId,
                    bossesDefeated, masks, powerups, boosterPacks, missionsProgress, achievementProgress,
                    achievementsProgress, idleIncome, eventMaskState, eventNewMasksState, eventHolidayState,
                    eventSeasonState, eventScullsState, eventColorState, eventColorGallery, eventSnakeState,
                    eventBossState, eventRaceState, eventLavaState, eventGemsState, eventWordState,
                    eventRoadState)
};

} // namespace quillrun
