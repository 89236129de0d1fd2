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
/// The waits tried at a landing, in seconds: a moment, and a second.
constexpr std::array Waits{1.0f / 3, 1.0f};
/// A try must end this much later than the best so far to be kept, in seconds, so that the search does not
/// creep on a frame at a time towards the same end.
constexpr float Progress = 0.5f;
/// How far back from the end the search looks for a landing to change, in seconds; the last landing is
/// looked at however long ago it was.
constexpr float Lookback = 10;
/// Landings on one cell closer together than this, in seconds, count as one.
constexpr float SameLanding = 1;

} // namespace

RunSearch::RunSearch(Start start, Done done, float seconds, int tries)
    : _start(std::move(start)), _done(std::move(done)), _seconds(seconds), _tries(tries) {}

RunSearch::Result RunSearch::Find() const {
    Result result{.tries = 1};
    Attempt best = PlayFrom({}, 0, {});
    Tried tried;
    // A run that is out of time lasts as long as any can, so only one that dies is played again.
    while (best.died) {
        std::optional<Attempt> further = Further(best, tried, result.tries);
        if (!further)
            break;
        best = std::move(*further);
    }
    result.found = best.done;
    result.swipes = std::move(best.swipes);
    return result;
}

std::optional<RunSearch::Attempt> RunSearch::Further(const Attempt& best, Tried& tried, int& tries) const {
    const auto frames = [&](float seconds) { return RoundToInt(seconds / best.frameSeconds); };
    std::vector<Swipe> branched;
    for (std::size_t landing = best.swipes.size(); landing-- > 0;) {
        const Swipe choice = best.swipes[landing];
        if (choice.frame < best.end - frames(Lookback) && !branched.empty())
            break;
        // A hero who goes to and fro lands on the same few cells again and again: a change at one of those
        // landings plays much as one at the next, so each cell is tried about once a second.
        if (std::ranges::any_of(branched, [&](const Swipe& later) {
                return later.cell == choice.cell && later.frame - choice.frame < frames(SameLanding);
            }))
            continue;
        branched.push_back(choice);
        std::vector<Change> changes;
        for (const Gesture swipe : Swipes) {
            if (swipe != choice.gesture)
                changes.push_back({.gesture = swipe});
        }
        for (const float wait : Waits)
            changes.push_back({.wait = wait});
        for (const Change change : changes) {
            if (tries >= _tries)
                return std::nullopt;
            if (!tried.emplace(choice.frame, change.gesture, change.wait).second)
                continue;
            ++tries;
            if (Attempt next = PlayFrom(best, landing, change);
                next.done || next.end >= best.end + frames(Progress)) {
                // The choice made here before is known now too; the landings after it will all be new.
                tried.emplace(choice.frame, choice.gesture, 0.0f);
                std::erase_if(tried, [&](const auto& key) { return std::get<0>(key) > choice.frame; });
                return next;
            }
        }
    }
    return std::nullopt;
}

RunSearch::Attempt RunSearch::PlayFrom(const Attempt& before, std::size_t branch, Change change) const {
    const std::unique_ptr<RunHarness> harness = _start();
    GameplayController& run = harness->run();
    Pathfinder player;
    Attempt attempt{.frameSeconds = harness->frameSeconds()};
    const std::size_t kept = std::min(branch, before.swipes.size());
    attempt.swipes.assign(before.swipes.begin(), before.swipes.begin() + static_cast<std::ptrdiff_t>(kept));
    // The frame of the change, and the first on which the player's own choices count; with no change, the
    // player plays from the start.
    const int changeFrame = kept < before.swipes.size() ? before.swipes[kept].frame : -1;
    const int playerFrame =
        changeFrame < 0 ? 0 : changeFrame + std::max(RoundToInt(change.wait / attempt.frameSeconds), 1);
    std::size_t next = 0;
    for (int frame = 0; !(attempt.done = _done(*harness)) && run.playerAlive() && harness->time() < _seconds;
         ++frame) {
        // The player watches and chooses all along, so that it has seen all that happened before it takes
        // over.
        player.Watch();
        const Gesture choice = player.Choose(run);
        Gesture swipe = Gesture::None;
        if (frame == changeFrame)
            swipe = change.gesture;
        else if (frame >= playerFrame)
            swipe = choice;
        else if (next < kept && attempt.swipes[next].frame == frame)
            swipe = attempt.swipes[next++].gesture;
        if (swipe != Gesture::None) {
            if (frame >= changeFrame)
                attempt.swipes.push_back({frame, swipe, harness->heroCell()});
            run.ProcessGesture(swipe);
        }
        harness->RunFrames();
        harness->ForgetEvents();
        attempt.end = frame + 1;
    }
    attempt.died = !attempt.done && !run.playerAlive();
    return attempt;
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
