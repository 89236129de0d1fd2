/*
 * Holds its whole state in one timer: the wall is solid while the timer is above zero.
 * ActivateWall starts it, OnUpdate runs it down, and the look follows from it. The body stays on
 * its layer throughout, so code that looks for obstacles has to ask activated().
 */
#include "core/GameObjects/Mechanisms/TimerWallController.h"

#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float ActiveTime = 2;
/// Less than a frame, so that the wall fades as soon as the hero is off it.
constexpr float Reprieve = 0.01f;

} // namespace

const Prefab<TimerWallController> TimerWallPrefab("timerWall", TimerWallController::Template);

TimerWallController& TimerWallController::Template(Node& root) {
    AddBody(root, Tags::TimerWall, PhysicsLayer::TimerWalls, TileSize);
    auto& wall = root.Add<TimerWallController>();
    wall._spriteRenderer = AddSprite(root, {}, SortingLayer::Mechanism);
    return wall;
}

void TimerWallController::ActivateWall() {
    // A second call neither lengthens the solid time nor repeats the sound.
    if (activated())
        return;
    _activeTimer = ActiveTime;
    gc().PlayAudioClip("run/timer_wall_open");
    UpdateLook();
}

void TimerWallController::OnReset() {
    _activeTimer = 0;
    UpdateLook();
}

void TimerWallController::OnUpdate() {
    if (activated() && (_activeTimer -= Time::delta()) <= 0) {
        // While the hero is on the wall, the timer is lifted above zero again in the same update:
        // 0.01 less a frame of 0.016 is -0.006, and back to 0.01. The closing sound waits until he
        // is gone.
        if (playerController().onTimerWall() == this)
            _activeTimer = Reprieve;
        else
            gc().PlayAudioClip("run/timer_wall_close");
    }
    // Needed in each frame, as the passable picture follows the run's shared frame index.
    UpdateLook();
}

void TimerWallController::UpdateLook() {
    _spriteRenderer->setSprite(activated() ? _solidSprite : _passableFrames.At(gc().wallSpriteIndex()));
    _spriteRenderer->setMaterial(activated() ? RunMaterials::current().activated : Material());
}

} // namespace quillrun
