#pragma once

#include "engine/Render/Gradient.h"
#include "engine/Render/Material.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

/// Each particle draws its own value between the two.
struct Spread {
    float min = 0;
    float max = min;
};

/// Whether particles move along with their emitter, or stay where they were let go.
enum class ParticleSpace { Local, World };

/// How a particle system emits, and how its particles move and look. Distances are world units, times
/// seconds.
struct ParticleSettings {
    bool playWhenEnabled = true;
    bool looping = false;
    /// Of one round of emission.
    float duration = 1;
    /// Particles at the start of each round.
    int burst = 0;
    float ratePerSecond = 0;
    /// Particles for each unit that the node travels.
    float ratePerUnit = 0;
    int maxParticles = 256;

    ParticleSpace space = ParticleSpace::Local;
    /// The box around the node in which particles appear.
    Vec2 area;
    /// Degrees, counter-clockwise from the node's x axis.
    Spread angle{0, 360};
    Spread speed;
    Spread lifetime{0.5f};
    /// Along the axes of the world, however the node is turned.
    Vec2 gravity;
    /// The rate at which speed dies away: after 1 / drag seconds about a third is left.
    float drag = 0;

    /// Played once over a particle's life. Without frames a particle is a square of one art pixel.
    std::vector<Sprite> frames;
    /// Rounded to a whole factor, which keeps particles on the art's pixel size.
    Spread scale{1};
    Gradient colorOverLifetime;
    Material material;
};

} // namespace quillrun
