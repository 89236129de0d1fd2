/*
 * Makes a wall solid or passable at the moment of a switch, while its picture catches up frame by
 * frame. The collider's enabled flag holds the state: ChangeState and OnReset set it, restingFrame
 * derives the end of the animation from it, and OnUpdate steps the picture toward that end.
 */
#include "core/GameObjects/Mechanisms/WallSwitchController.h"

#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

const Prefab<WallSwitchController> WallSwitchOnPrefab("wallSwitchOn",
                                                      [](Node& root) -> WallSwitchController& {
                                                          return WallSwitchController::Template(root, true);
                                                      });
const Prefab<WallSwitchController> WallSwitchOffPrefab("wallSwitchOff",
                                                       [](Node& root) -> WallSwitchController& {
                                                           return WallSwitchController::Template(root, false);
                                                       });

WallSwitchController& WallSwitchController::Template(Node& root, bool initiallyActivated) {
    auto& wall = root.Add<WallSwitchController>();
    wall._initiallyActivated = initiallyActivated;
    wall._boxCollider = AddBody(root, Tags::SwitchWall, PhysicsLayer::Walls, TileSize);
    wall._spriteRenderer = AddSprite(root, {}, SortingLayer::Mechanism);
    return wall;
}

void WallSwitchController::ChangeState(bool switchOn) {
    // For a wall that began absent, levers off gives false == false, so it appears.
    const bool present = switchOn == _initiallyActivated;
    _boxCollider->setEnabled(present);
    // A vanished wall rests one past its last frame, with the renderer off. The clamp, say from 5
    // to 4 with 5 frames, makes the picture visible as soon as the wall is solid.
    if (present)
        ShowFrame(std::min(_frames.index(), _frames.count() - 1));
    _frames.Rewind();
}

void WallSwitchController::OnReset() {
    // The collider must be set first, since restingFrame() reads it.
    _boxCollider->setEnabled(_initiallyActivated);
    ShowFrame(restingFrame());
}

void WallSwitchController::OnUpdate() {
    const int index = _frames.index();
    if (index != restingFrame() && _frames.Tick(Time::delta()))
        ShowFrame(index < restingFrame() ? index + 1 : index - 1);
}

int WallSwitchController::restingFrame() const {
    return _boxCollider->enabled() ? 0 : _frames.count();
}

void WallSwitchController::ShowFrame(int index) {
    _frames.Show(*_spriteRenderer, index);
    _spriteRenderer->setEnabled(index < _frames.count());
}

} // namespace quillrun
