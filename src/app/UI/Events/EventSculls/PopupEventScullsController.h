/*
 * Binds the shared announcement popup to the skulls event and declares the function that builds
 * it.
 */
#pragma once

#include "app/Events/EventSculls/EventSculls.h"
#include "app/UI/Events/PopupEventSoonOf.h"

namespace quillrun {

using PopupEventScullsController = PopupEventSoonOf<EventSculls, GameState::EventSculls>;

PopupEventScullsController& PopupEventScullsTemplate(Node& root);

} // namespace quillrun
