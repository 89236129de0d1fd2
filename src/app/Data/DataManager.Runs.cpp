/*
 * Follows a run from start to finish and turns its counters into missions, achievements, event
 * progress and arcade or story results. The run's record is shared through SavesManager:
 * ProcessGameStart reports it, and ProcessGameFinish credits it, clears it and saves. A revive
 * passes through the finish and then the start again, clearing only part of the record. Any other
 * result credits the whole run and leaves a copy for the result window. The prices and limits of
 * revives are worked out here too, from the revive index in the same record.
 */
#include "app/Data/DataManager.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataAccess.h"
#include "app/Events/EventBoss/EventBossSettings.h"
#include "app/Events/EventColor/EventColorSettings.h"
#include "app/Events/EventLava/EventLavaSettings.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Missions/MissionsManager.h"
#include "engine/Device/InGameEvent.h"
#include "engine/Text/Utf8.h"
#include "helpers/MaxAnalytics/MaxAnalytics.h"

namespace quillrun {

using namespace data_access;

namespace {

using SeasonMission = EventSeasonMissionId;

constexpr int ReviveCostDefault = 200;
// Indexed by the revives already made in the run. The length of the table is also the number of
// revives an arcade run allows, so adding a price adds a revive.
constexpr std::array ReviveCostsArcade = {100, 200, 300};
/// The run after which a full piggy bank is first offered, counted from the launch.
constexpr int PiggyBankOfferRun = 3;

/// A counter of the run's record, and the missions of the season and of the week that it feeds.
struct Tally {
    // A pointer to a member: it names a field of the record without holding a value, and is read
    // later as run.*counter. That lets one loop serve all the rows below.
    int GameplayData::*counter;
    SeasonMission season;
    MissionType weekly;
};

/// A revive zeroes these, so they are credited at each.
constexpr Tally TalliesOfALife[] = {
    {&GameplayData::pwShields, SeasonMission::UseShields, MissionType::ActivateShields},
    {&GameplayData::pwCoins, SeasonMission::FindCoinAddicts, MissionType::FindCoinAddicts},
    {&GameplayData::pwScore, SeasonMission::FindScoreBoosters, MissionType::FindScoreBoosters},
    {&GameplayData::pwMagnet, SeasonMission::FindMagnets, MissionType::FindMagnets},
    {&GameplayData::pwFreeze, SeasonMission::FindFreezes, MissionType::FindFreezes},
    {&GameplayData::dstIce, SeasonMission::DestroyIceBoxes, MissionType::DestroyIceBoxes},
    {&GameplayData::dstBat, SeasonMission::KillBats, MissionType::KillBats},
    {&GameplayData::dstSnake, SeasonMission::KillSnakes, MissionType::KillSnakes},
    {&GameplayData::dstTeeth, SeasonMission::DestroyPipesTraps, MissionType::DestroyPipeTraps},
    {&GameplayData::dstBonusDoor, SeasonMission::FindHiddenSections, MissionType::FindHiddenSections},
    {&GameplayData::tchPortal, SeasonMission::UseTeleports, MissionType::ActivateTeleports},
    {&GameplayData::tchTrampoline, SeasonMission::PassTrampolines, MissionType::ActivateTrampolines},
    {&GameplayData::tchTimerWall, SeasonMission::ActivateFillerBlocks, MissionType::ActivateFillerBlocks},
    {&GameplayData::tchFish, SeasonMission::PassFishes, MissionType::PassFishes},
};

// Credited from CreditRun alone, which a revive skips, so a run with several lives counts them
// once.
constexpr Tally TalliesOfARun[] = {
    {&GameplayData::dots, SeasonMission::CollectDots, MissionType::CollectDots},
    {&GameplayData::coins, SeasonMission::CollectCoins, MissionType::CollectCoins},
    {&GameplayData::stars, SeasonMission::CollectStars, MissionType::CollectStars},
};

// Both missions of a row get the same amount: a record with 3 bats adds 3 to the season's mission
// and 3 to the week's.
void CreditMissions(const GameplayData& run, std::span<const Tally> tallies) {
    for (const Tally& tally : tallies) {
        EventSeason::IncrementMissionValue(tally.season, run.*tally.counter);
        MissionsManager::Instance().IncrementMissionProgress(tally.weekly, run.*tally.counter);
    }
}

// The stage index goes along with the credit, so it is tied to the stage and not just to the
// number of wins.
void CreditOncePerStage(const GameplayData& run, SeasonMission season, MissionType weekly) {
    EventSeason::IncrementUniqueMissionValue(season, run.stageIndex);
    MissionsManager::Instance().IncrementMissionProgress(weekly, 1, run.stageIndex);
}

void Achieve(AchievementType type, int value) {
    AchievementsManager::Instance().IncrementAchievementProgress(type, value);
}

// Stages are indexed from 0 but reported from 1, so index 4 is stage 5. The addition stops at the
// largest int instead of wrapping.
int StageNumber(const GameplayData& run) {
    return SaturatingAdd(run.stageIndex, 1);
}

void ReportLevel(std::string_view event, const GameplayData& run) {
    // Relies on the order of GameplayType: kinds from Story to Boss get their enum value as a
    // prefix. For stage index 4, a kind with the value 2 is logged as "2.5" and one outside the
    // range as "5".
    const bool numbered = run.gameplay >= GameplayType::Story && run.gameplay <= GameplayType::Boss;
    const std::string prefix = numbered ? fmt::format("{}.", static_cast<int>(run.gameplay)) : "";
    MaxAnalytics::LogEvent(event, {{MaxParameters::level_number, prefix + std::to_string(StageNumber(run))}});
}

} // namespace

int DataManager::gamesPlayed() const {
    return Progress().gamesPlayed;
}

void DataManager::IncrementGamesPlayedCount() {
    // The equality, rather than "at least", lets the offer be queued no more than once per launch.
    // The shown count of piggy coins is tested, so the bank must have been seen full by then.
    if (++_gameSessions == PiggyBankOfferRun && piggyCoinsPrev() >= piggyCoinsMax())
        _afterGameOfferPopups.push_back(OfferPopup::PiggyBank);
    Add(Progress().gamesPlayed, 1);
}

void DataManager::ProcessGameStart() {
    const GameplayData& run = SavesManager::gameplayData();
    ReportLevel(MaxEvent::level_start, run);

    JsonValue action = JsonValue::Object();
    action.Add("actionName", "play_" + ToLowerCase(ToString(run.gameplay)));
    // Building the event also raises the stored count of plays for this kind of run, so this
    // function should run once per start.
    action.Add("count", SavesManager::analyticsData().IncrementPlaysCount(run.gameplay));
    SendInGameEvent(InGameEvent::Custom("game.inGame.Action", action.Dump()));

    // The first step still pending means the tutorial begins with this run.
    if (_tutorialStep == TutorialStep::SwipeRight)
        TutorialStarted();
}

// Every end of a run comes through here, a revive and a closed game included. The order matters:
// counters are credited before Clear wipes them, and the record is saved last, once it is ready
// for the next start.
void DataManager::ProcessGameFinish(GameplayResult result) {
    GameplayData& run = SavesManager::gameplayData();
    run.result = result;
    CreditMissions(run, TalliesOfALife);
    if (result == GameplayResult::Win)
        ReportLevel(MaxEvent::level_complete, run);
    // Must be read before CreditRun, which may mark this stage as fully collected. RecordStoryWin
    // pays the reward for all dots only when this flag is set.
    animateDotsProgress = result == GameplayResult::Win && !AllDotsCollected(run.stageIndex);

    if (result == GameplayResult::Revive) {
        run.Clear(ClearType::Revive);
    } else {
        CreditRun(run);
        // Copied before the full clear, because the result window and the restart below still need
        // the finished run.
        _gameplayDataForResultWindow = run;
        run.Clear(ClearType::Full);
    }
    if (result == GameplayResult::Restart) {
        // The full clear has just run, so the start type is set afterwards and the start number is
        // taken back from the copy.
        run.startType = GameplayStart::Restart;
        run.startNumber = _gameplayDataForResultWindow.startNumber;
    }
    SavesManager::Instance().SaveData();
}

// Reached once per run, when it ends in anything but a revive. Achievements, missions and events
// get the totals whatever the result, while the story part needs a win.
void DataManager::CreditRun(const GameplayData& run) {
    Achieve(AchievementType::CollectDots, run.dots);
    Achieve(AchievementType::CollectCoins, run.coins);
    CreditMissions(run, TalliesOfARun);
    CreditEvents(run);
    if (run.gameplay == GameplayType::Arcade)
        CreditArcadeRun(run);
    if (run.coins > 0)
        MaxAnalytics::LogEvent(MaxEvent::virtual_resource_transaction,
                               {{MaxParameters::transaction_amount, run.coins}});
    if (run.gameplay == GameplayType::Story && run.result == GameplayResult::Win)
        CreditStoryWin(run);
}

void DataManager::CreditArcadeRun(const GameplayData& run) {
    // The running total grows and stops at the largest int; dotsCollectedArcade holds just this
    // run's share.
    setArcadeDots(SaturatingAdd(arcadeDots(), run.dots));
    dotsCollectedArcade = run.dots;
    Achieve(AchievementType::ArcadeScore, run.score);
    EventSeason::IncrementMissionValue(SeasonMission::GainScoreInArcade, run.score);
    ProcessArcadeResults(run.score, run.distance);
}

void DataManager::CreditStoryWin(const GameplayData& run) {
    // Has to come first: it sets the share of dots and the unlock flag that the conditions below
    // read.
    RecordStoryWin(run);
    if (stageDotsCollectedAll())
        CreditOncePerStage(run, SeasonMission::CollectAllDots, MissionType::CompleteStagesAllDots);
    // A revive changes the start type to Revive, so a win after one doesn't count here, while a
    // plain restart does.
    if (run.startType == GameplayStart::Normal || run.startType == GameplayStart::Restart)
        CreditOncePerStage(run, SeasonMission::CompleteStagesNoRevives, MissionType::CompleteStagesNoRevive);
    Achieve(AchievementType::CompleteStage, StageNumber(run));
    CreditOncePerStage(run, SeasonMission::CompleteStages, MissionType::CompleteStages);

    if (_tutorialStep == TutorialStep::CompleteStage1 || _tutorialStep == TutorialStep::CompleteStage2)
        IncrementTutorialStep();
    if (_newStageUnlocked)
        SendInGameEvent(InGameEvent::ProgressCheckpointComplete(StageNumber(run), "stage", "map", ""));
}

/// A save may have been made in the middle of a run that never ended. Answers whether this one was.
bool DataManager::CloseAbandonedRun() {
    // A gameplay kind at or below Undefined means the record holds no run.
    if (SavesManager::gameplayData().gameplay <= GameplayType::Undefined)
        return false;
    ProcessGameFinish(GameplayResult::Game_Closed);
    return true;
}

// Ends one life and begins the next within the same run. The start number and type are set after
// the finish, whose clearing could otherwise undo them, and before the start is processed.
void DataManager::ProcessPlayerRevive(ReviveType reviveType) {
    GameplayData& run = SavesManager::gameplayData();
    // Revives in the tutorial are free and don't use up the run's allowance.
    if (tutorialComplete())
        Add(run.reviveIndex, 1);
    run.reviveType = reviveType;
    ProcessGameFinish(GameplayResult::Revive);
    Add(run.startNumber, 1);
    run.startType = GameplayStart::Revive;
    ProcessGameStart();
}

int DataManager::ReviveCost(GameState state) const {
    if (!tutorialComplete())
        return 0;
    if (state != GameState::Arcade)
        return ReviveCostDefault;
    const int last = static_cast<int>(ReviveCostsArcade.size()) - 1;
    // The index is clamped into the table: the first revive costs 100, the third 300, and any
    // later index stays at 300.
    return ReviveCostsArcade[std::clamp(SavesManager::gameplayData().reviveIndex, 0, last)];
}

int DataManager::RevivesCount(GameState state) const {
    switch (state) {
    case GameState::Story: return 1;
    case GameState::Arcade: return static_cast<int>(ReviveCostsArcade.size());
    case GameState::Color: return EventColorSettings::Instance().revivesCount;
    case GameState::Boss: return EventBossSettings::Instance().revivesCount;
    case GameState::Lava: return EventLavaSettings::Instance().revivesCount;
    default: return 0;
    }
}

int DataManager::RevivesRest(GameState state) const {
    // Subtracted in 64 bits and then fitted into int. After one arcade revive, 3 - 1 leaves 2; the
    // result is negative if more were made than the mode allows.
    return Saturated(std::int64_t{RevivesCount(state)} - SavesManager::gameplayData().reviveIndex);
}

} // namespace quillrun
