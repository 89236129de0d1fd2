#include "app/UI/Events/EventSnake/PopupEventSnakeController.h"

#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

EventStatus PopupEventSnakeController::eventStatus() const {
    return EventSnake::status();
}

int PopupEventSnakeController::timeToNext() const {
    return EventSnake::timeToNext();
}

void PopupEventSnakeController::StartEvent() {
    EventSnake::StartNewEvent();
}

PopupEventSnakeController& PopupEventSnakeTemplate(Node& root) {
    const EventSoonParts parts =
        AddEventSoonFrame(root, "PopupEventSnake", "str.event.snake.soon", "str.event.snake.rule", Look::Dim);
    AddPicture(parts.showcase, "missions/snake").Scaled(4).Pin(At::Center);
    return root.Add<PopupEventSnakeController>(parts.frame, parts.view);
}

} // namespace quillrun
