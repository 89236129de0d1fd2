/*
 * Scales a small one-row glyph into coverage values from 0 to 255 and checks its edges at whole
 * and broken scales and with an outline.
 */
#include "engine/Text/GlyphRaster.h"

#include "engine/Text/Glyph.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

using testing::ElementsAre;

const Glyph TwoStems{.width = 3, .height = 1, .top = 1, .advance = 4, .ink = {1, 0, 1}};

TEST(GlyphRaster, IsCrispAtAWholeScale) {
    const GlyphRaster raster = GlyphRaster::Of(TwoStems, 2);
    EXPECT_EQ(raster.size, (Vec2i{6, 2}));
    EXPECT_THAT(raster.coverage, ElementsAre(255, 255, 0, 0, 255, 255, 255, 255, 0, 0, 255, 255));
}

TEST(GlyphRaster, StrokesWeighTheSameAtAnyScale) {
    const GlyphRaster raster = GlyphRaster::Of(TwoStems, 1.5f);
    // A stem is 1.5 pixels wide here, so one pixel is full and the next half covered. The second
    // stem starts at 2 * 1.5 = 3, which gives it the same pattern as the first.
    EXPECT_THAT(std::span(raster.coverage).last(5),
                ElementsAre(255, testing::AnyOf(127, 128), 0, 255, testing::AnyOf(127, 128)));
}

TEST(GlyphRaster, AJoiningLetterLeavesNoSeam) {
    Glyph joining = TwoStems;
    // With no gap before the next letter, the half-covered last pixel would show as a seam, so it
    // is expected full.
    joining.advance = joining.width;
    EXPECT_EQ(GlyphRaster::Of(joining, 1.5f).coverage.back(), 255);
}

TEST(GlyphRaster, AnOutlineReachesOutOnEverySide) {
    const GlyphRaster raster = GlyphRaster::Of(TwoStems, 1, 1);
    EXPECT_EQ(raster.offset, (Vec2i{-1, -1}));
    EXPECT_EQ(raster.size, (Vec2i{5, 3}));
    // The gap between the stems is one pixel wide, so the outline fills it too, and all 5 * 3
    // pixels are covered.
    EXPECT_THAT(raster.coverage, testing::Each(255));
}

} // namespace
} // namespace quillrun
