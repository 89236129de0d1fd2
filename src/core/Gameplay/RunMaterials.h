#pragma once

#include "core/Constants/ColorPair.h"
#include "engine/Render/Material.h"

namespace quillrun {

/// The materials that the objects of a run share, so that one write recolours them all.
struct RunMaterials {
    static const RunMaterials& current();

    RunMaterials();

    /// Walls in these colours, and hazards in green.
    void Update(const ColorPair& wallColors) const;
    void Freeze() const;
    /// As they are between runs.
    void Reset() const;

    Material lava = Material::Create();
    Material dots = Material::Create();
    Material walls = Material::Create();
    Material spikes = Material::Create();
    Material enemies = Material::Create();
    Material saw = Material::Create();

    /// Flashes art that has inks of its own.
    Material activated;
    /// Flashes the white art of a hazard that is about to strike.
    Material enemiesActivated;
    /// Flashes the wall that a snake is about to leave.
    Material wallsActivated;

private:
    void Paint(const ColorPair& wallColors, Color danger) const;
};

} // namespace quillrun
