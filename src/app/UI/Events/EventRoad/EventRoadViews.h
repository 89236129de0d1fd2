#pragma once

#include "app/UI/Events/EventViews.h"

namespace quillrun {

/// The screen, the announcement and the cell of the dice board race.
EventViews EventRoadViews();

} // namespace quillrun
