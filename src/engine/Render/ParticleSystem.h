#pragma once

#include "engine/Core/Random.h"
#include "engine/Render/ParticleSettings.h"
#include "engine/Render/WorldGraphic.h"

namespace quillrun {

/// Sparks, dust and trails. It draws from a random stream of its own, so effects never change a run.
/// Disabling it stops and clears it, which lets a pooled effect come back clean.
class ParticleSystem final : public WorldGraphic {
public:
    struct Particle {
        /// In the system's space.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float scale = 1;
    };

    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& settings() const { return _settings; }
    /// Also recolours the particles that are already out.
    void setColorOverLifetime(const Gradient& gradient) { _settings.colorOverLifetime = gradient; }

    /// Begins a round with the next frame, unless one is under way.
    void Play();
    /// Ends the round. Particles live out their lives.
    void Stop() { _playing = false; }
    void Clear() { _particles.clear(); }
    bool playing() const { return _playing; }

    /// While off, rounds go on but bring no particles.
    bool emissionEnabled() const { return _emissionEnabled; }
    void setEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }

    std::span<const Particle> particles() const { return _particles; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;
    bool MayShowIn(const Rect&) const override { return !_particles.empty(); }
    void Draw(DrawList& list) const override;

    void MoveParticles(float seconds);
    void AdvanceRound(float seconds);
    void EmitAlongPath();
    /// `offset` is from the node to where the particle appears, in the world.
    void Emit(Vec2 offset = {});
    float Pick(Spread spread) { return _random.Range(spread.min, spread.max); }
    bool isLocal() const { return _settings.space == ParticleSpace::Local; }

    ParticleSettings _settings;
    RandomStream _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emissionEnabled = true;
    bool _burstDue = false;
    float _roundTime = 0;
    /// Fractions of a particle that time and distance have earned so far.
    float _owedByTime = 0;
    float _owedByDistance = 0;
    std::optional<Vec2> _lastPosition;
};

} // namespace quillrun
