#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// Hides the tutorial's overlay and goes on when it has faded, unless `owner` is gone by then. Without an
/// overlay it goes on at once.
void AfterTutorialOverlay(Component& owner, const Action& next);

} // namespace quillrun
