/*
 * Names the shared announcement popup for the gems quest and declares its builder.
 */
#pragma once

#include "app/Events/EventGems/EventGems.h"
#include "app/UI/Events/PopupEventSoonOf.h"

namespace quillrun {

using PopupEventGemsController = PopupEventSoonOf<EventGems, GameState::EventGems>;

PopupEventGemsController& PopupEventGemsTemplate(Node& root);

} // namespace quillrun
