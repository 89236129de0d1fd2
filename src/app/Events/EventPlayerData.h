#pragma once

#include "engine/Storage/Fields.h"

#include <string>

namespace quillrun {

/// One participant of a competitive event: the player or a simulated opponent. Times are Unix seconds.
struct EventPlayerData {
    bool you = false;
    /// Empty for the player.
    std::string name;
    /// What the tables show and rank by, and when it last changed. The earlier time wins a tie.
    int score = 0;
    int ts = 0;
    /// The live score, which the screens have yet to catch up with, and its time.
    int score1 = 0;
    int ts1 = 0;
    /// Which set of avatars `icon` indexes.
    bool male = false;
    /// An opponent's strength, from 0 to 4.
    int grade = 0;
    int icon = 0;
    /// When an opponent's clock started.
    int uts = 0;
    /// Seconds between two plays of an opponent.
    int period = 0;

    void ShowLiveScore() {
        score = score1;
        ts = ts1;
    }

    QUILLRUN_FIELDS(you, name, score, ts, score1, ts1, male, grade, icon, uts, period)
};

} // namespace quillrun
