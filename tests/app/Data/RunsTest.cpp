/*
 * Plays runs from start to finish and checks what they credit: stages, missions, achievements,
 * records, telemetry and the rating prompt. BeginRun opens a run, the test fills in its counters
 * through run(), and ProcessGameFinish settles them into the saved progress. The order matters,
 * since the finish reads the counters and then resets the run. Missions are watched through a
 * reference into the save, and telemetry is read from the fake games service.
 */
#include "helpers/GameServices/GameServicesSettings.h"
#include "platform/Orvane/PlayerRecords.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;

class RunsTest : public ModelTest {
protected:
    // Wins a story stage given by its index from 0. The target is 9 dots, so the default collects
    // them all and a smaller number leaves the stage incomplete.
    static void WinStage(int stageIndex, int dots = 9, int stars = 3) {
        BeginRun(GameplayType::Story, stageIndex);
        run().dotsTarget = 9;
        run().dots = dots;
        run().stars = stars;
        data().ProcessGameFinish(GameplayResult::Win);
    }

    /// Replaces the week by one mission of each kind, far from its target.
    static const std::vector<MissionProgressData>& Watch(std::initializer_list<MissionType> types) {
        // All days are emptied so that only the given missions are there to advance. They keep the
        // order of the arguments, so missions[0] belongs to the first type. The result refers to
        // the live list, and its values change as runs are credited.
        auto& days = progress().missionsProgress.days;
        for (DayMissionsProgressData& day : days)
            day.missions.clear();
        for (const MissionType type : types)
            days[0].missions.push_back({.type = type, .tier = 99});
        return days[0].missions;
    }

    std::vector<InGameEvent> Telemetry() {
        // Events reach the service some frames after they are raised, so two frames pass before
        // they are read.
        RunFrames(2);
        return platform.gamesService().records().Telemetry(*data().orvanePlayerId());
    }
};

TEST_F(RunsTest, AStoryWinUnlocksTheNextStageAndKeepsTheBestResult) {
    StartPastTutorial();
    WinStage(0, 7, 2);
    // 7 of 9 dots are 77.8 percent, cut to 77.
    EXPECT_EQ(data().stageDotsCollected(), 77);
    EXPECT_EQ(data().lastUnlockedStage(), 1);
    EXPECT_EQ(data().lastGameplayData().stars, 2);
    EXPECT_EQ(run().gameplay, GameplayType::Undefined);
    // A repeat with fewer stars must not lower the best result of 2, nor report the stage as
    // completed a second time.
    WinStage(0, 7, 1);
    EXPECT_EQ(data().StageStars(0), 2);

    // Losing stage 1 unlocks nothing further, but it is the third story run begun, hence the count
    // of 3 in the last event.
    BeginRun(GameplayType::Story, 1);
    data().ProcessGameFinish(GameplayResult::Lose);
    EXPECT_EQ(data().lastUnlockedStage(), 1);
    EXPECT_THAT(Telemetry(),
                testing::Contains(InGameEvent::ProgressCheckpointComplete(1, "stage", "map", "")).Times(1));
    EXPECT_EQ(Telemetry().back(),
              InGameEvent::Custom("game.inGame.Action", R"({"actionName":"play_story","count":3})"));
}

TEST_F(RunsTest, AllDotsPayOnceForEachStage) {
    StartPastTutorial();
    const auto& missions = Watch({MissionType::CompleteStagesAllDots});
    // Eight wins over five different stages. The repeats of 0, 2 and 4 earn neither rewards nor
    // mission progress, so the mission stops at 5.
    for (const int stage : {0, 1, 2, 3, 4, 0, 2, 4})
        WinStage(stage);
    EXPECT_EQ(progress().coinsBuffer, 75);
    EXPECT_EQ(data().shieldsCount(), 1);
    EXPECT_EQ(data().boosterPacksToOpen(), 1);
    EXPECT_EQ(missions[0].value, 5);
}

TEST_F(RunsTest, ARevivedRunCreditsEverythingExactlyOnce) {
    using enum MissionType;
    StartPastTutorial();
    const auto& missions = Watch({KillBats, CollectDots, CompleteStages, CompleteStagesNoRevive});
    BeginRun(GameplayType::Story);
    run().dstBat = 2;
    run().dots = 10;
    // The revive comes in the middle of the run while the counters keep their values. If it
    // credited the 10 dots and the finish then all 15, the total would be 25; only what is new may
    // be added, 10 + 5 = 15.
    data().ProcessPlayerRevive(ReviveType::Soft);
    EXPECT_EQ(data().RevivesRest(GameState::Story), 0);
    run().dstBat += 1;
    run().dots += 5;
    data().ProcessGameFinish(GameplayResult::Win);

    // The win counts as a completed stage, but not as one without a revive.
    EXPECT_THAT((std::array{missions[0].value, missions[1].value, missions[2].value, missions[3].value}),
                ElementsAre(3, 15, 1, 0));
    EXPECT_EQ(progress().AchievementProgress(AchievementType::CollectDots), 15);
}

