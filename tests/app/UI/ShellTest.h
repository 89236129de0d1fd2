#pragma once

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Rewards/RouletteController.h"
#include "app/UI/Shell/Game.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace quillrun {

/// A test of the whole game, launched with a gamepad and run to the first frame of the intro.
class ShellTest : public EngineTest {
protected:
    /// Monday 2026-01-12, 12:00 UTC, when the live events are under way.
    static constexpr double LaunchTime = 1'768'219'200;

    explicit ShellTest(double launchTime = LaunchTime) : EngineTest({.utcNow = launchTime}) {
        platform.input().setJoystickNames({"Pad"});
    }

    void SetUp() override {
        StartGame();
        ASSERT_TRUE(RunUntil(
            [] { return GameStateController::InstanceOrNull() && shell().gameState() == GameState::Logo; }));
    }

    static GameStateController& shell() { return GameStateController::Instance(); }
    static DataManager& data() { return DataManager::Instance(); }
    static std::string focused() {
        return shell().activeButton() ? shell().activeButton()->node().name() : "";
    }

    /// Runs until the popup that was just opened or closed, or the change of screen, has played out.
    void Settle() {
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled() && !shell().inTransition(); }, 3));
        RunFrames();
    }

    void WaitForIntro() {
        ASSERT_TRUE(RunUntil([] { return focused() == "TapToPlay"; }));
    }

    /// A real touch on the first button of that name that can be pressed.
    void Tap(std::string_view name) {
        for (const Button* button : Scene::FindAll<Button>()) {
            if (const auto point = button->node().name() == name ? button->FindTouchPoint() : std::nullopt) {
                platform.input().Tap(*point);
                return RunFrames(2);
            }
        }
        ADD_FAILURE() << name << " cannot be pressed";
    }

    /// Plays through the chest wheel that a reward has opened, as a player with a gamepad would, until it is
    /// gone.
    void CollectChest() {
        const auto wheel = [] {
            Node* popup = shell().topPopup();
            return popup ? popup->Get<RouletteController>() : nullptr;
        };
        ASSERT_TRUE(RunUntil([&] { return wheel() != nullptr; }));
        ASSERT_TRUE(RunUntil([] { return focused() == "Claim"; }, 15));
        Press(PadButton::A);
        // Without a chest left the wheel closes by itself; with one, it waits on it until the back button.
        if (!RunUntil([&] { return wheel() == nullptr; }, 3))
            Press(Key::Escape);
        ASSERT_TRUE(RunUntil([&] { return wheel() == nullptr; }));
    }

    template <class KeyOrButton>
    void Press(KeyOrButton key) {
        platform.input().Tap(key);
        RunFrames(2);
    }
};

} // namespace quillrun
