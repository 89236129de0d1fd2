#include "tools/harness/RunSearch.h"

#include "core/Gameplay/GameplayController.h"
#include "engine/Math/Scalar.h"
#include "tools/harness/Pathfinder.h"
#include "tools/harness/RunHarness.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillrun {
namespace {

constexpr std::array Swipes{Gesture::SwipeUp, Gesture::SwipeLeft, Gesture::SwipeRight, Gesture::SwipeDown};
/// The waits tried at a landing, in frames: a moment, and about a second.
constexpr std::array Waits{20, 60};
/// A try must end this many frames later than the best so far to be kept, so that the search does not
/// creep on a frame at a time towards the same end.
constexpr int Progress = 30;
/// How far back from the end the search looks for a landing to change, in seconds.
constexpr float Lookback = 10;
/// Landings on one cell closer together than this, in seconds, count as one.
constexpr float SameLanding = 1;

} // namespace

RunSearch::RunSearch(Start start, Done done, float seconds, int tries)
    : _start(std::move(start)), _done(std::move(done)), _seconds(seconds), _tries(tries) {}

RunSearch::Result RunSearch::Find() const {
    Result result{.tries = 1};
    Play best = PlayFrom({}, 0, {});
    Tried tried;
    while (!best.done) {
        std::optional<Play> further = Further(best, tried, result.tries);
        if (!further)
            break;
        best = std::move(*further);
    }
    result.found = best.done;
    result.swipes = std::move(best.swipes);
    return result;
}

std::optional<RunSearch::Play> RunSearch::Further(const Play& best, Tried& tried, int& tries) const {
    const int lookback = RoundToInt(Lookback / best.frameSeconds);
    const int sameLanding = RoundToInt(SameLanding / best.frameSeconds);
    std::vector<Swipe> branched;
    for (std::size_t landing = best.swipes.size(); landing-- > 0;) {
        const Swipe choice = best.swipes[landing];
        if (choice.frame < best.end - lookback)
            break;
        // A hero who goes to and fro lands on the same few cells again and again: a change at one of those
        // landings plays much as one at the next, so each cell is tried about once a second.
        if (std::ranges::any_of(branched, [&](const Swipe& later) {
                return later.cell == choice.cell && later.frame - choice.frame < sameLanding;
            }))
            continue;
        branched.push_back(choice);
        std::vector<Change> changes;
        for (const Gesture swipe : Swipes) {
            if (swipe != choice.gesture)
                changes.push_back({.gesture = swipe});
        }
        for (const int wait : Waits)
            changes.push_back({.wait = wait});
        for (const Change change : changes) {
            if (tries >= _tries)
                return std::nullopt;
            if (!tried.emplace(choice.frame, change.gesture, change.wait).second)
                continue;
            ++tries;
            if (Play next = PlayFrom(best, landing, change); next.done || next.end >= best.end + Progress) {
                // The choice made here before is known now too; the landings after it will all be new.
                tried.emplace(choice.frame, choice.gesture, 0);
                std::erase_if(tried, [&](const auto& key) { return std::get<0>(key) > choice.frame; });
                return next;
            }
        }
    }
    return std::nullopt;
}

RunSearch::Play RunSearch::PlayFrom(const Play& before, std::size_t branch, Change change) const {
    std::unique_ptr<RunHarness> harness = _start();
    GameplayController& run = harness->run();
    Pathfinder player;
    Play play{.frameSeconds = harness->frameSeconds()};
    const std::size_t kept = std::min(branch, before.swipes.size());
    play.swipes.assign(before.swipes.begin(), before.swipes.begin() + static_cast<std::ptrdiff_t>(kept));
    // The frame of the change, and the first on which the player's own choices count; with no change, the
    // player plays from the start.
    const int changeFrame = kept < before.swipes.size() ? before.swipes[kept].frame : -1;
    const int playerFrame = changeFrame < 0 ? 0 : changeFrame + std::max(change.wait, 1);
    std::size_t next = 0;
    for (int frame = 0; !(play.done = _done(*harness)) && run.playerAlive() && harness->time() < _seconds;
         ++frame) {
        // The player watches and chooses all along, so that when it takes over it knows what it would have
        // known had it made the swipes before the change itself.
        player.Watch();
        const Gesture choice = player.Choose(run);
        Gesture swipe = Gesture::None;
        if (frame == changeFrame)
            swipe = change.gesture;
        else if (frame >= playerFrame)
            swipe = choice;
        else if (next < kept && play.swipes[next].frame == frame)
            swipe = play.swipes[next++].gesture;
        if (swipe != Gesture::None) {
            if (frame >= changeFrame)
                play.swipes.push_back({frame, swipe, harness->heroCell()});
            run.ProcessGesture(swipe);
        }
        harness->RunFrames();
        harness->ForgetEvents();
        play.end = frame + 1;
    }
    return play;
}

bool RunSearch::Replay(RunHarness& harness, const std::vector<Swipe>& swipes, const Done& done,
                       float seconds) {
    GameplayController& run = harness.run();
    std::size_t next = 0;
    for (int frame = 0; !done(harness) && run.playerAlive() && harness.time() < seconds; ++frame) {
        if (next < swipes.size() && swipes[next].frame == frame)
            run.ProcessGesture(swipes[next++].gesture);
        harness.RunFrames();
        harness.ForgetEvents();
    }
    return done(harness);
}

} // namespace quillrun
