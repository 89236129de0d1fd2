#include "app/Events/EventRace/EventRace.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// An hour into a flag race, which begins 23 hours after noon UTC on 26 December 2026 and lasts a day.
constexpr std::int64_t RaceRunning = 1'798'290'000 + 82'800 + 3600;

/// The racers' shown and live flags, in lane order; the player runs in the middle lane.
void OpenRace(GalleryGame& game, bool started, std::array<int, 5> shown, std::array<int, 5> live,
              std::string_view clock = "clock +0") {
    game.SetTime(RaceRunning);
    game.Start();
    EventRaceState& race = game.progress().eventRaceState;
    race.started = started;
    for (std::size_t lane = 0; lane < race.players.size() && lane < shown.size(); ++lane) {
        race.players[lane].score = shown[lane];
        race.players[lane].score1 = live[lane];
        race.players[lane].ts1 = static_cast<int>(RaceRunning) - static_cast<int>(lane);
    }
    const int target = EventRace::Settings::Instance().flagsTarget;
    race.finished = std::ranges::max(live) >= target;
    game.Do(clock);
    game.Open(GameState::EventRace);
}

const GalleryArea EventsRace{
    {"event-race-start", [](GalleryGame& game) { OpenRace(game, false, {}, {}); }},
    {"event-race-running",
     [](GalleryGame& game) {
         OpenRace(game, true, {3, 9, 6, 12, 1}, {3, 9, 6, 12, 1});
     }},
    {"event-race-climb",
     [](GalleryGame& game) {
         OpenRace(game, true, {3, 9, 6, 12, 1}, {5, 11, 14, 12, 4});
     }},
    {"event-race-won",
     [](GalleryGame& game) {
         OpenRace(game, true, {8, 17, 20, 14, 9}, {8, 17, 20, 14, 9});
     }},
    {"event-race-third",
     [](GalleryGame& game) {
         OpenRace(game, true, {20, 7, 12, 15, 3}, {20, 7, 12, 15, 3});
     }},
    {"event-race-over",
     [](GalleryGame& game) {
         OpenRace(game, true, {4, 6, 5, 2, 8}, {4, 6, 5, 2, 8}, "clock +86400");
     }},
};

} // namespace
} // namespace quillrun
