/*
 * Wakes its light ball when it is removed with an effect, and passes on its own place as the first
 * point of the chase. A removal without one leaves the ball asleep.
 */
#include "core/GameObjects/Mechanisms/LightBallTriggerController.h"

#include "core/GameObjects/Mechanisms/LightBallController.h"
#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

const Prefab<LightBallTriggerController> LightBallTriggerPrefab("lightBallTrigger",
                                                                LightBallTriggerController::Template);

LightBallTriggerController& LightBallTriggerController::Template(Node& root) {
    AddBody(root, Tags::LightBallTrigger, PhysicsLayer::Default, 0.06f);
    AddSprite(root, "run/mechanisms/light-ball-trigger", SortingLayer::Mechanism,
              RunMaterials::current().enemies);
    return root.Add<LightBallTriggerController>();
}

void LightBallTriggerController::OnRemove(bool addEffect) {
    // Emptied in either case, so that a reused trigger starts without a ball. The test below also
    // fails if the ball has left play.
    const InPlay<LightBallController> ball = std::exchange(_lightBall, {});
    if (addEffect && ball)
        ball->ActivateWithFirstCheckPoint(node().position());
}

} // namespace quillrun
