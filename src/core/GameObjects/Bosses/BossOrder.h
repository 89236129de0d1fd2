#pragma once

namespace quillrun {

/// The order within the boss's sorting layer. The parts of a boss count up from Body.
namespace BossOrder {

inline constexpr int Backdrop = 0;
inline constexpr int Scenery = 1;
inline constexpr int Body = 2;
inline constexpr int Foreground = 20;
inline constexpr int Shot = 21;

} // namespace BossOrder

} // namespace quillrun
