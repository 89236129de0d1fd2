#pragma once

#include "core/Gameplay/Modes/RunMode.h"
#include "core/StagesGenerator/StageInfo.h"

namespace quillrun {

/// The base of the modes whose stage fits the screen: it has no gates, and the camera stays on its centre.
class ArenaMode : public RunMode {
public:
    explicit ArenaMode(StageInfo stage) : _stage(std::move(stage)) {}

    void Generate() override;
    bool hasGates() const override { return false; }
    void DoFixedUpdate() override;

private:
    StageInfo _stage;
};

} // namespace quillrun
