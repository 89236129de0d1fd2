/*
 * Checks ray and point queries and the contact callbacks of small boxes. AddBox places a named box
 * whose Feeler writes each enter and exit into a shared journal, and Step runs the engine on, then
 * returns and empties that journal. Queries are made right after a change with no frame between,
 * whereas contacts are read after a Step.
 */
#include "engine/Physics/Physics.h"

#include "engine/Physics/BoxCollider.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

constexpr int WallLayer = 9;
constexpr LayerMask Walls = Layers(WallLayer);

struct Feeler : Component {
    explicit Feeler(std::string& journal) : notes(journal) {}
    void WhenContactEnters(Node& other) override {
        notes += node().name() + "+" + other.name() + " ";
        if (onEnter)
            onEnter();
    }
    void WhenContactExits(Node& other) override { notes += node().name() + "-" + other.name() + " "; }

    std::string& notes;
    Action onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    Node& AddBox(const std::string& name, Vec2 at, LayerMask senses = 0) {
        Node& node = Node::Create(name);
        // A box that senses goes on layer 0, so queries for Walls find only the boxes that do not.
        node.setLayer(senses ? 0 : WallLayer);
        node.setPosition(at);
        node.Add<BoxCollider>(Vec2{0.12f, 0.12f}, Vec2{}, senses);
        node.Add<Feeler>(_notes);
        return node;
    }
    std::string Step() {
        RunFrames();
        return std::exchange(_notes, {});
    }

private:
    std::string _notes;
};

TEST_F(PhysicsTest, RaysHitEdgesSeamsAndTheBoxTheyStartIn) {
    const Vec2 far{-25.68f, 51.12f};
    AddBox("lower", far);
    AddBox("upper", far + Vec2{0, 0.12f});
    // Each box reaches 0.06 from its centre, so a ray from -0.5 meets the lower one after 0.44. In
    // the last case the direction is 5 long, yet the distance stays in world units: 30 - 0.18 =
    // 29.82.
    const struct {
        Vec2 from, direction;
        float length;
        const char* hit;
        float distance;
    } cases[] = {
        {{-0.5f, 0}, {1, 0}, 1, "lower", 0.44f},  {{-0.5f, 0}, {1, 0}, 0.44f, "lower", 0.44f},
        {{-0.5f, 0}, {1, 0}, 0.43f, nullptr, 0},  {{-0.5f, 0.06f}, {1, 0}, 1, "lower", 0.44f},
        {{-0.5f, 0.181f}, {1, 0}, 1, nullptr, 0}, {{0.01f, 0.12f}, {1, 0}, 1, "upper", 0},
        {{0.06f, 0}, {1, 0}, 1, "lower", 0},      {{0, 30}, {0, -5}, INFINITY, "upper", 29.82f},
    };
    for (const auto& ray : cases) {
        SCOPED_TRACE(&ray - cases);
        const std::optional<RayHit> hit = Physics::Raycast(far + ray.from, ray.direction, ray.length, Walls);
        ASSERT_EQ(hit.has_value(), ray.hit != nullptr);
        if (hit) {
            EXPECT_EQ(hit->node->name(), ray.hit);
            EXPECT_NEAR(hit->distance, ray.distance, 5e-5);
        }
    }
    EXPECT_FALSE(Physics::Raycast(far, {1, 0}, 1, Layers(8)));
    const std::vector<RayHit> all = Physics::RaycastAll(far + Vec2{0, 1}, {0, -1}, 2, Walls);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].node->name(), "upper");
}

TEST_F(PhysicsTest, TheNextQuerySeesEveryChangeOfPlacement) {
    Node& carrier = Node::Create();
    Node& box = AddBox("box", {1, 0});
    box.SetParent(carrier);
    EXPECT_EQ(Physics::OverlapPoint({1.055f, 0.055f}, Walls), &box);
    EXPECT_EQ(Physics::OverlapPoint({1, 0}, Walls, box.Get<BoxCollider>()), nullptr);

    carrier.setLocalRotation(90);
    // The carrier's turn brings the box to {0, 1}. Turned by 45 as well, its corners reach about
    // 0.085 along the axes, so an offset of 0.08 is inside while the former corner at 0.055, 0.055
    // is not.
    box.setLocalRotation(45);
    EXPECT_EQ(Physics::OverlapPoint({1, 0}, Walls), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({0.055f, 1.055f}, Walls), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({0.08f, 1}, Walls), &box);

    box.setLocalScale({0, 1});
    EXPECT_EQ(Physics::OverlapPoint({0, 1}, Walls), nullptr);
    box.setScale(1);
    carrier.SetActive(false);
    EXPECT_EQ(Physics::OverlapPoint({0, 1}, Walls), nullptr);
    box.SetParent(nullptr);
    EXPECT_EQ(Physics::OverlapPoint({0, 1}, Walls), &box);
}

TEST_F(PhysicsTest, AContactNeedsASensorAndStrictOverlapAndIsToldToBothOnce) {
    // Hero and trap share an edge at 0.06 without overlapping, and the passive box overlaps the
    // trap, but neither of those two senses.
    Node& hero = AddBox("hero", {0.12f, 0}, AllLayers);
    Node& trap = AddBox("trap", {0, 0});
    AddBox("passive", {-0.05f, 0});
    EXPECT_EQ(Step(), "");
    hero.setPosition({0.1f, 0});
    EXPECT_EQ(Step(), "hero+trap trap+hero ");
    hero.SetParent(Node::Create());
    EXPECT_EQ(Step(), "");

    // Switching a side off drops the contact without an exit, so switching it on again reports a
    // new enter.
    trap.SetActive(false);
    EXPECT_EQ(Step(), "");
    trap.SetActive(true);
    EXPECT_EQ(Step(), "hero+trap trap+hero ");
    hero.setPosition({1, 0});
    EXPECT_EQ(Step(), "hero-trap trap-hero ");
}

TEST_F(PhysicsTest, RemovingASideCancelsItsPendingCallbacks) {
    Node& hero = AddBox("hero", {}, AllLayers);
    Node& first = AddBox("first", {});
    Node& second = AddBox("second", {});
    // This runs inside hero's first callback, before first hears of the contact and before
    // anything is told about second.
    hero.Get<Feeler>()->onEnter = [&] {
        first.SetActive(false);
        second.DestroyNow();
    };
    EXPECT_EQ(Step(), "hero+first ");
    EXPECT_EQ(Step(), "");
}

} // namespace
} // namespace quillrun
