#pragma once

#include "core/Gameplay/Modes/RunMode.h"
#include "core/StagesGenerator/StageInfo.h"

namespace quillrun {

/// A whole stage to be crossed to its exit, with the camera on the hero. Lava runs are played so too.
class StoryMode final : public RunMode {
public:
    StoryMode(StageInfo stage, int layerIndex) : _stage(std::move(stage)), _layerIndex(layerIndex) {}

    void Generate() override;
    void DoFixedUpdate() override;

private:
    StageInfo _stage;
    int _layerIndex;
};

} // namespace quillrun
