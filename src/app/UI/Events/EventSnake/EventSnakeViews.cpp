/*
 * Ties the snake event's screen and its soon popup to the cell that presents the event, with its
 * name, picture, availability check and figures.
 */
#include "app/UI/Events/EventSnake/EventSnakeViews.h"

#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Events/EventSnake/PopupEventSnakeController.h"
#include "app/UI/Events/EventSnake/ScreenEventSnakeController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventSnakeViews() {
    return ViewsOf<ScreenEventSnakeTemplate, PopupEventSnakeTemplate>([] {
        NodeEventCell::Event snake =
            Of<EventSnake>(GameState::EventSnake, "str.event.snake.name", "missions/snake", Color::White(),
                           [] { return Data().evSnakeAvailable(); });
        snake.poll = &RestoreLife<EventSnake>;
        // A function rather than stored values, so each call reads the rank, best score and lives
        // as they are then.
        snake.progress = [] {
            return std::vector{Place(EventSnake::userRank()),
                               Figure{"Score", EventSnake::foodSprite(), Color::White(),
                                      std::to_string(EventSnake::bestScore())},
                               LivesLeft<EventSnake>()};
        };
        return snake;
    });
}

} // namespace quillrun
