#include "core/GameObjects/Snakes/SnakeHeadController.h"
#include "core/GameObjects/Snakes/SnakeTailController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

/// A chaser takes a step in four frames of 1/24 s.
constexpr float StepSeconds = 4.0f / 24;

class SnakeLifeTest : public EngineTest {
protected:
    /// Lets a chaser with that body out of the left wall of a corridor, towards its right end.
    SnakeHeadController& Release(int bodyLength) {
        SnakeHeadController& head = SnakeHeadPrefab.Place(harness.run().node());
        head.Reset(bodyLength, Cell(1));
        head.AddNewCheckpoint(Cell(14));
        return head;
    }

    /// Seconds from the laying of the snake's first segment to its removal; `whileVanishing` runs once in
    /// the middle of the segment's last step.
    float FirstSegmentsLife(SnakeHeadController& head, int bodyLength,
                            std::function<void()> whileVanishing = {}) {
        while (head.tails().empty())
            harness.RunFrames();
        const Ref<SnakeTailController> first = head.tails().front();
        const float laid = harness.time();
        const float vanishing = laid + (static_cast<float>(bodyLength) + 1.5f) * StepSeconds;
        while (!first->removed() && harness.time() < laid + 20) {
            harness.RunFrames();
            if (whileVanishing && harness.time() >= vanishing)
                std::exchange(whileVanishing, {})();
        }
        return harness.time() - laid;
    }

    static Vec2 Cell(int column) { return Vec2{static_cast<float>(column), 1} * TileSize; }

    RunHarness harness{GameplayType::Story, "################\n#--------------#\n################"};
};

TEST_F(SnakeLifeTest, EachSegmentLivesItsBodyLengthAndTwoSteps) {
    for (const int bodyLength : {1, 4, 40}) {
        SCOPED_TRACE(bodyLength);
        SnakeHeadController& head = Release(bodyLength);
        EXPECT_NEAR(FirstSegmentsLife(head, bodyLength), static_cast<float>(bodyLength + 2) * StepSeconds,
                    0.02f);
        head.RemoveWithEffect(false);
    }
}

TEST_F(SnakeLifeTest, AMealWhileTheLastSegmentVanishesHoldsItForAStep) {
    SnakeHeadController& head = Release(1);
    const float life = FirstSegmentsLife(head, 1, [&] {
        for (const auto& tail : head.tails())
            tail->Delay();
    });
    EXPECT_NEAR(life, 4 * StepSeconds, 0.02f);
}

} // namespace

} // namespace quillrun
