#pragma once

#include "core/GameObjects/Walls/WallController.h"

namespace quillrun {

class MSpikesTriggerController;

/// A wall block that pops spikes out of an open side soon after the hero has come by.
class MSpikesController final : public WallController {
public:
    static MSpikesController& Template(Node& root);

private:
    void OnReset() override;

    /// Up, left, right and down.
    std::array<Ref<MSpikesTriggerController>, 4> _spikeTriggers;
};

extern const Prefab<MSpikesController> MSpikesPrefab;

} // namespace quillrun
