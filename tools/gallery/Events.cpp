/*
 * Lists the pictures of the live events as pairs of a name and a setup function. The Open helpers
 * share one order: set the clock, start the game, overwrite the event's saved state, move the
 * clock if asked, then open the screen. The clock has to come before the start, and the state
 * after it, because the progress they edit is reached once the game is up. Opening starts nothing
 * a second time, so the edited values are what the screen finds. The times are offsets from
 * BossRunning, which places one event inside its run and another between two runs.
 */
#include "app/Data/MaskOwnership.h"
#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/Events/EventWord/EventWord.h"
#include "tools/gallery/Gallery.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

/// Noon UTC on 26 December 2026, the second hour of a boss clash.
constexpr std::int64_t BossRunning = 1'798'290'000;
/// Two days on, between two boss clashes.
constexpr std::int64_t BossBetween = BossRunning + 2 * 86'400;
/// The start of the boss clash that runs at BossRunning, and its length.
constexpr int BossStart = 1'798'286'400;
// A clash from BossStart ends at 1,798,459,200. BossRunning lies one hour after its start and
// BossBetween one hour after its end, so changing either number can move pictures out of the phase
// that they are meant to show.
constexpr int BossDuration = 2 * 86'400;

/// The next clash brings the other boss.
constexpr std::int64_t NextBossRunning = BossRunning + 4 * 86'400;

// The clock defaults to the first clash; passing NextBossRunning gives the same setup four days
// later, with the other boss. For damage 12 and 2 lives used, the state holds 2 current attempts
// and 5 in total.
void OpenBoss(GalleryGame& game, int damage, int livesUsed, std::int64_t time = BossRunning) {
    game.SetTime(time);
    game.Start();
    EventBossState& boss = game.progress().eventBossState;
    boss.damage = damage;
    boss.attempts = livesUsed;
    boss.attemptsAll = livesUsed + 3;
    // The last attempt is dated five minutes before the clock, so it must follow `time` and not a
    // fixed constant. The field is an int: the latest time passed here, 1,798,635,600, still fits
    // in 32 bits.
    boss.attemptTimestamp = static_cast<int>(time) - 300;
    game.progress().bossesDefeated = 4;
    // Comes last, since opening the screen also runs frames, and those should already see the
    // damage and lives set above.
    game.Open(GameState::EventBoss);
}

/// A skulls league runs at BossRunning too, until two hours later on the next day.
constexpr std::int64_t ScullsOver = BossRunning + 86'400;

/// `shown` of the player's skulls stand in the table, and `live` have been won.
void OpenSculls(GalleryGame& game, int shown, int live, std::string_view clock = "clock +0") {
    game.SetTime(BossRunning);
    game.Start();
    // The rivals keep the scores that the started game gave them; the loop changes just the
    // entries marked as the player.
    for (EventPlayerData& player : game.progress().eventScullsState.players)
        if (player.you) {
            player.score = shown;
            // Two different values leave a gap between the table and the real score. The climb
            // picture uses 0 and 40, while the running one uses 14 for both.
            player.score1 = live;
        }
    // The clock moves after the scores are in place and before the screen opens. With +86400 the
    // screen is therefore opened a day later, at ScullsOver, on a league that already holds the
    // player's 25 skulls.
    game.Do(clock);
    game.Open(GameState::EventSculls);
}

