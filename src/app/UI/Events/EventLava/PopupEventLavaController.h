#pragma once

#include "app/UI/Events/PopupEventSoonController.h"

namespace quillrun {

/// Announces the next lava tower.
class PopupEventLavaController final : public PopupEventSoonController {
public:
    using PopupEventSoonController::PopupEventSoonController;

private:
    std::string popupId() const override { return "event_lava_soon"; }
    GameState eventState() const override { return GameState::EventLava; }
    EventStatus eventStatus() const override;
    int timeToNext() const override;
    void StartEvent() override;
};

PopupEventLavaController& PopupEventLavaTemplate(Node& root);

} // namespace quillrun
