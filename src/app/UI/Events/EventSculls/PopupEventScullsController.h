#pragma once

#include "app/UI/Events/PopupEventSoonController.h"

namespace quillrun {

/// Announces the next skulls league.
class PopupEventScullsController final : public PopupEventSoonController {
public:
    using PopupEventSoonController::PopupEventSoonController;

private:
    std::string popupId() const override { return "event_league_soon"; }
    GameState eventState() const override { return GameState::EventSculls; }
    EventStatus eventStatus() const override;
    int timeToNext() const override;
    void StartEvent() override;
};

PopupEventScullsController& PopupEventScullsTemplate(Node& root);

} // namespace quillrun
