#pragma once

#include "app/UI/Kit/Effects/Emission.h"
#include "engine/Scene/Component.h"

#include <limits>

namespace quillrun {

/// Lets stars twinkle at random points of its rectangle. Each plays once and removes itself.
class StarsEffectController final : public Component {
public:
    struct Settings {
        bool activateEmitterOnStart = true;
        /// Every activation begins with a burst.
        bool prewarmEmitter = true;
        /// How long one activation lasts, in seconds.
        float timeout = std::numeric_limits<float>::infinity();
        Color starsColor = Color::FromBytes(214, 0, 255);
        /// Stars a second.
        float generationRate = 10;
    };

    explicit StarsEffectController(Settings settings)
        : _settings(settings), _emission(settings.generationRate) {}

    void ActivateEmitter();
    /// The stars that are there play out.
    void StopEmitter() { _emission.Stop(); }

    /// Of the stars to come.
    Color color() const { return _settings.starsColor; }
    void setColor(Color color) { _settings.starsColor = color; }

private:
    void WhenStarted() override;
    void EveryFrame() override { AddStars(_emission.Tick()); }

    void AddStars(int count);

    Settings _settings;
    Emission _emission;
};

} // namespace quillrun
