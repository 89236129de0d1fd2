/*
 * Moves the carrier's direct children tagged as player or checkpoint to the run's node; other
 * children stay with the carrier.
 */
#include "core/GameObjects/Mechanisms/Passengers.h"

#include "core/Constants/Tags.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

void SetDownPassengers(Node& carrier, GameplayController& run) {
    for (Node* child : carrier.children())
        if (child->tag() == Tags::Player || child->tag() == Tags::Checkpoint)
            child->SetParent(run.node());
}

} // namespace quillrun
