#pragma once

#include "app/UI/Events/EventViews.h"

namespace quillrun {

/// The screen, the announcement and the cell of the skulls league.
EventViews EventScullsViews();

} // namespace quillrun
