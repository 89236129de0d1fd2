#pragma once

#include "core/GameObjects/FlipBook.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class GameplayController;

/// The lava that rises under the hero. The level that kills is the height of its node.
class LavaController final : public Component {
public:
    static LavaController& Template(Node& root, GameplayController& run);

    /// In world units a second. The speed creeps up from the first to the second; without speed there is no
    /// lava.
    void SetSpeeds(float initial, float maximum);
    float level() const { return _lavaOffsetY; }
    float speed() const { return _lavaSpeed; }
    bool Reaches(float heroY) const;

    void setRising(bool rising) { _lavaActive = rising; }
    /// Sinks it to well below the hero, whether or not it was rising.
    void InvertLava() { _lavaInvert = true; }
    /// Sinks it to well below a height, even while the run is paused.
    Routine SinkBelow(float y);
    void UpdateLava(float dt);

private:
    static constexpr float StartLevel = -1.26f;

    /// True once it is at the target, or below.
    bool SinkTowards(float target, float dt);
    void Rise(float heroY, float dt);

    Ref<GameplayController> _run;
    Ref<SpriteRenderer> _surface;
    Ref<SpriteRenderer> _deep;
    FlipBook _surfaceFrames{"run/lava/surface", 8};
    FlipBook _deepFrames{"run/lava/deep", 8};
    float _lavaOffsetY = StartLevel;
    float _lavaSpeed = 0;
    float _lavaSpeedMax = 0;
    bool _lavaActive = false;
    bool _lavaInvert = false;
};

} // namespace quillrun
