/*
 * Pins down the order in which nodes and components are created, enabled, started, stepped and
 * destroyed, and what survives scene changes and engine restarts. Probes write into one journal,
 * which a test empties with Take before the part it cares about, so that each comparison covers
 * only what happened since. The last two tests leave callbacks aside and check positions,
 * rotations and rectangles under a changing parent.
 */
#include "engine/Scene/Scene.h"

#include "engine/Scene/Instantiate.h"
#include "tests/engine/Scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public EngineTest {
protected:
    // Shutting down the engine makes the remaining probes write once more, so it has to happen
    // here, while the journal still exists.
    ~SceneTest() override { engine.reset(); }

    Probe& AddProbe(Node& node) { return node.Add<Probe>(_journal); }
    Probe& AddProbe(const std::string& name) { return AddProbe(Node::Create(name)); }
    Journal Take() { return std::exchange(_journal, {}); }

private:
    Journal _journal;
};

TEST_F(SceneTest, ATemplateIsCreatedOnceWiredAndStartsOnTheNextFrame) {
    Instantiate([this](Node& root) {
        root.setName("a");
        AddProbe(root);
        Node& hidden = root.AddChild("b");
        AddProbe(hidden);
        hidden.SetActive(false);
        // No callback may run while the template is still being put together, or a component could
        // see a half-wired tree.
        EXPECT_THAT(Take(), IsEmpty());
    });
    // The hidden node is created with the rest but not enabled, and it neither starts nor steps in
    // the frame below.
    EXPECT_THAT(Take(), ElementsAre("a created", "b created", "a enabled"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a started", "a step", "a step", "a frame"));
}

TEST_F(SceneTest, ReparentingAloneWakesAPooledNodeAndCallbacksFollowActivationOrder) {
    Node& pool = Node::Create();
    pool.SetActive(false);
    Node& pooled = AddProbe(pool.AddChild("pooled")).node();
    AddProbe("first");
    Take();
    pooled.SetParent(nullptr);
    // The node was active in itself all along and only its pool held it back, so this call must
    // not enable it a second time.
    pooled.SetActive(true);
    // A frame of no length runs no steps. "first" comes first although "pooled" was created
    // earlier, since it was enabled earlier.
    engine->RunFrame(0);
    EXPECT_THAT(Take(), ElementsAre("pooled enabled", "first started", "pooled started", "first frame",
                                    "pooled frame"));
}

TEST_F(SceneTest, ANodeMayDestroyItselfAndItsNeighbourInAnyCallback) {
    for (const char* callback : {"started", "step", "frame", "disabled", "destroyed"}) {
        SCOPED_TRACE(callback);
        const Ref<Probe> probe = AddProbe("self");
        const Ref<Probe> neighbour = AddProbe("neighbour");
        probe->plans[callback] = [&self = probe->node(), &other = neighbour->node()] {
            self.DestroyNow();
            other.DestroyNow();
            // Works on nodes that are already being destroyed: the new child must not outlive
            // them, which the child count of the root checks at the end.
            self.AddChild().SetParent(other);
        };
        RunFrames();
        // The "disabled" and "destroyed" plans do not fire by themselves, so in those rounds the
        // destruction has to be started from here.
        if (probe)
            probe->node().Destroy();
        RunFrames(2);
        EXPECT_FALSE(probe);
        EXPECT_FALSE(neighbour);
        const Journal journal = Take();
        EXPECT_EQ(std::ranges::count(journal, "self destroyed"), 1);
        EXPECT_EQ(std::ranges::count(journal, "neighbour disabled"), 1);
        EXPECT_EQ(Scene::current().root().childCount(), 0);
    }
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndSparesARescuedChild) {
    Probe& parent = AddProbe("parent");
    const Ref<Node> doomed = parent.node().AddChild();
    const Ref<Node> rescued = parent.node().AddChild();
    // The parent hears of its end while its children still exist, which is the last chance to move
    // one out. The rescued child goes to the top level and stays active; the other falls with the
    // parent.
    parent.plans["destroyed"] = [&] {
        EXPECT_TRUE(doomed);
        rescued->SetParent(nullptr);
    };
    parent.node().Destroy();
    parent.node().Destroy();
    EXPECT_TRUE(doomed);
    RunFrames();
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(rescued && rescued->active());
}

TEST_F(SceneTest, AnExpiredRefEndsOneCallbackAndTheFrameGoesOn) {
    const Ref<Node> gone = Node::Create();
    gone->DestroyNow();
    // Using the expired reference breaks off this callback with an error that the engine logs; the
    // next probe still gets its frame.
    AddProbe("careless").plans["frame"] = [&] { gone->SetActive(false); };
    AddProbe("next");
    RunFrames();
    EXPECT_TRUE(log.TakeError("expired reference: Node"));
    EXPECT_EQ(Take().back(), "next frame");
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyTheMarkedNodes) {
    const Ref<Node> passing = Node::Create();
    const Ref<Node> kept = Node::Create();
    kept->KeepAcrossScenes();
    std::pair<int, int> change;
    Scene::current().changed.Subscribe(*kept, [&](int from, int to) { change = {from, to}; });
    Scene::current().Register(1, [] { Node::Create().setTag("new"); });
    Scene::current().Load(1);
    RunFrames();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
    // Before the load no numbered scene was current, which the signal reports as -1.
    EXPECT_EQ(change, std::pair(-1, 1));
    EXPECT_EQ(Scene::FindAllWithTag("new").size(), 1u);
}

TEST_F(SceneTest, QuittingDisablesAllBeforeDestroyingAnyAndTheNextEngineStartsClean) {
    // Both are static and so outlive the engine; their contents belong to one engine and must be
    // gone in the next.
    static const EngineLocal<int> counter;
    static const ClassSignal<> changed;
    const Ref<Probe> old = AddProbe("a");
    AddProbe("b");
    // Still alive after the restart, so the signal cannot have lost its subscriber through the
    // owner's death.
    const Object outsider;
    changed.Subscribe(outsider, [] {});
    *counter = 5;
    Take();

    RestartEngine();
    // Every probe is told of the quit and disabled before the first is destroyed, so a callback
    // can still reach the others. Destruction runs in reverse order of creation.
    EXPECT_THAT(Take(),
                ElementsAre("a quits", "b quits", "a disabled", "b disabled", "b destroyed", "a destroyed"));
    AddProbe("reuses the slots");
    // New nodes may take over the old one's storage, yet the old reference must not resolve to
    // them.
    EXPECT_FALSE(old);
    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(changed.hasSubscribers());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementUnderAMirroredTurnedParent) {
    Node& carrier = Node::Create();
    carrier.setLocalPosition({1, 1});
    carrier.setLocalRotation(450);
    carrier.setLocalScale({-2, 2});
    Node& rider = Node::Create();
    rider.setPosition({3, 5});
    rider.setRotation(-90);

    // The offset (2, 4) turned back by 90 degrees is (4, -2), and divided by the scale (-2, 2) it
    // gives a local position of (-2, -1).
    rider.SetParent(carrier);
    EXPECT_EQ(rider.position(), (Vec2{3, 5}));
    EXPECT_EQ(rider.rotation(), 270);
    EXPECT_EQ(rider.scale(), (Vec2{1, 1}));
    carrier.setLocalRotation(540);
    // At 540 degrees, a half turn, the scaled offset (4, -2) becomes (-4, 2); with the carrier at
    // (1, 1) that is (-3, 3).
    EXPECT_EQ(rider.position(), (Vec2{-3, 3}));
    EXPECT_EQ(rider.rotation(), 0);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsWhenTheParentIsResized) {
    Node& panel = Node::Create();
    Node& fill = panel.AddChild();
    fill.Stretch(4);
    Node& badge = fill.AddChild();
    badge.SetAnchor({1, 1});
    badge.setPivot({1, 1});
    badge.setSize({10, 6});
    badge.setAnchoredPosition({-1, -2});
    // The panel has no size yet, so the inset of 4 puts the fill's upper right corner at (-4, -4),
    // and the badge's offset of (-1, -2) leads to (-5, -6).
    EXPECT_EQ(badge.position(), (Vec2{-5, -6}));

    panel.setSize({100, 60});
    EXPECT_EQ(fill.worldRect(), (Rect{-46, -26, 92, 52}));
    // The fill's corner is now (46, 26), the badge's pivot (45, 24), and its own 10 by 6 reach
    // down and left from there to (35, 18).
    EXPECT_EQ(badge.worldRect(), (Rect{35, 18, 10, 6}));
}

} // namespace
} // namespace quillrun
