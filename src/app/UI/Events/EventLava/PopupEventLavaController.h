/*
 * Names the generic announcement popup for the lava event and declares its builder.
 */
#pragma once

#include "app/Events/EventLava/EventLava.h"
#include "app/UI/Events/PopupEventSoonOf.h"

namespace quillrun {

using PopupEventLavaController = PopupEventSoonOf<EventLava, GameState::EventLava>;

PopupEventLavaController& PopupEventLavaTemplate(Node& root);

} // namespace quillrun
