#pragma once

#include "core/Interfaces/Gesture.h"
#include "engine/Math/Vec2.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace quillrun {

class RunHarness;

/// A search for swipes that carry a run through, with the pathfinding player as its guide. The player plays
/// the run; where the hero dies, the run is played again from the start with the same swipes up to one of the
/// last landings, and there the hero dashes another way, or waits a while, and the player plays on. The first
/// try that lasts a while longer is kept, and the search goes on from where it ends; it gives up when no try
/// lasts longer, when a run is out of time, or when it has played the run as often as it may. A run is the
/// same each time it is played with the same swipes on the same frames, so the swipes found win whenever they
/// are played again; `Replay` does so, without the player.
class RunSearch {
public:
    /// A swipe, and the frame of the run on which it is made, counted from the start.
    struct Swipe {
        int frame = 0;
        Gesture gesture = Gesture::None;
        /// Where the hero stood, in the harness's cells.
        Vec2i cell;
    };

    /// Starts a new run, exactly as the first one started: in an engine of its own, since a pooled object
    /// behaves a little differently the first time it is used. The search lets go of the last run first.
    using Start = std::function<std::unique_ptr<RunHarness>()>;
    /// Whether the run has got where it should.
    using Done = std::function<bool(const RunHarness&)>;

    struct Result {
        /// Whether the swipes carry the run through, or only as far as the search got.
        bool found = false;
        std::vector<Swipe> swipes;
        /// How many times the run was played, the first time included.
        int tries = 0;
    };

    /// `seconds` bounds each run in game time; `tries` bounds how many times it is played.
    RunSearch(Start start, Done done, float seconds, int tries);

    /// Plays the run until its swipes are found or the search gives up.
    Result Find() const;

    /// Plays these swipes on their frames until `done`, a death, or this much game time; answers `done`.
    static bool Replay(RunHarness& harness, const std::vector<Swipe>& swipes, const Done& done,
                       float seconds);

private:
    /// What is tried at a landing instead of the player's choice: another swipe, or a wait of this many
    /// seconds before the player chooses again.
    struct Change {
        Gesture gesture = Gesture::None;
        float wait = 0;
    };
    /// One play of the run.
    struct Attempt {
        /// The length of its frames, in seconds.
        float frameSeconds = 0;
        std::vector<Swipe> swipes;
        /// The frame on which it ended, and whether it got where it should or the hero died.
        int end = 0;
        bool done = false;
        bool died = false;
    };
    /// The changes tried at landings, by the frame of the landing, the swipe and the wait. A change plays the
    /// same whatever came after its landing, so the search need not try it again while the landing stays.
    using Tried = std::set<std::tuple<int, Gesture, float>>;

    /// The first change at one of the last landings of `best` that makes the run last longer, counted in
    /// `tries`.
    std::optional<Attempt> Further(const Attempt& best, Tried& tried, int& tries) const;
    /// Plays the swipes before `branch` as they are, then `change` at that landing, then the player's
    /// choices.
    Attempt PlayFrom(const Attempt& before, std::size_t branch, Change change) const;

    Start _start;
    Done _done;
    float _seconds;
    int _tries;
};

} // namespace quillrun
