/*
 * Plays a run of each game mode listed in a table and checks that it got far enough. A row holds
 * the mode, its goal in words for the failure text, and a check on the live run or its data. Each
 * row gets its own Driver, which seeds a well-advanced save, waits for the start button, switches
 * straight to the mode and plays. The result is read from the game's singletons, so that has to
 * happen before the driver quits.
 */
#include "tools/drive/Play.h"

#include "app/Saves/SavesManager.h"
#include "app/UI/Shell/Game.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Gameplay/GameplayController.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quillrun {
namespace {

/// Far enough on for every event mode.
const std::string Veteran =
    fmt::format(R"(seed-save {{"gameProgress":{{"tutorialComplete":true,"stages":[{}]}}}})",
                fmt::join(std::vector<std::string>(60, R"({"stars":3})"), ","));

struct Outcome {
    GameState mode;
    const char* wanted;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    bool (*reached)(const GameplayController& run, const GameplayData& data);
};

constexpr Outcome Outcomes[] = {
    {GameState::Story, "the exit",
     [](const GameplayController& run, const GameplayData&) { return run.stageCompleted(); }},
    {GameState::Lava, "the exit",
     [](const GameplayController& run, const GameplayData&) { return run.stageCompleted(); }},
    {GameState::Gems, "every good gem",
     [](const GameplayController& run, const GameplayData&) { return run.stageCompleted(); }},
    {GameState::Arcade, "30 m",
     [](const GameplayController&, const GameplayData& data) { return data.distance >= 30; }},
    {GameState::Color, "10 colour tiles or all of them",
     [](const GameplayController& run, const GameplayData& data) {
         // A layout with fewer than 10 tiles is finished before the count gets there, so
         // completion passes too.
         return run.stageCompleted() || data.colorTiles >= 10;
     }},
    {GameState::Boss, "10 dots",
     [](const GameplayController&, const GameplayData& data) { return data.dots >= 10; }},
    {GameState::Snake, "20 s alive",
     [](const GameplayController& run, const GameplayData&) { return run.playerAlive(); }},
};

TEST(PlayTest, ThePlayerGetsSomewhereInEveryMode) {
    for (const auto& [mode, wanted, reached] : Outcomes) {
        Driver driver({.start = [] { StartGame(); }});
        RunCommand(driver, Veteran);
        RunCommand(driver, "until button TapToPlay");
        GameStateController::Instance().ChangeGameState(mode, ChangeScreenAnimation::None);
        // The snake row's "20 s alive" repeats this number, so the two must change together.
        PlayRun(driver, 20);
        EXPECT_TRUE(reached(*GameplayController::Instance(), SavesManager::gameplayData()))
            << ToString(mode) << " fell short of " << wanted;
        driver.Quit();
    }
}

} // namespace
} // namespace quillrun
