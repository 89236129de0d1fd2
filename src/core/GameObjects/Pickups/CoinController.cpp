/*
 * Shows a coin as single or double, on the frame that the run's shared coin index gives, so that
 * coins turn in step.
 */
#include "core/GameObjects/Pickups/CoinController.h"

#include "core/Constants/Tags.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Render/SpriteRenderer.h"

namespace quillrun {

const Prefab<CoinController> CoinPrefab =
    DotController::Define<CoinController>("coin", {Tags::Coin, "run/pickups/coin"});

void CoinController::OnReset() {
    DotController::OnReset();
    // The base reset shows the single picture, so this corrects it at once if CoinAddict is
    // already active.
    OnUpdate();
}

void CoinController::OnUpdate() {
    const FlipBook& look = gc().IsPowerupActive(PowerupType::CoinAddict) ? _spritesDouble : frames();
    spriteRenderer().setSprite(look.At(gc().coinSpriteIndex()));
}

} // namespace quillrun
