#include "app/Events/EventRoad/EventRoad.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// An hour into a dice board race, which begins 47 hours after noon UTC on 26 December 2026.
constexpr std::int64_t RoadRunning = 1'798'290'000 + 169'200 + 3600;

/// The player stands at `position` with `dice` to roll, and the rivals at theirs; a rival whose live
/// position is ahead of its shown one walks there as the screen opens.
void OpenRoad(GalleryGame& game, bool started, int position, int dice, std::vector<int> rivals,
              std::string_view clock = "clock +0") {
    game.SetTime(RoadRunning);
    game.Start();
    EventRoadState& road = game.progress().eventRoadState;
    road.started = started;
    road.dices = dice;
    std::size_t rival = 0;
    for (EventPlayerData& player : road.players) {
        if (player.you) {
            player.score = player.score1 = position;
        } else if (rival < rivals.size()) {
            player.score = player.score1 = rivals[rival++];
        }
        player.ts1 = static_cast<int>(RoadRunning);
    }
    road.finished = position >= EventRoad::Settings::Instance().stepsCount() ||
                    std::ranges::count(rivals, EventRoad::Settings::Instance().stepsCount()) > 0;
    game.Do(clock);
    game.Open(GameState::EventRoad);
}

const GalleryArea EventsRoad{
    {"event-road-start",
     [](GalleryGame& game) {
         OpenRoad(game, false, 0, 0, {0, 0, 0});
     }},
    {"event-road-running",
     [](GalleryGame& game) {
         OpenRoad(game, true, 12, 3, {4, 17, 9});
     }},
    {"event-road-no-dice",
     [](GalleryGame& game) {
         OpenRoad(game, true, 21, 0, {26, 30, 2});
     }},
    {"event-road-won",
     [](GalleryGame& game) {
         OpenRoad(game, true, 48, 1, {40, 33, 44});
     }},
    {"event-road-lost",
     [](GalleryGame& game) {
         OpenRoad(game, true, 37, 2, {48, 22, 41});
     }},
    {"event-road-over",
     [](GalleryGame& game) {
         OpenRoad(game, true, 15, 1, {20, 8, 11}, "clock +86400");
     }},
};

} // namespace
} // namespace quillrun
