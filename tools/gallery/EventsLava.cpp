#include "app/Events/EventLava/EventLava.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// Noon UTC on 26 December 2026, the second hour of a lava tower that lasts a day.
constexpr std::int64_t LavaRunning = 1'798'290'000;

/// The player wins `won` stages and then loses one when `lost`; the last result is left to be shown when
/// `animate`, and the screen plays it before the picture is taken.
void OpenLava(GalleryGame& game, int won, bool lost, bool animate, std::string_view clock = "clock +0") {
    game.SetTime(LavaRunning);
    game.Start();
    for (int stage = 0; stage < won; ++stage) {
        EventLava::RedeemNewStage();
        EventLava::CompleteActiveStage(true);
    }
    if (lost) {
        EventLava::RedeemNewStage();
        EventLava::CompleteActiveStage(false);
    }
    if (!animate)
        EventLava::RedeemNewStage();
    game.Do(clock);
    game.Open(GameState::EventLava);
}

const GalleryArea EventsLava{
    {"event-lava-running", [](GalleryGame& game) { OpenLava(game, 0, false, false); }},
    {"event-lava-climbed", [](GalleryGame& game) { OpenLava(game, 2, false, true); }},
    {"event-lava-fallen", [](GalleryGame& game) { OpenLava(game, 3, true, true); }},
    {"event-lava-won", [](GalleryGame& game) { OpenLava(game, 5, false, true); }},
    {"event-lava-over", [](GalleryGame& game) { OpenLava(game, 1, false, false, "clock +86400"); }},
};

} // namespace
} // namespace quillrun
