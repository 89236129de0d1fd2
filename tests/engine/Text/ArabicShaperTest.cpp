/*
 * Checks the two steps of Arabic text on literal strings: Shape picks the joined form of letters,
 * and VisualOrder turns reading order into left-to-right order.
 */
#include "engine/Text/ArabicShaper.h"

#include <gtest/gtest.h>

namespace quillrun {
namespace {

TEST(ArabicShaper, JoinsLettersOnceAndLeavesNoFillerBesideLamAlef) {
    const std::string shaped = ArabicShaper::Shape("سلام", {});
    // Four letters become three characters, since lam and alef merge into one. Alef does not join
    // onward, so the last letter keeps its isolated form.
    EXPECT_EQ(shaped, "\uFEB3\uFEFC\uFEE1");
    EXPECT_EQ(ArabicShaper::Shape(shaped, {}), shaped);
}

TEST(ArabicShaper, VowelMarksAndHinduDigitsAreOptions) {
    const std::string text = "\u0628\u064E\u0628 20";
    // By default the vowel mark is dropped, yet the letters on both sides of it still join.
    EXPECT_EQ(ArabicShaper::Shape(text, {}), "\uFE91\uFE90 20");
    EXPECT_EQ(ArabicShaper::Shape(text, {.vowelMarks = true, .hinduDigits = true}),
              "\uFE91\u064E\uFE90 \u0662\u0660");
}

TEST(ArabicShaper, VisualOrderKeepsNumbersAndLatinAndMirrorsBrackets) {
    EXPECT_EQ(ArabicShaper::VisualOrder(U"\u0627\u0628 (12) ok"), U"ok (12) \u0628\u0627");
}

} // namespace
} // namespace quillrun
