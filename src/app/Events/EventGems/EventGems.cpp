/*
 * Deals a series of gem puzzles from a random stream seeded by the event index, opens them day by
 * day and counts the gems claimed. SetUpOccurrence swaps in the seeded stream, lets CreateStages
 * draw, and puts the shared stream back. Winning and claiming are separate steps:
 * CompleteActiveStage marks the win, and a stage's gems count only after ClaimStageGems.
 */
#include "app/Events/EventGems/EventGems.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Events/DrawPool.h"
#include "app/Events/EventTime.h"
#include "app/Events/StageSeries.h"
#include "core/Constants/GameplayConstants.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {
namespace {

constexpr int SeedPerOccurrence = 17;
/// The fourth is a second way to stay upright.
constexpr int RotationsCount = 4;
/// The list runs from easy to hard, and the first days draw only from so many at its front.
constexpr int EasyStagesByDay[] = {5, 10, 20};

// Counts on the layout as stored, since turning or flipping a stage moves its gems without
// changing their number.
int GemsIn(int stageIndex) {
    const StageInfo stage = StagesLoader::Instance().EventStageInfo(StagesLoader::GemsList, stageIndex);
    return static_cast<int>(std::ranges::count(stage.tiles, LevelTileType::GemGood));
}

// The draws all come from one seeded stream, so adding, removing or reordering any of them changes
// the series that an event index yields.
std::vector<LevelDataEventGems> CreateStages(int count) {
    const GameplayConstants& constants = GameplayConstants::Instance();
    DrawPool layouts("gem stages", StagesLoader::Instance().EventStagesCount(StagesLoader::GemsList));
    DrawPool colors("wall colours", constants.wallColorsCount());
    DrawPool walls("wall sets", constants.wallTypesCount);

    std::vector<LevelDataEventGems> stages;
    for (int day = 0; day < count; ++day) {
        LevelDataEventGems level;
        level.index = day;
        // Days 0, 1 and 2 draw from the first 5, 10 and 20 layouts, and later days from the whole
        // list.
        level.stageIndex =
            day < std::ssize(EasyStagesByDay) ? layouts.Draw(EasyStagesByDay[day]) : layouts.Draw();
        level.colorsIndex = colors.Draw();
        // Once each wall set has been used, the first round repeats in its order: with 3 sets, day
        // 3 takes the set of day 0 and day 4 that of day 1. The count test keeps the index below
        // the stages already added, as day minus 0 would point past them.
        if (walls.empty() && constants.wallTypesCount > 0)
            walls = DrawPool("wall sets", std::vector{stages[day - constants.wallTypesCount].wallsIndex});
        level.wallsIndex = walls.Draw();
        level.flipIndex = Random::Range(0, StageSeries::FlipsCount);
        level.rotateIndex = Random::Range(0, RotationsCount);
        level.gems = GemsIn(level.stageIndex);
        stages.push_back(level);
    }
    return stages;
}

} // namespace

QUILLRUN_SETTINGS_ASSET(EventGemsSettings);

int EventGems::dayIndex() {
    // Whole days since the saved start: 50 hours give 2, so stages 0 to 2 are open. A clock set
    // back before the start would give a negative number, which is raised to 0.
    const int days = Saturated((EventTime::Now() - state().ts) / QvTimeManager::OneDay);
    return std::max(std::min(days, settings().stagesCount), 0);
}

std::optional<LevelDataEventGems> EventGems::activeStageData() {
    return StageSeries::CopyOfActive(state().stages);
}

LevelDataEventGems EventGems::completedStageData() {
    return StageSeries::LastWon(state().stages);
}

bool EventGems::HasStageToPlay() {
    const LevelDataEventGems* level = StageSeries::Active(state().stages);
    // The next stage may still be closed: with stages 0 and 1 won on day 1, stage 2 has to wait.
    return level && level->index <= dayIndex();
}

int EventGems::claimedGemsCount() {
    int count = 0;
    for (const LevelDataEventGems& level : state().stages)
        count += level.claimed ? level.gems : 0;
    return count;
}

bool EventGems::allStagesClaimed() {
    // Also true while no stage is won yet, as nothing then waits to be claimed.
    return inProgress() && std::ranges::none_of(state().stages, [](const LevelDataEventGems& level) {
               return level.completed && !level.claimed;
           });
}

StageInfo EventGems::StageInfoForLevel(const LevelDataEventGems& level) {
    StageInfo stage = StagesLoader::Instance().EventStageInfo(StagesLoader::GemsList, level.stageIndex);
    // Turns before it flips, the reverse of the colour quest. The order is part of what the saved
    // indexes mean.
    StageSeries::Rotate(stage, level.rotateIndex);
    StageSeries::Flip(stage, level.flipIndex);
    return stage;
}

void EventGems::CompleteActiveStage(bool success) {
    LevelDataEventGems* level = StageSeries::Active(state().stages);
    if (!success || !level)
        return;
    level->completed = true;
    lives().GiveBack();
}

void EventGems::ClaimStageGems(int index) {
    // An index outside the series is ignored. Claiming a stage twice changes nothing, because the
    // total is summed from the flags.
    if (IsIndex(index, std::ssize(state().stages)))
        state().stages[index].claimed = true;
}

bool EventGems::canBePlayed() const {
    return StagesLoader::Instance().EventStagesCount(StagesLoader::GemsList) > 0;
}

void EventGems::SetUpOccurrence() {
    // Occurrence 3 is seeded with 51 on each device, which makes the series the same for all
    // players.
    const RandomStream shared =
        std::exchange(Random::stream(), RandomStream(eventIndex() * SeedPerOccurrence));
    state().stages = CreateStages(settings().stagesCount);
    // Without this, later draws elsewhere in the game would go on from the seeded stream.
    Random::stream() = shared;
    // Adds to the stored total, so it relies on allGemsCount being 0 beforehand.
    for (const LevelDataEventGems& level : state().stages)
        state().allGemsCount += level.gems;
}

/// Whether the series was won is read first: completing may begin the next occurrence.
EventPrize EventGems::CompleteAndPay() {
    const bool allWon = allStagesCompleted();
    Complete();
    if (!allWon)
        return {};
    AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::CompleteGemsSeeker, 1);
    return EventPrize::EpicChest();
}

} // namespace quillrun
