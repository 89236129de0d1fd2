/*
 * Adds to the common boss shot a picture that changes on release and a random spin while it falls.
 */
#include "core/GameObjects/Bosses/BossShotBarrel.h"

#include "core/GameObjects/Bosses/RandomSpin.h"
#include "engine/Render/SpriteRenderer.h"

namespace quillrun {

namespace {

constexpr std::string_view Picture = "bosses/ape/shot";
enum Frame { Waiting, Falling };

} // namespace

const Prefab<BossShotController>
    BossShotBarrelPrefab("bossShotBarrel", [](Node& root) -> BossShotController& {
        return root.Add<BossShotBarrel>().Build(root, Picture);
    });

void BossShotBarrel::OnReset() {
    BossShotController::OnReset();
    renderer().setSprite(Sprite::Frames(Picture).at(Waiting));
    // The end is left out, so the speed is 50 to 59 either way.
    _rotationSpeed = RandomSpin(50, 60);
}

void BossShotBarrel::Activate() {
    BossShotController::Activate();
    renderer().setSprite(Sprite::Frames(Picture).at(Falling));
}

void BossShotBarrel::OnUpdate() {
    BossShotController::OnUpdate();
    // The flag is read after the base update, which may just have removed the shot.
    if (activated())
        node().setLocalRotation(node().localRotation() - _rotationSpeed * Time::delta());
}

} // namespace quillrun
