/*
 * Flips a whole group of levers and walls when one lever is thrown. SwitchState gives the levers
 * of the group one common state and passes it to the walls, and OnUpdate then moves each lever's
 * picture. The group has to be set after Reset, which empties it.
 */
#include "core/GameObjects/Mechanisms/WallSwitcherController.h"

#include "core/GameObjects/Mechanisms/WallSwitchController.h"
#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

const Prefab<WallSwitcherController> WallSwitcherPrefab("wallSwitcher", WallSwitcherController::Template);

WallSwitcherController& WallSwitcherController::Template(Node& root) {
    AddBody(root, Tags::Lever, PhysicsLayer::Default, 0.06f);
    auto& lever = root.Add<WallSwitcherController>();
    lever._spriteRenderer = AddSprite(root, {}, SortingLayer::Mechanism);
    return lever;
}

void WallSwitcherController::SwitchState() {
    // Worked out once, before the loop overwrites this lever's own _on through its entry in the
    // group. With an empty group nothing changes.
    const bool on = !_on;
    for (const Ref<WallSwitcherController>& lever : _group.switcherControllers) {
        lever->_on = on;
        lever->_frames.Rewind();
    }
    for (const Ref<WallSwitchController>& wall : _group.wallsControllers)
        wall->ChangeState(on);
}

void WallSwitcherController::OnReset() {
    _group = {};
    _on = true;
    _frames.Restart(*_spriteRenderer);
}

void WallSwitcherController::OnUpdate() {
    // On rests at frame 0, off at the last frame.
    const bool moving = _on ? _frames.index() > 0 : !_frames.atLast();
    if (moving && _frames.Tick(Time::delta()))
        _frames.Show(*_spriteRenderer, _frames.index() + (_on ? -1 : 1));
}

} // namespace quillrun
