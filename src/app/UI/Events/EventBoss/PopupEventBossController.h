/*
 * Declares the boss variant of the soon popup, whose base class reaches the event through the
 * private overrides.
 */
#pragma once

#include "app/UI/Events/PopupEventSoonController.h"

namespace quillrun {

/// Announces the next boss clash, with the boss that it brings.
class PopupEventBossController final : public PopupEventSoonController {
public:
    PopupEventBossController(const PopupFrame& frame, View view, std::vector<Ref<Node>> bosses)
        : PopupEventSoonController(frame, view), _bosses(std::move(bosses)) {}

private:
    std::string popupId() const override { return "event_boss_soon"; }
    GameState eventState() const override { return GameState::EventBoss; }
    EventStatus eventStatus() const override;
    int timeToNext() const override;
    void StartEvent() override;
    void PrepareToShow() override;

    // A boss's place in this list is its index, so the template has to pass the pictures in the
    // order that EventBoss::bossIndex counts.
    std::vector<Ref<Node>> _bosses;
};

PopupEventBossController& PopupEventBossTemplate(Node& root);

} // namespace quillrun
