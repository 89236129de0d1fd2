#include "app/UI/Events/EventBoss/EventBossViews.h"

#include "app/Events/EventBoss/EventBoss.h"
#include "app/UI/Events/EventBoss/PopupEventBossController.h"
#include "app/UI/Events/EventBoss/ScreenEventBossController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventBossViews() {
    return ViewsOf<ScreenEventBossTemplate, PopupEventBossTemplate>([] {
        NodeEventCell::Event boss = Of<EventBoss>(GameState::EventBoss, "str.event.boss.name", {},
                                                  Color::White(), [] { return Data().evBossAvailable(); });
        boss.poll = &RestoreLife<EventBoss>;
        boss.progress = [] { return std::vector{LivesLeft<EventBoss>()}; };
        // The bosses in the order of their index; the cell shows the one of this occurrence, or the next.
        boss.pictures = {{"bosses/ape/head", Palette::Legendary, 0.5f},
                         {"events/boss/spider", Color::White(), 0.5f}};
        boss.pictureIndex = &EventBoss::bossIndex;
        return boss;
    });
}

} // namespace quillrun
