#pragma once

#include "app/UI/Kit/Effects/Emission.h"
#include "engine/UI/CanvasGroup.h"

#include <limits>

namespace quillrun {

/// One flake of a SnowEffectController.
struct Snowflake {
    Ref<Node> node;
    /// Whether the sway is slowing (+1) or gaining (-1).
    float direction = 1;
    /// At 0.5 it falls straight.
    float speedX = 0.5f;
    float speedY = 0.5f;

    void Drift(float seconds);
};

/// Lets snow fall through its rectangle. The flakes stand still while the emitter is off.
class SnowEffectController final : public Component {
public:
    struct Settings {
        bool activateEmitterOnStart = true;
        /// Every activation begins with flakes all over the rectangle.
        bool prewarmEmitter = true;
        /// How long one activation lasts, in seconds.
        float timeout = std::numeric_limits<float>::infinity();
        Color color;
        /// Flakes a second.
        float generationRate = 10;
    };

    explicit SnowEffectController(Settings settings)
        : _settings(settings), _emission(settings.generationRate) {}

    void ActivateEmitter();
    void StopEmitter() { _emission.Stop(); }
    void FadeTo(float alpha, float duration);

private:
    void WhenCreated() override { _group = node().Add<CanvasGroup>(); }
    void WhenStarted() override;
    void EveryFrame() override;

    /// Flakes come at this height and go at its negative, both out of sight.
    int top() const;
    void AddFlake(int y);

    Settings _settings;
    Emission _emission;
    Ref<CanvasGroup> _group;
    std::vector<Snowflake> _snowflakes;
};

} // namespace quillrun
