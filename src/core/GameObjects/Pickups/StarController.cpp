/*
 * Plays the star's glint frame by frame, with a three-second rest between rounds and before the
 * first one.
 */
#include "core/GameObjects/Pickups/StarController.h"

#include "core/Constants/Tags.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

constexpr float RestSeconds = 3;

} // namespace

const Prefab<StarController> StarPrefab = DotController::Define<StarController>(
    "star", {.tag = Tags::Star, .destroyEffect = &Effects::StarPick, .magnetic = false});

void StarController::OnReset() {
    _glint.Restart(spriteRenderer());
    _restLeft = RestSeconds;
}

void StarController::OnUpdate() {
    if (_restLeft > 0) {
        _restLeft -= Time::delta();
    } else if (_glint.Tick(Time::delta())) {
        // Asked before ShowNext() changes the picture. Any frame but the last leaves 0, so the
        // glint goes on at the next update.
        _restLeft = _glint.atLast() ? RestSeconds : 0;
        _glint.ShowNext(spriteRenderer());
    }
}

} // namespace quillrun
