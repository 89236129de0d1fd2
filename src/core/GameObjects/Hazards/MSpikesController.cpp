/*
 * Builds a wall block with a trigger on each of its four sides, and on every reset arms the sides
 * that are open. The triggers place the spikes themselves; this class only decides which of them
 * can be met.
 */
#include "core/GameObjects/Hazards/MSpikesController.h"

#include "core/GameObjects/Hazards/MSpikesTriggerController.h"
#include "core/GameObjects/Lanes.h"
#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

namespace {

// The index ties a side to its trigger in both loops, so the order must match _spikeTriggers.
constexpr std::array<Vec2i, 4> Sides{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};

} // namespace

const Prefab<MSpikesController> MSpikesPrefab("mSpikes", MSpikesController::Template);

MSpikesController& MSpikesController::Template(Node& root) {
    auto& block = root.Add<MSpikesController>();
    block.Build(root, "pop-out", RunMaterials::current().spikes);
    for (std::size_t i = 0; i < Sides.size(); ++i) {
        Node& trigger = AddPart(root, "trigger", Sides[i].ToVec2() * TileSize);
        trigger.setLocalRotation(Lanes::StandingAngle(Sides[i].ToVec2()));
        block._spikeTriggers[i] = MSpikesTriggerController::Template(trigger);
    }
    return block;
}

void MSpikesController::OnReset() {
    WallController::OnReset();
    for (std::size_t i = 0; i < Sides.size(); ++i) {
        // Two separate switches: the node is off beside a wall, while the collider, which a
        // pop-out turns off, is on again for each use. With a wall only on the left, just trigger
        // 1 is off.
        _spikeTriggers[i]->node().SetActive(!neighbours().HasWall(Sides[i].x, Sides[i].y));
        _spikeTriggers[i]->EnableTrigger();
    }
}

} // namespace quillrun
