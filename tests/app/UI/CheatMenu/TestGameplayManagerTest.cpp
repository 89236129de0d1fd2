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
        Preferences::current().SetInt("stageIndex", 9999);
        StartGame({.testScene = true});
        RunFrames(3);
    }

    static ButtonExt& button(std::string_view name) {
        return *Scene::Find<TestGameplayManager>()->node().Find(name)->Get<ButtonExt>();
    }
    static std::string caption(std::string_view name) { return button(name).label()->text(); }

    void Press(std::string_view name) {
        ASSERT_TRUE(button(name).node().active()) << name;
        platform.input().Tap(button(name).node().Get<Button>()->FindTouchPoint().value());
        RunSeconds(0.3f);
    }
};

TEST_F(TestGameplayManagerTest, ChoicesWrapAndOneBeyondItsListReadsAsTheFirst) {
    EXPECT_EQ(caption("Story"), "Stage 1");
    Press("StoryPrevious");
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

} // namespace

} // namespace quillrun
