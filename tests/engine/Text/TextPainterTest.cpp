/*
 * Draws frame after frame of large ideographs, so that the painter has to drop old rasters, and
 * checks both the memory it keeps and the picture it makes. DrawFrame refills the same list each
 * time, so the test copies the list beforehand to have something to compare with.
 */
#include "engine/Text/TextPainter.h"

#include "engine/Render/DrawList.h"
#include "engine/Text/Fonts.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/Utf8.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class TextPainterTest : public EngineTest {
protected:
    /// A frame of large ideographs, from `first` on.
    void DrawFrame(char32_t first, int count) {
        std::u32string text;
        for (int i = 0; i < count; ++i)
            text += static_cast<char32_t>(first + i);
        list.Reset({2000, 2000});
        // At 12 pixels for a unit the rasters get large, and a few frames are enough to reach the
        // budget.
        list.setView(Affine::From({}, 0, {PixelsPerUnit, PixelsPerUnit}));
        painter.Draw(list, TextLayout::Of(EncodeUtf8(text), {.size = 16}, fonts), {0, 100}, {}, {});
    }

    static constexpr float PixelsPerUnit = 12;
    Fonts fonts;
    TextPainter painter;
    DrawList list;
};

TEST_F(TextPainterTest, KeepsRastersWithinItsBudgetAndNeverThoseOfTheLastFrames) {
    constexpr int PerFrame = 40;
    DrawFrame(U'\u4E00', PerFrame);
    const std::size_t frameBytes = painter.keptBytes();
    // If four frames did not exceed the budget, the loop below might never make the painter drop
    // anything.
    ASSERT_GT(frameBytes * 4, TextPainter::MostKeptBytes) << "the frames should fill the budget soon";

    DrawList previous;
    for (int frame = 1; frame < 40; ++frame) {
        // Every other frame draws what the one before did, which must compare as the same picture, though the
        // budget is full.
        const char32_t first = U'\u4E00' + static_cast<char32_t>(frame / 2 * PerFrame);
        previous.CopyFirst(list, list.quads().size());
        DrawFrame(first, PerFrame);
        EXPECT_EQ(list.DrawsSameAs(previous), frame % 2 == 1) << "frame " << frame;
        // The limit leaves room for six frames beyond the budget, since rasters used a moment ago
        // are kept even when it is full.
        EXPECT_LE(painter.keptBytes(), TextPainter::MostKeptBytes + 6 * frameBytes);
    }
    EXPECT_LE(painter.keptBytes(), TextPainter::MostKeptBytes + 6 * frameBytes);
}

} // namespace
} // namespace quillrun
