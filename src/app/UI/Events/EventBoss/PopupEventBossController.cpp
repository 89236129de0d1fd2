/*
 * Supplies the boss event's side of the soon popup: status, time and start are passed on to static
 * calls of EventBoss, and the rest is left to the base class. The template adds one picture per
 * boss, and PrepareToShow leaves active the one at the current boss index.
 */
#include "app/UI/Events/EventBoss/PopupEventBossController.h"

#include "app/Events/EventBoss/EventBoss.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

EventStatus PopupEventBossController::eventStatus() const {
    return EventBoss::status();
}

int PopupEventBossController::timeToNext() const {
    return EventBoss::timeToNext();
}

void PopupEventBossController::StartEvent() {
    EventBoss::StartNewEvent();
}

/// Between two occurrences the index is already the next boss's.
void PopupEventBossController::PrepareToShow() {
    // Index 0 shows the ape and 1 the spider; an index past the end of the list would hide both.
    const int shown = EventBoss::bossIndex();
    for (std::size_t index = 0; index < _bosses.size(); ++index)
        _bosses[index]->SetActive(static_cast<int>(index) == shown);
    PopupEventSoonController::PrepareToShow();
}

PopupEventBossController& PopupEventBossTemplate(Node& root) {
    EventSoonParts parts =
        AddEventSoonFrame(root, "PopupEventBoss", "str.event.boss.soon", "str.event.boss.rule", Look::Dim);
    const auto ape = AddPicture(parts.showcase, "bosses/ape/head").Tint(Palette::Legendary).Pin(At::Center);
    const auto spider = AddPicture(parts.showcase, "events/boss/spider").Pin(At::Center);
    return root.Add<PopupEventBossController>(parts.frame, parts.view, std::vector<Ref<Node>>{ape, spider});
}

} // namespace quillrun
