#pragma once

#include "engine/Math/Vec2.h"
#include "tests/support/EngineTest.h"

#include <vector>

namespace quillrun {

/// A small story grid, and what several ways of playing it must lead to.
struct TileCase {
    struct Play {
        std::string moves;
        /// As the harness sums them up, without the run's start and activation.
        std::string reports;
        /// Where a living hero ends.
        std::optional<Vec2i> cell = {};
    };

    std::string name;
    std::string grid;
    std::vector<Play> plays;
};

void PrintTo(const TileCase& tileCase, std::ostream* out);

/// Plays each case as it is drawn and mirrored, all with one pool. Instantiate it with a table.
class TileCaseTest : public EngineTest, public testing::WithParamInterface<TileCase> {};

} // namespace quillrun
