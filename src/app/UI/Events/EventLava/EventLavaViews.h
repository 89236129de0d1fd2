#pragma once

#include "app/UI/Events/EventViews.h"

namespace quillrun {

/// The screen, the announcement and the cell of the lava tower.
EventViews EventLavaViews();

} // namespace quillrun
