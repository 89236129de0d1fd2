#include "engine/Storage/Preferences.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"
#include "tools/drive/Driver.h"
#include "tools/gallery/Gallery.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

/// The masks or the powerups tab; a collector has cards of everything, and upgrades waiting.
auto Tab(std::string_view tab, bool collector) {
    return [=](GalleryGame& game) {
        game.Enter();
        if (collector) {
            game.progress().coinsCount = 48'000;
            for (auto& mask : game.progress().masks) {
                mask.cards = 3 + mask.id * 7 % 40;
                mask.level = mask.id % 4;
            }
            for (auto& powerup : game.progress().powerups) {
                powerup.cards = 60;
                powerup.level = static_cast<int>(powerup.type) % 3;
            }
        }
        game.Do(fmt::format("tap {}", tab), "wait 1");
    };
}

/// The info of a mask that the player wears, or of one that can be upgraded.
auto Info(int maskId, int cards) {
    return [=](GalleryGame& game) {
        game.Enter();
        if (MaskState* state = game.progress().FindMaskState(maskId))
            state->cards = cards;
        game.shell().ShowMaskInfo("gallery", maskId);
        game.Do("until popup MaskInfoController");
    };
}

const GalleryArea Collection{
    {"mask-info-worn", Info(0, 3)},
    {"mask-info-upgrade", Info(5, 200)},
    {"tab-masks", Tab("TabMasks", false)},
    {"tab-masks-collector", Tab("TabMasks", true)},
    {"tab-powerups", Tab("TabPowerups", false)},
    {"tab-powerups-collector", Tab("TabPowerups", true)},
    {"tab-events", Tab("TabEvents", false)},
    {"tab-events-statuses",
     [](GalleryGame& game) {
         // Running, waiting to be completed, due to begin and locked, from the top down. The flag race's gate
         // is read as the game starts.
         Preferences tuning(game.driver().platform().dataFolder());
         tuning.SetString(QvRemoteConfig::ConfigKey, R"({"stages_to_event_blast_off":5})");
         tuning.Save();
         Tab("TabEvents", false)(game);
         constexpr int Day = 86'400;
         EventBossState& boss = game.progress().eventBossState;
         const int damage = boss.damage;
         boss.CreateNewEvent(static_cast<int>(GalleryTime) - 3 * Day, 2 * Day);
         boss.damage = damage + 3;
         game.Do("drag 81 60 81 110 0.6", "wait 1");
     }},
    {"tab-events-scrolled",
     [](GalleryGame& game) {
         Tab("TabEvents", false)(game);
         game.Do("drag 81 60 81 200 0.6", "wait 1");
     }},
};

} // namespace
} // namespace quillrun
