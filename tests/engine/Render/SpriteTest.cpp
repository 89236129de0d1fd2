/*
 * Checks how sprites are looked up by name and frame, how missing ones are reported, and how a
 * cut-out keeps its pivot. Lookups go through an atlas built in the test or through the engine's
 * own resources, and a failed one gives an empty sprite that tests false.
 */
#include "engine/Render/Sprite.h"

#include "engine/Core/Console.h"
#include "engine/Render/SpriteAtlas.h"
#include "engine/Storage/JsonValue.h"
#include "tests/engine/Render/TestArt.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Sprite, IsFoundByNameAndFrame) {
    SpriteArt art = MakeArt({"#"});
    art.frames.push_back({Ink::Second});
    const SpriteAtlas atlas({art});
    EXPECT_EQ(*atlas.Find("test").pixels(), Ink::First);
    EXPECT_EQ(*atlas.Find("test#1").pixels(), Ink::Second);
    EXPECT_EQ(atlas.Find("test#1").name(), "test#1");
    for (const char* name : {"", "tes", "test#", "test#2", "test#-1", "test#1x"})
        EXPECT_FALSE(atlas.Find(name)) << name;
}

TEST(Sprite, WhatIsMissingIsNamedInTheLog) {
    std::vector<std::string> lines;
    const Console::Redirect log([&](Severity, std::string_view line) { lines.emplace_back(line); });
    Sprite sprite;
    ReadJson(WriteJson(Sprite::Named("shapes/pixel")), sprite);
    EXPECT_EQ(sprite.size(), (Vec2{1, 1}));
    ReadJson(WriteJson(Sprite{}), sprite);
    EXPECT_FALSE(sprite);

    EXPECT_FALSE(Sprite::Named("no/sprite"));
    EXPECT_THAT(Sprite::Frames("no/frames"), ElementsAre(Sprite{}));
    EXPECT_FALSE(SpriteAtlas::Load("no.atlas").Find("shapes/pixel"));
    // The list must match exactly, so the JSON round trips above, the one of an empty sprite
    // included, have logged nothing.
    EXPECT_THAT(lines, ElementsAre(HasSubstr("no/sprite"), HasSubstr("no/frames"), HasSubstr("no.atlas")));
}

TEST(Sprite, AWindowOverTheEdgeKeepsTheRestInPlace) {
    const SpriteArt art = MakeArt({"#o.", "x.."});
    // The window spans x from -2 to 2 and y from 1 to 5; clipped to the 3 by 2 art, 2 by 1 pixels
    // remain. Its corner moves by (2, 0), so the pivot (0, 2) becomes (-2, 2) and stays at the
    // same spot of the art.
    const Sprite window = Sprite(art).SubRect({-2, 1}, {4, 4}, {0, 2});
    EXPECT_EQ(window.size(), (Vec2{2, 1}));
    EXPECT_EQ(window.pivot(), (Vec2{-2, 2}));
    EXPECT_EQ(*window.pixels(), Ink::First);
    EXPECT_FALSE(Sprite(art).SubRect({3, 0}, {2, 2}, {}));
}

} // namespace
} // namespace quillrun
