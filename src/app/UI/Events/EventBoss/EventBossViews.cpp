#include "app/UI/Events/EventBoss/EventBossViews.h"

#include "app/Events/EventBoss/EventBoss.h"
#include "app/UI/Events/EventBoss/PopupEventBossController.h"
#include "app/UI/Events/EventBoss/ScreenEventBossController.h"
#include "app/UI/Kit/Kit.h"

namespace quillrun {

using namespace event_cell;

EventViews EventBossViews() {
    return ViewsOf<ScreenEventBossTemplate, PopupEventBossTemplate>([] {
        NodeEventCell::Event boss =
            Of<EventBoss>(GameState::EventBoss, "str.event.boss.name", "run/pickups/bomb", Color::White(),
                          [] { return Data().evBossAvailable(); });
        boss.poll = &RestoreLife<EventBoss>;
        boss.progress = [] { return std::vector{LivesLeft<EventBoss>()}; };
        return boss;
    });
}

} // namespace quillrun
