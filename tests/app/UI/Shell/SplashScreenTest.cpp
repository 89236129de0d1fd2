#include "app/UI/Shell/Game.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using SplashScreenTest = EngineTest;

TEST_F(SplashScreenTest, TheStudiosLogoFadesInAndOutInTenthsEveryThreeHundredthsOfASecond) {
    StartGame();
    // The logo's opacity each time it changes, with the time it took.
    std::vector<std::pair<float, int>> steps;
    int framesSinceChange = 0;
    const auto logo = [] {
        for (CanvasGroup* group : Scene::FindAll<CanvasGroup>())
            for (const Node* node = &group->node(); node; node = node->parent())
                if (node->name() == "Splash")
                    return group;
        return static_cast<CanvasGroup*>(nullptr);
    };
    float last = -1;
    ASSERT_TRUE(RunUntil([&] {
        ++framesSinceChange;
        if (const CanvasGroup* group = logo(); group && group->alpha() != last) {
            last = group->alpha();
            steps.emplace_back(last, std::exchange(framesSinceChange, 0));
        }
        return GameStateController::InstanceOrNull() &&
               GameStateController::Instance().gameState() == GameState::Logo;
    }));

    std::vector<float> seen;
    for (const auto& [alpha, frames] : steps)
        seen.push_back(std::round(alpha * 100) / 100);
    const std::vector<float> in{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1};
    std::vector<float> expected = in;
    expected.insert(expected.end(), in.rbegin() + 1, in.rend());
    EXPECT_EQ(seen, expected);
    // At 60 frames a second, 0.03 s is two frames.
    // The first step of each fade follows a wait of its own.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (i == 1 || i == in.size())
            continue;
        EXPECT_EQ(steps[i].second, 2) << "step " << i;
    }
}

} // namespace
} // namespace quillrun
