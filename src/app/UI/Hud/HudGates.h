#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class CanvasGroup;
class GameplayController;
class Image;

/// The gates through which the hero enters a maze, on a canvas. They stand in for the run's own while the
/// screen is dark, so that the way into a run is one picture.
class HudGates final : public Component {
public:
    HudGates(Ref<Image> arch, Ref<CanvasGroup> group) : _arch(arch), _group(group) {}

    /// Takes the colours of this run's gates, and from now on stays over them.
    void Cover(GameplayController& run);
    void Grow(Action then);
    /// Fades out and hides.
    void Dissolve(Action then);

private:
    void EveryFrame() override { FollowRun(); }
    void FollowRun() const;

    Ref<Image> _arch;
    Ref<CanvasGroup> _group;
    Ref<Node> _runGates;
    Tween _change;
};

} // namespace quillrun
