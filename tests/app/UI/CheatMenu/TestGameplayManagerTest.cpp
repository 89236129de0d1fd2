/*
 * Drives the test scene's menu of choices and the run that it starts, through taps and keys given
 * to the test platform. The constructor stores a stage index, starts the game in the test scene
 * and lets three frames pass, so each test begins with the menu on screen. The tests then look up
 * buttons by node name and read the result from captions, preferences or the running
 * GameplayController.
 */
#include "app/UI/CheatMenu/TestGameplayManager.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Shell/Game.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace quillrun {

namespace {

class TestGameplayManagerTest : public EngineTest {
protected:
    TestGameplayManagerTest() {
        // Stored before the game starts, so that the menu opens with an index beyond its list.
        Preferences::current().SetInt("stageIndex", 9999);
        StartGame({.testScene = true});
        RunFrames(3);
    }

    static ButtonExt& button(std::string_view name) {
        return *Scene::Find<TestGameplayManager>()->node().Find(name)->Get<ButtonExt>();
    }
    static std::string caption(std::string_view name) { return button(name).label()->text(); }

    // Taps a point on the button rather than raising its click, so the input path is covered too.
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void Press(std::string_view name) {
        ASSERT_TRUE(button(name).node().active()) << name;
        platform.input().Tap(button(name).node().Get<Button>()->FindTouchPoint().value());
        RunSeconds(0.3f);
    }
};

TEST_F(TestGameplayManagerTest, ChoicesWrapAndOneBeyondItsListReadsAsTheFirst) {
    EXPECT_EQ(caption("Story"), "Stage 1");
    Press("StoryPrevious");
    // Going back from the first stage wraps to the last index, one less than the count.
    EXPECT_EQ(Preferences::current().GetInt("stageIndex"), StagesLoader::Instance().stagesCount() - 1);
    Press("StoryNext");
    EXPECT_EQ(caption("Story"), "Stage 1");

    Press("BossNext");
    EXPECT_EQ(caption("Boss"), "Boss 2");
    Press("BossNext");
    EXPECT_EQ(caption("Boss"), "Boss 1");
    Press("Hard");
    EXPECT_EQ(caption("Hard"), "H");
}

TEST_F(TestGameplayManagerTest, ARunIsPlayedByKeysRevivedAndClosed) {
    Press("Story");
    // Kept past Close, where the reference turns false once the run is gone.
    const Ref run = GameplayController::Instance();
    EXPECT_FALSE(button("Arcade").node().active());
    platform.input().Tap(Key::M);
    platform.input().Tap(Key::D);
    RunSeconds(1);
    EXPECT_TRUE(run->IsPowerupActive(PowerupType::Magnet));
    EXPECT_GT(run->playerController().position().x, 0);

    run->playerController().DamageByObject(run->node(), PositionAlign::Player);
    RunSeconds(1.2f);
    Press("Revive");
    EXPECT_TRUE(run->playerAlive());
    Press("Close");
    EXPECT_FALSE(run);
    EXPECT_TRUE(button("Arcade").node().active());
}

TEST_F(TestGameplayManagerTest, AKeyDashesTheHeroFromTheNextFrameOnInEvenSteps) {
    Press("Story");
    const PlayerController& hero = GameplayController::Instance()->playerController();
    std::vector<float> steps;
    float x = hero.position().x;
    platform.input().Tap(Key::D);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // exchange hands back the old position and stores the new one: moving from 0.1 to 0.2
        // records 0.1 and leaves x at 0.2.
        steps.push_back(hero.position().x - std::exchange(x, hero.position().x));
    }
    // The key is read in the frame's update, after that frame's physics steps.
    EXPECT_EQ(steps[0], 0);
    // The search skips steps[0], which is zero before the dash begins. A stop found at index 3
    // means that frames 1 and 2 moved.
    const auto stopped = std::find(steps.begin() + 1, steps.end(), 0.0f);
    ASSERT_GE(stopped - steps.begin(), 3) << "the dash lasts two frames or more";
    EXPECT_GT(steps[1], 0) << "it shows in the next frame";
    // Every frame of the dash but the last, which ends on the stop, covers the same distance.
    for (auto step = steps.begin() + 1; step + 1 < stopped; ++step)
        EXPECT_NEAR(*step, 0.1f, 1e-5f) << "frame " << step - steps.begin();
    EXPECT_TRUE(std::all_of(stopped, steps.end(), [](float step) { return step == 0; }));
    // remainder measures to the nearest multiple, so a hair short of a tile gives almost 0, where
    // fmod would give almost a whole tile.
    EXPECT_NEAR(std::remainder(hero.position().x, TileSize), 0, 1e-5f) << "it stops on a tile";
}

} // namespace

} // namespace quillrun
