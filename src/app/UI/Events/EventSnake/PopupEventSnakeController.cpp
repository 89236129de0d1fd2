/*
 * Builds the popup for the coming snake event: the shared soon frame with this event's texts, and
 * its picture at four times the size.
 */
#include "app/UI/Events/EventSnake/PopupEventSnakeController.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

PopupEventSnakeController& PopupEventSnakeTemplate(Node& root) {
    const EventSoonParts parts =
        AddEventSoonFrame(root, "PopupEventSnake", "str.event.snake.soon", "str.event.snake.rule", Look::Dim);
    AddPicture(parts.showcase, "missions/snake").Scaled(4).Pin(At::Center);
    return root.Add<PopupEventSnakeController>(parts.frame, parts.view, "event_snake_soon");
}

} // namespace quillrun
