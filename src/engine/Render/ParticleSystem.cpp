/*
 * Emits, moves and draws short-lived particles. Each frame ages and moves those that are out
 * before it emits, so a new particle first moves a frame later. Emission by time and by distance
 * each keep a running total: its whole part becomes particles, and the fraction waits for later
 * frames.
 */
#include "engine/Render/ParticleSystem.h"

#include "engine/Render/DrawList.h"

namespace quillrun {
namespace {

const EngineLocal<std::uint64_t> systemsMade;

/// Takes the whole part off a running total.
int TakeWhole(float& total) {
    const float whole = std::floor(total);
    total -= whole;
    return static_cast<int>(whole);
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : _settings(std::move(settings)), _random(++*systemsMade) {}

void ParticleSystem::Play() {
    // Set even while a round is under way, so the way travelled before this call earns no
    // particles.
    _lastPosition = node().position();
    if (std::exchange(_playing, true))
        return;
    _burstDue = true;
    _roundTime = 0;
    _owedByTime = 0;
    _owedByDistance = 0;
}

void ParticleSystem::WhenEnabled() {
    WorldGraphic::WhenEnabled();
    // The reset has to follow Play, which records the position.
    if (_settings.playWhenEnabled)
        Play();
    // An object is often put in its place just after it is enabled, and that jump must leave no trail.
    _lastPosition.reset();
}

void ParticleSystem::WhenDisabled() {
    WorldGraphic::WhenDisabled();
    Stop();
    Clear();
}

void ParticleSystem::EveryFrame() {
    const float seconds = Time::delta();
    if (!_particles.empty())
        MoveParticles(seconds);
    if (_playing) {
        EmitAlongPath();
        AdvanceRound(seconds);
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    const Affine& toWorld = node().toWorld();
    // Local particles turn with the node, so gravity is taken back through its axes. Without the
    // origin it stays a direction.
    const Vec2 gravity =
        isLocal() ? Affine{toWorld.xAxis, toWorld.yAxis}.Unapply(_settings.gravity) : _settings.gravity;
    // The exponential makes the loss from drag the same however the time is split into frames.
    const float speedKept = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceRound(float seconds) {
    const float timeLeft = _settings.duration - _roundTime;
    // Without looping, the last frame earns only what is left: at 0.9 of a 1 second round, a frame
    // of 0.25 counts as 0.1.
    _owedByTime += _settings.ratePerSecond * (_settings.looping ? seconds : std::min(seconds, timeLeft));
    const int burst = std::exchange(_burstDue, false) ? _settings.burst : 0;
    for (int left = burst + TakeWhole(_owedByTime); left > 0; --left)
        Emit();

    _roundTime += seconds;
    if (_roundTime >= _settings.duration) {
        _roundTime -= _settings.duration;
        _playing = _burstDue = _settings.looping;
    }
}

void ParticleSystem::EmitAlongPath() {
    const Vec2 position = node().position();
    const Vec2 back = std::exchange(_lastPosition, position).value_or(position) - position;
    _owedByDistance += _settings.ratePerUnit * back.length();
    // At 2 per unit, 0.3 owed and a move of 1.2 make 2.7: two particles appear 0.85 and 0.35
    // behind the node, and 0.7 stays owed. The cap drops those farthest back. A rate of zero owes
    // nothing, so the division is never reached.
    for (int left = std::min(TakeWhole(_owedByDistance), _settings.maxParticles); left > 0; --left)
        Emit(back.normalized() * ((_owedByDistance + left - 1) / _settings.ratePerUnit));
}

void ParticleSystem::Emit(Vec2 offset) {
    if (!_emissionEnabled || std::ssize(_particles) >= _settings.maxParticles)
        return;
    Particle particle;
    particle.position = Vec2{_random.Value() - 0.5f, _random.Value() - 0.5f} * _settings.area;
    particle.velocity = DirectionAt(Pick(_settings.angle));
    particle.velocity *= Pick(_settings.speed);
    particle.lifetime = Pick(_settings.lifetime);
    particle.scale = std::round(Pick(_settings.scale));
    // World particles are placed once and no longer follow the node; local ones ignore the offset.
    if (!isLocal()) {
        particle.position = node().toWorld().Apply(particle.position) + offset;
        particle.velocity = node().toWorld().ApplyToDirection(particle.velocity);
    }
    // Draw divides by the lifetime, so it must be above zero.
    if (particle.lifetime > 0)
        _particles.push_back(particle);
}

void ParticleSystem::Draw(DrawList& list) const {
    const Affine space = isLocal() ? PlacementInPixels() : Affine{};
    const std::vector<Sprite>& frames = _settings.frames;
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.lifetime;
        const Color color = _settings.colorOverLifetime.At(share);
        const Affine placement =
            space * Affine::From(particle.position * PixelsPerUnit, 0, {particle.scale, particle.scale});
        if (frames.empty()) {
            list.AddFill(Rect::Around({}, {1, 1}), placement, color, _settings.material);
            continue;
        }
        // With four frames, a share of 0.6 gives 2.4 and so frame 2.
        const Sprite& sprite =
            frames[std::min(static_cast<std::size_t>(share * frames.size()), frames.size() - 1)];
        list.AddSprite(sprite, Rect::FromCorners(-sprite.pivot(), sprite.size() - sprite.pivot()), placement,
                       color, _settings.material);
    }
}

} // namespace quillrun
