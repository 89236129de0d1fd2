#pragma once

#include "core/StagesGenerator/LevelTileType.h"

#include <optional>
#include <string_view>

namespace quillrun {

/// A family of hazards or mechanisms, as a stage's theme. Neighbours in this order are unlike each other,
/// since consecutive stages take them in turn.
enum class Feature {
    Bats,
    Portals,
    Fish,
    Platforms,
    PopOuts,
    Levers,
    Cannons,
    Trampolines,
    Snakes,
    TimerWalls,
    Teeth,
    Rotors,
    LightBalls,
    Ice,
    Monkeys,
    CloseBricks,
    Spikes,
};

constexpr int FeaturesCount = static_cast<int>(Feature::Spikes) + 1;

std::optional<Feature> FeatureOf(LevelTileType tile);
std::string_view ToString(Feature feature);

} // namespace quillrun
