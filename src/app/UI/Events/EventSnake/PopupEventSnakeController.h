#pragma once

#include "app/UI/Events/PopupEventSoonController.h"

namespace quillrun {

/// Announces the next snake league.
class PopupEventSnakeController final : public PopupEventSoonController {
public:
    using PopupEventSoonController::PopupEventSoonController;

private:
    std::string popupId() const override { return "event_snake_soon"; }
    GameState eventState() const override { return GameState::EventSnake; }
    EventStatus eventStatus() const override;
    int timeToNext() const override;
    void StartEvent() override;
};

PopupEventSnakeController& PopupEventSnakeTemplate(Node& root);

} // namespace quillrun
