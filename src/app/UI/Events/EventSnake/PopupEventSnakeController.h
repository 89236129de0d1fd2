/*
 * Binds the shared soon popup to the snake event and its game state.
 */
#pragma once

#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Events/PopupEventSoonOf.h"

namespace quillrun {

using PopupEventSnakeController = PopupEventSoonOf<EventSnake, GameState::EventSnake>;

PopupEventSnakeController& PopupEventSnakeTemplate(Node& root);

} // namespace quillrun
