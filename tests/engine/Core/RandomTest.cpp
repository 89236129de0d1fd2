/*
 * Draws from seeded RandomStreams to pin down the limits of Range and the repeatability of a seed.
 */
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace quillrun {
namespace {

TEST(RandomStream, RangesAreHalfOpenAndNeverOverflow) {
    RandomStream random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
    // An upper bound at or below the lower one leaves nothing to draw, and the lower bound comes
    // back.
    EXPECT_EQ(random.Range(5, 1), 5);
    // The distance between these bounds does not fit in an int.
    EXPECT_NE(random.Range(INT_MIN, INT_MAX), random.Range(INT_MIN, INT_MAX));
}

TEST(RandomStream, ACopyReplaysTheSameDrawsAndAnotherSeedDoesNot) {
    RandomStream random(42);
    RandomStream saved = random;
    const float drawn = random.Value();
    EXPECT_EQ(saved.Value(), drawn);
    EXPECT_NE(RandomStream(43).Value(), drawn);
}

} // namespace
} // namespace quillrun
