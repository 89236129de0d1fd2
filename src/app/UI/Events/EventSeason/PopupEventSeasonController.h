/*
 * Binds the shared soon popup to the season's model and game state through an alias.
 */
#pragma once

#include "app/Events/EventSeason/EventSeason.h"
#include "app/UI/Events/PopupEventSoonOf.h"

namespace quillrun {

using PopupEventSeasonController = PopupEventSoonOf<EventSeason, GameState::EventSeason>;

PopupEventSeasonController& PopupEventSeasonTemplate(Node& root);

} // namespace quillrun
