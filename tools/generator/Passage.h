#pragma once

#include "tools/generator/Sketch.h"
#include "tools/generator/StagePlan.h"

#include <optional>

namespace quillrun {

class RandomStream;

/// An opening in a room's border, and the way that the hero goes through it.
struct Door {
    Vec2i cell;
    Vec2i heading;
};

/// The corridor from one room's door to the next one's: a bend, a hairpin, some stairs or a meander, in short
/// steps or long sweeps, dressed to suit the stage. Now and then a nook goes off one of its corners with a
/// place for a star at its end. It always has a corner to stop in, so that nobody dashes blind into a room.
struct Passage {
    Sketch sketch;
    /// Its last cell, which is the next room's door.
    Door end;
    int swipesCount = 0;
    /// Of those, the swipes taken across halls and into nooks, which hold no mechanism.
    int asideSwipesCount = 0;

    /// Nothing when it runs into what is carved already.
    static std::optional<Passage> Dig(const Sketch& carved, Door from, const StagePlan& plan,
                                      RandomStream& random);
};

} // namespace quillrun
