#pragma once

#include "engine/Physics/LayerMask.h"

namespace quillrun {

/// Which rays and point tests find an object: `Layers(PhysicsLayer::Walls, PhysicsLayer::Gems)`.
namespace PhysicsLayer {

/// Met by the hero's contacts only.
inline constexpr int Default = 0;
inline constexpr int Player = 8;
inline constexpr int Walls = 9;
inline constexpr int Snakes = 10;
/// Gems and snake food.
inline constexpr int Gems = 11;
inline constexpr int TimerWalls = 12;
inline constexpr int Platforms = 13;
/// What a dash goes through: ice, portals and trampolines.
inline constexpr int Passages = 14;

} // namespace PhysicsLayer

} // namespace quillrun
