/*
 * Makes the race's popup type from a shared template, so only its builder is declared.
 */
#pragma once

#include "app/Events/EventRace/EventRace.h"
#include "app/UI/Events/PopupEventSoonOf.h"

namespace quillrun {

using PopupEventRaceController = PopupEventSoonOf<EventRace, GameState::EventRace>;

PopupEventRaceController& PopupEventRaceTemplate(Node& root);

} // namespace quillrun