/// A season runs at BossRunning, its twelfth day of fourteen. `crowns` have been earned, `claimed` of the
/// first steps' rewards taken, and the screen opens on `tab`.
void OpenSeason(GalleryGame& game, int crowns, int claimed, std::string_view clock = "clock +0",
                std::string_view tab = {}) {
    game.SetTime(BossRunning);
    game.Start();
    // The game gets a moment to run before the season's status is updated, and the update comes
    // before the edits below, which rely on the season's reward steps being there.
    game.Do("wait 0.1");
    EventSeason::UpdateStatus();
    EventSeasonState& season = game.progress().eventSeasonState;
    season.crownsCount = crowns;
    // Both counts get the same number, so the season opens with no newly earned crowns between the
    // previous count and the current one.
    season.crownsPrevious = crowns;
    // The second condition lets a caller ask for more steps than the season has: the forge picture
    // passes 30, and the loop stops at the last step if there are fewer. A step can hold several
    // rewards, and all of them are marked.
    for (int step = 0; step < claimed && step < std::ssize(season.rewards); ++step)
        for (EventSeasonReward& reward : season.rewards[static_cast<std::size_t>(step)].rewards)
            reward.claimed = 1;
    // The over picture adds 259,200 seconds, three days, which carries the twelfth day past the
    // end of a fourteen-day season.
    game.Do(clock);
    game.Open(GameState::EventSeason);
    // The tab can be tapped once the season's screen is open, so this follows Open. Without a tab,
    // the screen stays on whichever one it opens with.
    if (!tab.empty())
        game.Do(fmt::format("tap {}", tab), "wait 0.5");
}

/// The snake league begins 23 hours after BossRunning.
constexpr std::int64_t SnakeRunning = BossRunning + 82'800 + 3600;

/// The player's best run, the last run, and the lives in use.
void OpenSnake(GalleryGame& game, int best, int last, int livesUsed, std::string_view clock = "clock +0") {
    // SnakeRunning is exactly one day after BossRunning: 23 hours until the league begins, and one
    // more hour to be inside it.
    game.SetTime(SnakeRunning);
    game.Start();
    EventSnakeState& snake = game.progress().eventSnakeState;
    for (EventPlayerData& player : snake.players)
        if (player.you) {
            player.score = best;
            // For the climb picture the best is 4 and the last run 60, so the new run beats the
            // old best; the others pass 0 as the last run.
            player.score1 = last;
        }
    snake.attempts = livesUsed;
    // Counted back from SnakeRunning and not from the moved clock, so in the over picture the last
    // attempt is two days and 200 seconds old.
    snake.attemptTimestamp = static_cast<int>(SnakeRunning) - 200;
    game.Do(clock);
    game.Open(GameState::EventSnake);
}

/// The announcement of an event between two occurrences.
auto ShowSoon(GameState event, std::int64_t time) {
    // The event and the time are captured by value, because the function runs long after ShowSoon
    // has returned.
    return [=](GalleryGame& game) {
        game.SetTime(time);
        game.Enter();
        game.shell().ShowEvent(event);
        game.Do("until button Close");
    };
}

/// The gems seeker begins 47 hours after BossRunning, with one stage a day.
constexpr std::int64_t GemsStart = BossRunning + 169'200;

