#pragma once

#include "core/Constants/SortingLayer.h"
#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"
#include "core/Gameplay/RunMaterials.h"

namespace quillrun {

class SpriteRenderer;

/// What a SpriteEffect looks and sounds like. Each text is a name, and may be empty.
struct EffectLook {
    std::string picture;
    float animationRate = 20;
    /// In seconds; with 0 the effect ends with its frames.
    float destroyTimeAfterStart = 0;
    /// A looped effect without a time lasts until its owner removes it.
    bool looped = false;
    /// Starts at a random frame.
    bool randomize = false;
    Material RunMaterials::*material = nullptr;
    SortingLayer layer = SortingLayer::Effect;
    std::string audioClip;
    float audioClipGain = 1;
    /// A burst of particles: their picture, number and top speed.
    std::string particle;
    int particleCount = 0;
    float particleSpeed = 0.8f;
};

/// A pooled flip-book, perhaps with particles and a sound, that takes itself out of play when it is done.
class SpriteEffect final : public GameSuperObject {
public:
    static Prefab<SpriteEffect> Define(std::string name, EffectLook look);

    SpriteEffect(EffectLook look, SpriteRenderer& renderer);

    SpriteRenderer& sr() const { return *_renderer; }
    /// For an effect without a picture of its own. They must outlive it, and show from the next Reset.
    void SetFrames(std::span<const Sprite> frames);
    /// Colours the particles over their life.
    SpriteEffect& TintParticles(const Gradient& colors);

private:
    void OnReset() override;
    void OnUpdate() override;

    EffectLook _look;
    Ref<SpriteRenderer> _renderer;
    FlipBook _frames;
    float _destroyTimer = 0;
};

} // namespace quillrun
