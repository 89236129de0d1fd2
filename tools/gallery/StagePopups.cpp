/*
 * Shows the popups around a stage: its information, results, defeat, new level, energy and
 * challenges. A finished run is faked by filling the shared gameplay data, which ProcessGameFinish
 * then credits and the results popup follows. The tutorial set-ups start from an empty save and
 * step the tutorial forward, and do not call Enter.
 */
#include "helpers/TimeManager/QvTimeManager.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// Credits a win of the active stage, and shows its results.
void Win(GalleryGame& game, int stars, int dots) {
    game.Enter();
    // A reference to the shared run data. ProcessGameFinish is told only that the run was won, so
    // everything else must be written here before that call.
    GameplayData& run = SavesManager::gameplayData();
    run.gameplay = GameplayType::Story;
    // Read before the win is credited, while the active stage is still the one being played.
    run.stageIndex = game.data().activeStoryStage();
    run.stars = stars;
    run.dots = dots;
    run.dotsTarget = 100;
    game.data().ProcessGameFinish(GameplayResult::Win);
    game.shell().ShowStageResults({});
    game.Do("until button Next");
}

void ShowEnergy(GalleryGame& game, int missing) {
    game.Enter();
    // Counts down from the maximum: missing 3 leaves three short of full, and 0 leaves it full.
    game.progress().energyCount = game.data().energyMaxValue() - missing;
    // Starts the energy clock now, so no waiting time has built up when the popup opens.
    game.progress().energyTimestamp = QvTimeManager::UnixUtcNow();
    game.shell().ShowEnergyRefill("gallery");
}

void ShowChallenge(GalleryGame& game, ChallengeType type) {
    game.Enter();
    game.shell().ShowStartChallengePopup("gallery", type);
}

const GalleryArea StagePopups{
    {"stage-info",
     [](GalleryGame& game) {
         game.Enter();
         game.shell().ShowStageInfo("gallery");
     }},
    {"stage-info-played",
     [](GalleryGame& game) {
         Win(game, 2, 57);
         // Win leaves the results popup open. It has to be gone before the stage information is
         // shown, or both would be up at once.
         game.Do("tap Replay", "until no-popup", "wait 1");
         game.shell().ShowStageInfo("gallery");
     }},
    {"stage-info-tutorial",
     [](GalleryGame& game) {
         game.SeedSave("{}");
         game.Open(GameState::Undefined);
         // Stops at the first step not below BuyShield, so a tutorial already that far is left
         // alone.
         while (game.data().tutorialStep() < TutorialStep::BuyShield)
             game.data().IncrementTutorialStep();
         game.shell().ShowStageInfo("gallery");
         game.Do("wait 2");
     }},
    {"stage-results", [](GalleryGame& game) { Win(game, 3, 57); }},
    {"stage-results-one-star", [](GalleryGame& game) { Win(game, 1, 8); }},
    {"stage-results-tutorial",
     [](GalleryGame& game) {
         game.SeedSave("{}");
         game.Open(GameState::Undefined);
         while (game.data().tutorialStep() < TutorialStep::CompleteStage1)
             game.data().IncrementTutorialStep();
         // Filled by hand because Win would call Enter and set a target of 100; this run is stage
         // 0 with 41 dots of 60.
         GameplayData& run = SavesManager::gameplayData();
         run.gameplay = GameplayType::Story;
         run.stageIndex = 0;
         run.stars = 3;
         run.dots = 41;
         run.dotsTarget = 60;
         game.data().ProcessGameFinish(GameplayResult::Win);
         game.shell().ShowStageResults({});
         game.Do("wait 3");
     }},
    {"stage-defeat",
     [](GalleryGame& game) {
         game.Enter();
         game.shell().ShowStageDefeat("gallery", {});
     }},
    {"stage-new-level",
     [](GalleryGame& game) {
         game.Enter();
         game.data().ResetPrevAllScore(500'000);
         game.shell().ShowNewLevel("gallery");
     }},
    {"stage-energy", [](GalleryGame& game) { ShowEnergy(game, 3); }},
    {"stage-energy-full", [](GalleryGame& game) { ShowEnergy(game, 0); }},
    {"stage-challenge-score", [](GalleryGame& game) { ShowChallenge(game, ChallengeType::HighScore); }},
    {"stage-challenge-distance", [](GalleryGame& game) { ShowChallenge(game, ChallengeType::Distance); }},
};

} // namespace
} // namespace quillrun