/// `days` days in, with the first `won` stages won and the first `claimed` of them claimed.
void OpenGems(GalleryGame& game, int days, int won, int claimed, std::string_view clock = "clock +0") {
    // The extra hour keeps the clock off the boundary between two daily stages. With `days` at 3
    // it stands three days and one hour after the start, which is in the fourth day.
    game.SetTime(GemsStart + days * 86'400 + 3600);
    game.Start();
    std::vector<LevelDataEventGems>& stages = game.progress().eventGemsState.stages;
    for (int index = 0; index < static_cast<int>(stages.size()); ++index) {
        // Both flags are written for every stage, also to false, so nothing is left over from the
        // start. With 3 won and 2 claimed, stages 0 to 2 are completed and 0 and 1 claimed, which
        // leaves stage 2 with a reward to take.
        stages[static_cast<std::size_t>(index)].completed = index < won;
        stages[static_cast<std::size_t>(index)].claimed = index < claimed;
    }
    game.Do(clock);
    game.Open(GameState::EventGems);
}

/// The flag race begins 23 hours after BossRunning.
constexpr std::int64_t RaceRunning = BossRunning + 82'800 + 3600;

/// The racers' flags, in lane order, the player's in the middle; `started` false before Start.
void OpenRace(GalleryGame& game, std::vector<int> flags, bool started, bool finished = false,
              std::string_view clock = "clock +0") {
    game.SetTime(RaceRunning);
    game.Start();
    EventRaceState& race = game.progress().eventRaceState;
    race.started = started;
    race.finished = finished;
    // The loop ends at the shorter of the two lists, so surplus flags are ignored and surplus
    // lanes keep their scores. Of {12, 5, 9, 17, 2}, lane 2 gets 9, which is the player's.
    for (std::size_t lane = 0; lane < race.players.size() && lane < flags.size(); ++lane)
        race.players[lane].score = race.players[lane].score1 = flags[lane];
    game.Do(clock);
    game.Open(GameState::EventRace);
}

/// A colour quest begins an hour before BossBetween.
constexpr std::int64_t ColorRunning = BossBetween;

/// The first `won` stages won, with `livesUsed` lives in use.
void OpenColor(GalleryGame& game, int won, int livesUsed, std::string_view clock = "clock +0") {
    game.SetTime(ColorRunning);
    game.Start();
    EventColorState& color = game.progress().eventColorState;
    // Stages are picked by their own `index` and not by their place in the list, so with 2 won,
    // those with index 0 and 1 are completed.
    for (LevelDataEventColor& stage : color.stages)
        if (stage.index < won) {
            stage.completed = true;
            // A won stage also leaves its picture in the gallery, so the pack, sprite and colours
            // are taken from the stage itself to keep the two in agreement.
            game.progress().eventColorGallery.AddImage(color.imagesPackIndex, stage.spriteIndex,
                                                       stage.colorsIndex);
        }
    color.attempts = livesUsed;
    color.attemptTimestamp = static_cast<int>(ColorRunning) - 300;
    game.Do(clock);
    game.Open(GameState::EventColor);
}

/// The first pack complete, two pictures of the second, and one of the last, in stage colours of their own.
void OpenGallery(GalleryGame& game) {
    game.SetTime(BossRunning);
    game.Start();
    EventColorGallery& gallery = game.progress().eventColorGallery;
    // Six pictures fill pack 0, and the image number doubles as the colours index, so picture 3
    // gets colours 3. The calls below pass pack, picture and colours in that same order.
    for (int image = 0; image < 6; ++image)
        gallery.AddImage(0, image, image);
    gallery.AddImage(1, 4, 2);
    gallery.AddImage(1, 1, 5);
    gallery.AddImage(4, 0, 3);
    // The pictures are added before the main screen is entered and the gallery shown over it, so
    // the gallery finds them in place.
    game.Enter();
    game.shell().ShowEventColorGallery();
}

const GalleryArea Events{
    {"event-boss-soon",
     [](GalleryGame& game) {
         game.SetTime(BossBetween);
         game.Enter();
         game.shell().ShowEvent(GameState::EventBoss);
         game.Do("until button Close");
     }},
    {"event-boss-open",
     [](GalleryGame& game) {
         game.SetTime(BossBetween);
         game.Enter();
         game.shell().ShowEvent(GameState::EventBoss);
         // The popup stays up while the clock moves. BossBetween plus 173,000 seconds is 200
         // seconds past NextBossRunning, so the next clash is under way, and the wait for Open
         // lasts until the popup shows it.
         game.Do("until button Close", "clock +173000", "until button Open");
     }},
    {"event-boss-running", [](GalleryGame& game) { OpenBoss(game, 12, 2); }},
    {"event-boss-no-lives", [](GalleryGame& game) { OpenBoss(game, 21, 5); }},
    {"event-boss-won", [](GalleryGame& game) { OpenBoss(game, 30, 1); }},
    {"event-boss-ape", [](GalleryGame& game) { OpenBoss(game, 4, 0, NextBossRunning); }},
    {"event-boss-ape-won", [](GalleryGame& game) { OpenBoss(game, 30, 3, NextBossRunning); }},
    {"event-boss-over",
     [](GalleryGame& game) {
         game.SetTime(BossBetween);
         // The finished clash has to be in the save before Open launches the game. It ended an
         // hour before this clock, with 7 damage done in 4 attempts, so the game meets it as one
         // that ran out while the player was away.
         game.SeedSave(
             fmt::format(R"({{"notificationAsked":true,"gameProgress":{{"tutorialComplete":true,)"
                         R"("eventBossState":{{"ts":{},"duration":{},"damage":7,"attemptsAll":4}}}}}})",
                         BossStart, BossDuration));
         game.Open(GameState::EventBoss);
     }},
    {"event-sculls-soon",
     [](GalleryGame& game) {
         game.SetTime(ScullsOver);
         game.Enter();
         game.shell().ShowEvent(GameState::EventSculls);
         game.Do("until button Close");
     }},
    {"event-sculls-running", [](GalleryGame& game) { OpenSculls(game, 14, 14); }},
    {"event-sculls-climb", [](GalleryGame& game) { OpenSculls(game, 0, 40); }},
    {"event-sculls-over", [](GalleryGame& game) { OpenSculls(game, 25, 25, "clock +86400"); }},
    {"event-sculls-strip",
     [](GalleryGame& game) {
         game.SetTime(BossRunning);
         game.Start();
         for (EventPlayerData& player : game.progress().eventScullsState.players)
             if (player.you)
                 player.score = player.score1 = 12;
         game.Open(GameState::MainMenu);
         // The gain comes after both scores were levelled at 12, or that assignment would wipe it
         // out. The run is then finished before the defeat popup is shown.
         EventSculls::IncrementScore(30);
         EventSculls::FinishGame();
         game.shell().ShowStageDefeat("gallery", {});
         game.Do("wait 3");
     }},
    {"event-snake-soon",
     [](GalleryGame& game) {
         game.SetTime(BossRunning);
         game.Enter();
         game.shell().ShowEvent(GameState::EventSnake);
         game.Do("until button Close");
     }},
    {"event-snake-running", [](GalleryGame& game) { OpenSnake(game, 18, 0, 2); }},
    {"event-snake-climb", [](GalleryGame& game) { OpenSnake(game, 4, 60, 0); }},
    {"event-snake-no-lives", [](GalleryGame& game) { OpenSnake(game, 9, 0, 5); }},
    {"event-snake-over", [](GalleryGame& game) { OpenSnake(game, 30, 0, 1, "clock +172800"); }},
    {"event-gems-soon", ShowSoon(GameState::EventGems, BossRunning)},
    {"event-color-soon", ShowSoon(GameState::EventColor, BossRunning)},
    {"event-color-picture",
     [](GalleryGame& game) {
         game.SetTime(ColorRunning);
         game.Start();
         // Here a stage is started and won through the event's own calls, where OpenColor writes
         // the fields directly, so the win popup has a freshly won stage behind it.
         EventColor::StartActiveStage(false);
         EventColor::CompleteActiveStage(true);
         game.Open(GameState::EventColor);
         game.shell().ShowEventColorWinPopup();
         game.Do("until button Continue");
     }},
    {"event-race-soon", ShowSoon(GameState::EventRace, BossRunning)},
    {"event-road-soon", ShowSoon(GameState::EventRoad, BossRunning)},
    {"event-lava-soon", ShowSoon(GameState::EventLava, BossBetween)},
    {"event-season-soon", ShowSoon(GameState::EventSeason, BossRunning + 3 * 86'400)},
    {"event-season-running", [](GalleryGame& game) { OpenSeason(game, 8, 0); }},
    {"event-season-mission-done",
     [](GalleryGame& game) {
         game.SetTime(BossRunning);
         game.Start();
         game.Do("wait 0.1");
         EventSeason::UpdateStatus();
         // The mission list must exist first, hence the status update above; `at` throws if there
         // is no second daily mission. The value is far beyond an ordinary count, to meet the
         // mission's target.
         game.progress().eventSeasonState.missionsDay.at(1).value = 1'000'000;
         game.Open(GameState::EventSeason);
     }},
    {"event-season-rewards", [](GalleryGame& game) { OpenSeason(game, 64, 3); }},
    {"event-season-forge", [](GalleryGame& game) { OpenSeason(game, 720, 30, "clock +0", "Rewards"); }},
    {"event-season-over", [](GalleryGame& game) { OpenSeason(game, 64, 2, "clock +259200"); }},
    {"event-mask-trial",
     [](GalleryGame& game) {
         game.SetTime(BossRunning);
         game.Start();
         // Every mask is open in this edition; a trial lends only one that has to be won.
         MaskOwnership::Override([](int maskId) { return maskId == 0; });
         // Mask 12 is one that the override above reports as not owned. The trial is dated 7,200
         // seconds before the clock, and the fields not named here take their defaults.
         game.progress().eventMaskState = {.timestamp = BossStart - 3600, .maskId = 12};
         // The controller is initialized and updated after the state is replaced and before the
         // main screen and the popup, so that they come up with this trial.
         EventMaskController::Instance().Initialize();
         EventMaskController::Instance().UpdateStatus();
         game.Enter();
         game.shell().ShowEventMaskPopup("gallery");
         game.Do("until button Select");
     }},
    {"event-color-running", [](GalleryGame& game) { OpenColor(game, 2, 1); }},
    {"event-color-no-lives", [](GalleryGame& game) { OpenColor(game, 1, 3); }},
    {"event-color-won", [](GalleryGame& game) { OpenColor(game, 5, 0); }},
    {"event-color-over", [](GalleryGame& game) { OpenColor(game, 3, 0, "clock +172800"); }},
    {"event-color-list",
     [](GalleryGame& game) {
         game.SetTime(ColorRunning);
         game.Enter();
         // One attempt is marked as used before the tab is opened, so the list is shown with the
         // event already begun.
         game.progress().eventColorState.attempts = 1;
         game.Do("tap TabEvents", "wait 1");
     }},
    {"event-color-gallery",
     [](GalleryGame& game) {
         OpenGallery(game);
         game.Do("until button Close");
     }},
    {"event-color-preview",
     [](GalleryGame& game) {
         OpenGallery(game);
         // Each tap waits for its screen: a picture can be tapped once the gallery's Close button
         // is there, and the preview is ready when ClosePreview appears.
         game.Do("until button Close", "tap Picture", "until button ClosePreview");
     }},
    {"event-gems-running", [](GalleryGame& game) { OpenGems(game, 3, 3, 3); }},
    {"event-gems-claim", [](GalleryGame& game) { OpenGems(game, 3, 3, 2); }},
    {"event-gems-won", [](GalleryGame& game) { OpenGems(game, 6, 7, 7); }},
    {"event-gems-over", [](GalleryGame& game) { OpenGems(game, 6, 4, 4, "clock +172800"); }},
    {"event-race-start",
     [](GalleryGame& game) {
         OpenRace(game, {0, 0, 0, 0, 0}, false);
     }},
    {"event-race-running",
     [](GalleryGame& game) {
         OpenRace(game, {12, 5, 9, 17, 2}, true);
     }},
    {"event-race-won",
     [](GalleryGame& game) {
         OpenRace(game, {21, 8, 30, 26, 4}, true, true);
     }},
    {"event-race-over",
     [](GalleryGame& game) {
         OpenRace(game, {14, 6, 11, 19, 3}, true, false, "clock +172800");
     }},
    {"event-word-won",
     [](GalleryGame& game) {
         game.SetTime(BossRunning);
         game.Enter();
         EventWordState& word = game.progress().eventWordState;
         // Copies the word's letters into the collected ones, which completes whatever word the
         // event has at this time. It must come before the check below, which is there to bring up
         // the win popup.
         word.letters.assign(word.word.begin(), word.word.end());
         game.shell().CheckEventWordWinPopup();
         game.Do("until button Claim");
     }},
};

} // namespace
} // namespace quillrun
