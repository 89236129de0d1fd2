/*
 * Binds the shared announcement popup to this event and its game state.
 */
#pragma once

#include "app/Events/EventRoad/EventRoad.h"
#include "app/UI/Events/PopupEventSoonOf.h"

namespace quillrun {

using PopupEventRoadController = PopupEventSoonOf<EventRoad, GameState::EventRoad>;

PopupEventRoadController& PopupEventRoadTemplate(Node& root);

} // namespace quillrun
