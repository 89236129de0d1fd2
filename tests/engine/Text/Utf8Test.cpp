/*
 * Checks decoding, encoding and upper case on literal strings, including broken bytes and letters
 * whose capital depends on the language.
 */
#include "engine/Text/Utf8.h"

#include <gtest/gtest.h>

namespace quillrun {
namespace {

TEST(Utf8, RoundTripsEveryLengthAndReplacesBrokenBytes) {
    // These characters take one, two, three and four bytes.
    const std::string text = "aя語\U0001F600";
    EXPECT_EQ(DecodeUtf8(text), U"aя語\U0001F600");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // The last two bytes begin a three-byte character that never ends, and each of them becomes
    // its own replacement character.
    EXPECT_EQ(DecodeUtf8("a\xFFz\xE8\xAA"), U"a\uFFFDz\uFFFD\uFFFD");
}

TEST(Utf8, UpperCaseKnowsSharpSAndTurkishDots) {
    // The sharp s becomes two letters, so the result can have more characters than the input.
    EXPECT_EQ(ToUpperCase("größe été żółć ёж 5Ξ"), "GRÖSSE ÉTÉ ŻÓŁĆ ЁЖ 5Ξ");
    EXPECT_EQ(ToUpperCase("bitir ılık", Casing::Turkish), "BİTİR ILIK");
    EXPECT_EQ(ToUpperCase("bitir"), "BITIR");
}

} // namespace
} // namespace quillrun
