#pragma once

#include "engine/Core/EngineLocal.h"
#include "engine/Core/Signal.h"

namespace quillrun {

/// What the cheat menu announces to the rest of the game.
struct CheatMenuEvents {
    static inline const ClassSignal<> OnWallsPatternChanged;
    static inline const ClassSignal<> OnGameColorsChanged;
    /// Nothing listens to these two yet.
    static inline const ClassSignal<> OnDrawMarkersChanged;
    static inline const ClassSignal<> OnLogCameraPositionChanged;
};

} // namespace quillrun
