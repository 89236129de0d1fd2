/*
 * Checks placements made of a move, a turn in degrees and a scale on single points, forwards and
 * back.
 */
#include "engine/Math/Affine.h"

#include <gtest/gtest.h>

namespace quillrun {
namespace {

TEST(Affine, QuarterTurnsAreExact) {
    EXPECT_EQ(Affine::From({}, 90, {1, 1}).Apply({3, 1}), (Vec2{-1, 3}));
    // Scale comes before the turn: {3, 1} is mirrored to {-3, 1}, then turned to {3, -1}.
    EXPECT_EQ(Affine::From({}, -180, {-1, 1}).Apply({3, 1}), (Vec2{3, -1}));
    EXPECT_EQ(Affine::From({}, 630, {1, 1}).Apply({3, 1}), (Vec2{1, -3}));
}

TEST(Affine, UnapplyUndoesApplyAndSurvivesAFlattenedAxis) {
    const Affine placement = Affine::From({5, -2}, 33, {-2, 0.5f});
    EXPECT_LT(Distance(placement.Unapply(placement.Apply({7, 4})), {7, 4}), 1e-4f);
    // The flattened axis cannot be recovered and gives 0, while x gives (5 - 1) / 2.
    EXPECT_EQ(Affine::From({1, 1}, 0, {2, 0}).Unapply({5, 9}), (Vec2{2, 0}));
}

} // namespace
} // namespace quillrun
