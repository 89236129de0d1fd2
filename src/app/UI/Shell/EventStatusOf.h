#pragma once

#include "app/Data/GameState.h"
#include "app/Events/EventStatus.h"

namespace quillrun {

/// The status of the event whose screen has this state; NotAvailable for any other state.
EventStatus EventStatusOf(GameState eventId);

} // namespace quillrun
