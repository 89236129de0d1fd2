#pragma once

#include "core/Gameplay/Modes/ArenaMode.h"

namespace quillrun {

class GemController;

/// The hero stands still, and swipes slide the gems. The run is won once they rest with no good one left.
class GemsMode final : public ArenaMode {
public:
    using ArenaMode::ArenaMode;

    void Generate() override;
    void InitializePlayer() override;
    bool ProcessGesture(Gesture gesture) override;
    void DoFixedUpdate() override;

    bool gemsMoving() const { return _gemsMoving; }

private:
    void TrackGemsStop();

    std::vector<Ref<GemController>> _gems;
    bool _gemsMoving = false;
};

} // namespace quillrun