TEST_F(RunsTest, ARestartGoesOnCountingAndIsNoRevive) {
    StartPastTutorial();
    const auto& missions = Watch({MissionType::CompleteStagesNoRevive});
    BeginRun(GameplayType::Story);
    data().ProcessPlayerRevive(ReviveType::Soft);
    data().ProcessGameFinish(GameplayResult::Restart);
    WinStage(0);
    // BeginRun is called only twice here, so a start number of 3 shows that the count carries on
    // across the restart. The revive does not: the new run still counts as one without it.
    EXPECT_EQ(data().lastGameplayData().startNumber, 3);
    EXPECT_EQ(missions[0].value, 1);
}

TEST_F(RunsTest, RevivesAreFreeAndEndlessOnlyInTheTutorial) {
    StartModel();
    BeginRun(GameplayType::Arcade);
    data().ProcessPlayerRevive(ReviveType::Tutorial);
    EXPECT_EQ(data().ReviveCost(GameState::Arcade), 0);
    data().CompleteTutorial();
    // The tutorial's revive is not held against the player: the first price is 100 with three
    // left. The price rises by 100 each time and stays at 300.
    for (const auto& [cost, rest] : {std::pair{100, 3}, {200, 2}, {300, 1}, {300, 0}}) {
        EXPECT_EQ(data().ReviveCost(GameState::Arcade), cost);
        EXPECT_EQ(data().RevivesRest(GameState::Arcade), rest);
        data().ProcessPlayerRevive(ReviveType::Soft);
    }
}

TEST_F(RunsTest, TheTutorialEndsWithItsSecondStage) {
    StartModel();
    // Does nothing if the step has been reached already. The loop ends only because each increment
    // brings the step closer.
    const auto advanceTo = [](TutorialStep step) {
        while (data().tutorialStep() < step)
            data().IncrementTutorialStep();
    };
    EXPECT_FALSE(data().StageUnlocked(1));
    advanceTo(TutorialStep::CompleteStage1);
    // The win itself moves the tutorial from CompleteStage1 to NextStage, with no further
    // increment.
    WinStage(0);
    EXPECT_EQ(data().tutorialStep(), TutorialStep::NextStage);
    EXPECT_EQ(data().animateNewStage(), 1);
    advanceTo(TutorialStep::CompleteStage2);
    WinStage(1);
    EXPECT_TRUE(data().tutorialComplete() && data().StageUnlocked(150));
    EXPECT_THAT(Telemetry(),
                testing::IsSupersetOf({InGameEvent::FirstTimeUserExperienceStepComplete(7, "BuyShield", ""),
                                       InGameEvent::FirstTimeUserExperienceComplete()}));

    // The two wins have to come back from the save in a new engine.
    RestartEngine();
    StartModel();
    EXPECT_EQ(data().lastUnlockedStage(), 2);
}

TEST_F(RunsTest, ArcadeRunsSetRecordsWithOrWithoutLeaderboards) {
    StartPastTutorial();
    const auto play = [](int score, int distance) {
        BeginRun(GameplayType::Arcade);
        run().score = score;
        run().distance = distance;
        run().dots = 40;
        data().ProcessGameFinish(GameplayResult::Lose);
    };
    play(800, 50);
    // Without leaderboards the second run sends nothing: the service keeps 800, while the game's
    // own best score rises to 900.
    GameServicesSettings::Override({});
    play(900, 20);
    RunFrames(2);
    EXPECT_THAT(
        platform.gamesService().records().Stats(*data().orvanePlayerId()),
        testing::UnorderedElementsAre(StatRecord{"arcade_score", 800}, StatRecord{"arcade_distance", 50}));
    // The shorter second run leaves the best distance at 50 but becomes the previous one, 20. The
    // dots of both runs add up, 40 + 40 = 80.
    EXPECT_THAT(
        (std::array{data().bestScore(), data().prevBestScore(), data().bestDistance(), data().prevDistance(),
                    data().playerPrevLevel(), data().playerLevel(), data().arcadeDots()}),
        ElementsAre(900, 800, 50, 20, 1, 2, 80));
    play(0, 0);
    EXPECT_FALSE(data().animateProgress());
}

TEST_F(RunsTest, ARatingIsAskedForAtIntervalsOfNewStages) {
    Tune(R"({"show_rate_us_popup_first_after_level":3,"show_rate_us_popup_levels_cooldown":2})");
    StartPastTutorial();
    for (int stage = 1; stage <= 7; ++stage) {
        // WinStage counts stages from 0 and the question about the rating from 1. The first prompt
        // comes at stage 3, then every second one: 5 and 7.
        WinStage(stage - 1);
        EXPECT_EQ(data().ShowRateUsAfterStage(stage), stage == 3 || stage == 5 || stage == 7) << stage;
    }
    // Stage 3 again. It is no longer new, so it does not prompt a second time.
    WinStage(2);
    EXPECT_FALSE(data().ShowRateUsAfterStage(3));
}

} // namespace
} // namespace quillrun
