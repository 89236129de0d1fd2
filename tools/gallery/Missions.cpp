/*
 * Shows the missions popup for weeks of different age by moving the clock, filling in progress and
 * claiming some missions. Week returns a set-up that runs later, or at once when another set-up
 * calls it.
 */
#include "app/Missions/MissionsManager.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// A week that began `days` days ago; with `progress`, the player has been busy in it.
auto Week(int days, bool progress) {
    return [=](GalleryGame& game) {
        game.Enter();
        game.Do(fmt::format("clock +{}", days * 86400));
        MissionsManager& missions = MissionsManager::Instance();
        // Comes after the clock has moved and before any progress is written, so the values below
        // go into the week as it stands on the new day.
        missions.UpdateState();
        if (progress) {
            for (auto& day : game.progress().missionsProgress.days) {
                // The first mission of each day stays at zero and the others reach their targets,
                // which leaves both kinds of row to see.
                for (std::size_t slot = 0; slot < day.missions.size(); ++slot)
                    day.missions[slot].value = slot == 0 ? 0 : day.missions[slot].target();
            }
            // For 4 days this claims slot 1 of days 0 to 3, which the loop above has just filled.
            for (int day = 0; day < days; ++day)
                missions.ClaimMission(day, 1);
            missions.UpdateState();
        }
        game.shell().ShowMissions("gallery");
        game.Do("until popup PopupMissionsController");
    };
}

const GalleryArea Missions{
    {"missions-new-week", Week(0, false)},
    {"missions-busy-week", Week(4, true)},
    {"missions-claimed-rows",
     [](GalleryGame& game) {
         Week(4, true)(game);
         game.Do("tap Day0");
         game.Do("swipe up");
         game.Do("wait 1");
     }},
};

} // namespace
} // namespace quillrun
