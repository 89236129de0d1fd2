/*
 * Builds and plays flip-book effects with optional particles and sound. Define wraps an EffectLook
 * in a prefab whose builder puts the renderer, the particles and the component on a node. On Reset
 * the sound and the frames start here, then the base class starts the particles. OnUpdate turns
 * the frames and gives the object back once its time or its frames run out.
 */
#include "core/GameObjects/Effects/SpriteEffect.h"

#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Core/Random.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

constexpr Spread ParticleLifetime{0.2f, 0.45f};

void AddParticles(Node& root, const EffectLook& look) {
    root.Add<ParticleSystem>(ParticleSettings{.playWhenEnabled = false,
                                              .burst = look.particleCount,
                                              .speed = {look.particleSpeed / 3, look.particleSpeed},
                                              .lifetime = ParticleLifetime,
                                              .gravity = {0, -1},
                                              .drag = 3,
                                              .frames = Sprite::Frames(look.particle)})
        .setSortingLayer(look.layer);
}

} // namespace

Prefab<SpriteEffect> SpriteEffect::Define(std::string name, EffectLook look) {
    // Without a time the effect would end with its frames and could cut the particles short, so it
    // gets 0.45 seconds, the longest life of a particle.
    if (look.particleCount > 0 && !look.looped && look.destroyTimeAfterStart == 0)
        look.destroyTimeAfterStart = ParticleLifetime.max;
    return {std::move(name), [look](Node& root) -> SpriteEffect& {
                // Read when a node is built, not when the prefab is defined, because prefabs are
                // defined as globals during static initialization.
                const Material material = look.material ? RunMaterials::current().*look.material : Material();
                SpriteRenderer& renderer = AddSprite(root, look.picture, look.layer, material);
                if (look.particleCount > 0)
                    AddParticles(root, look);
                return root.Add<SpriteEffect>(look, renderer);
            }};
}

SpriteEffect::SpriteEffect(EffectLook look, SpriteRenderer& renderer)
    : _look(std::move(look)), _renderer(renderer) {
    // The parameter has been moved from by now, so only the member may be read. Without a picture
    // the book stays empty until SetFrames.
    if (!_look.picture.empty())
        _frames = FlipBook(_look.picture, _look.animationRate);
}

void SpriteEffect::SetFrames(std::span<const Sprite> frames) {
    _frames = FlipBook(frames, _look.animationRate);
}

SpriteEffect& SpriteEffect::TintParticles(const Gradient& colors) {
    if (particles())
        particles()->setColorOverLifetime(colors);
    return *this;
}

void SpriteEffect::OnReset() {
    _destroyTimer = _look.destroyTimeAfterStart;
    _frames.Restart(*_renderer, _look.randomize ? Random::Range(0, _frames.count()) : 0);
    _renderer->setEnabled(true);
    if (!_look.audioClip.empty())
        gc().PlayAudioClip(_look.audioClip, _look.audioClipGain);
}

void SpriteEffect::OnUpdate() {
    const float dt = Time::delta();
    const bool timed = _look.destroyTimeAfterStart > 0;
    if (timed && (_destroyTimer -= dt) <= 0)
        return RemoveWithEffect(false);
    if (!_frames.Tick(dt))
        return;
    // Five frames at 20 a second with a time of 0.45: the last frame's turn ends at 0.25, the
    // renderer is hidden, and the node stays for its particles until 0.45.
    if (_look.looped || !_frames.atLast())
        _frames.ShowNext(*_renderer);
    else if (timed)
        _renderer->setEnabled(false);
    else
        RemoveWithEffect(false);
}

} // namespace quillrun
