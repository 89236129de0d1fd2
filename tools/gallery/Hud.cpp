/*
 * Sets up the pictures of a run and of the popups around it. Play opens a mode and lets it run for
 * a moment, and PlayAsVeteran seeds a richer save first. The entries then act on the live run
 * through TheRun, or tap through the popups. Moments that pass quickly are stopped with Freeze as
 * the last step.
 */
#include "app/Events/EventWord/EventWord.h"
#include "core/Constants/Tags.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Time/Time.h"
#include "tools/gallery/Gallery.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace quillrun {
namespace {

// The instance is dereferenced unchecked, so a run must have been opened first, as Play does.
GameplayController& TheRun() {
    return *GameplayController::Instance();
}

void Play(GalleryGame& game, GameState mode) {
    game.Open(mode);
    game.Do("wait 2.2");
}

/// As a player who has come far enough for every event.
void PlayAsVeteran(GalleryGame& game, GameState mode) {
    constexpr int StagesWon = 60;
    // The save is seeded before Play, whose Open launches the game. The join writes sixty stages
    // of three stars each.
    game.SeedSave(fmt::format(
        R"({{"gameProgress":{{"tutorialComplete":true,"coinsCount":12480,"pwShieldsCount":12,"stages":[{}]}}}})",
        fmt::join(std::vector<std::string>(StagesWon, R"({"stars":3})"), ",")));
    Play(game, mode);
}

auto Mode(GameState mode) {
    return [mode](GalleryGame& game) { PlayAsVeteran(game, mode); };
}

void Fall(GalleryGame& game) {
    // The death needs a node to blame, and an empty new one will do.
    TheRun().ProcessPlayerDeath(Node::Create());
    game.Do("until popup SaveGameController");
}

/// Holds a moment that would pass before the picture is taken.
void Freeze(GalleryGame& game) {
    Time::setScale(0);
    game.shell().LiftEveryTouchBlock();
}

void Pause(GalleryGame& game) {
    Play(game, GameState::Story);
    game.Do("tap Pause", "until popup PauseController");
}

const GalleryArea Hud{
    {"run-story",
     [](GalleryGame& game) {
         Play(game, GameState::Story);
         TheRun().host().ProcessObjectCollected(Tags::Star, 1);
     }},
    {"run-arcade", Mode(GameState::Arcade)},
    {"run-color", Mode(GameState::Color)},
    {"run-snake", Mode(GameState::Snake)},
    {"run-gems", Mode(GameState::Gems)},
    {"run-boss", Mode(GameState::Boss)},
    {"run-lava", Mode(GameState::Lava)},
    {"run-powerups",
     [](GalleryGame& game) {
         PlayAsVeteran(game, GameState::Arcade);
         TheRun().host().IncrementScore(0, 128'450);
         TheRun().host().UpdateDistance(1275);
         game.Do("tap Shield");
         TheRun().ActivatePowerup(PowerupType::ScoreBooster);
         game.Do("wait 0.5");
         Freeze(game);
     }},
    {"run-letters",
     [](GalleryGame& game) {
         PlayAsVeteran(game, GameState::Story);
         // Takes the second of the letters still free; `at` throws if fewer than two are left.
         TheRun().host().ProcessLetterCollected(EventWord::freeLetters().at(1), {0.5f, 0.5f});
     }},
    {"run-tutorial",
     [](GalleryGame& game) {
         // An empty save has no completed tutorial, so the story run starts with it.
         game.SeedSave("{}");
         Play(game, GameState::Story);
     }},
    {"run-pause", Pause},
    {"run-countdown",
     [](GalleryGame& game) {
         Pause(game);
         // Stops 0.2 seconds after the 3 appears, before the countdown moves on.
         game.Do("tap Resume", "until text 3", "wait 0.2");
         Freeze(game);
     }},
    {"run-confirm-exit",
     [](GalleryGame& game) {
         PlayAsVeteran(game, GameState::Boss);
         game.Do("tap Pause", "until popup PauseController", "tap Exit", "until popup ConfirmExitController");
     }},
    {"run-revive",
     [](GalleryGame& game) {
         PlayAsVeteran(game, GameState::Story);
         Fall(game);
     }},
    {"run-revive-tutorial",
     [](GalleryGame& game) {
         game.SeedSave("{}");
         Play(game, GameState::Story);
         Fall(game);
     }},
    {"run-game-over",
     [](GalleryGame& game) {
         Play(game, GameState::Story);
         // The callback does nothing, because the picture is taken before anything follows the
         // popup.
         game.shell().ShowGameOver({}, [] {});
         game.Do("wait 0.6");
         Freeze(game);
     }},
};

} // namespace
} // namespace quillrun
