/*
 * Checks that repainting only what changed gives the same picture as drawing everything anew. The
 * usual path is to compose two DrawLists from Things, let ChangedAreas find the boxes in which
 * they differ, draw the new list into those boxes of the old picture and compare it with Whole,
 * which starts from an empty bitmap. When Find returns false there are no boxes to use, and the
 * whole list has to be drawn. The last tests make the same comparison for Repainter, which keeps
 * its picture from frame to frame, and for DrawOver, which adds upper quads to a finished picture.
 */
#include "engine/Render/ChangedAreas.h"

#include "engine/Render/DrawList.h"
#include "engine/Render/Rasterizer.h"
#include "engine/Render/Repainter.h"
#include "tests/engine/Render/TestArt.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace quillrun {
namespace {

/// Something on the test screen, drawn as one or more quads.
struct Thing {
    enum class Kind { Sprite, Turned, Glass, Tiles };
    Kind kind;
    Vec2 position;
    float degrees = 0;
    float alpha = 1;
    Vec2 size{11, 7};
};

class Redrawing : public testing::Test {
protected:
    static constexpr Vec2i Screen{48, 32};

    // Quads are added in the order of the things, so a later thing lies above an earlier one and a
    // swap in the vector can change the picture.
    void Compose(DrawList& list, const std::vector<Thing>& things, Color background = Blue) const {
        list.Reset(Screen, background);
        for (const Thing& thing : things) {
            const Affine placement = Affine::From(thing.position, thing.degrees, {1, 1});
            switch (thing.kind) {
            case Thing::Kind::Sprite:
                list.AddSprite(flag, Rect::Around({}, {6, 4}), placement,
                               Color::White().WithAlpha(thing.alpha));
                break;
            case Thing::Kind::Turned:
                // The extra 33 keeps this art off quarter turns however often 90 is added to its
                // degrees.
                list.AddSprite(flag, Rect::Around({}, {9, 6}),
                               Affine::From(thing.position, thing.degrees + 33, {1, 1}));
                break;
            case Thing::Kind::Glass:
                list.AddFill(Rect::Around({}, thing.size), placement, Red.WithAlpha(0.3f * thing.alpha));
                break;
            case Thing::Kind::Tiles: list.AddTiled(frame, Rect::Around({}, {13, 9}), placement); break;
            }
        }
    }
    Bitmap Whole(const DrawList& list) {
        Bitmap picture;
        Rasterizer().Draw(list, picture);
        return picture;
    }

    const SpriteArt flagArt = MakeArt({"#o.", "x.."});
    const Sprite flag{flagArt};
    const SpriteArt frameArt = MakeArt({"#o#", "o.x", "#x#"}, {1, 1, 1, 1});
    const Sprite frame{frameArt};
};

TEST_F(Redrawing, DrawingOnlyTheChangedAreasGivesTheWholePicture) {
    std::mt19937 random(5);
    const auto anywhere = [&] {
        return Vec2{std::uniform_real_distribution<float>(-6, Screen.x + 6)(random),
                    std::uniform_real_distribution<float>(-6, Screen.y + 6)(random)};
    };
    const auto any = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    std::vector<Thing> things;
    for (int i = 0; i < 12; ++i)
        things.push_back({static_cast<Thing::Kind>(i % 4), anywhere(), 90.0f * static_cast<float>(i % 4)});

    DrawList shown;
    DrawList next;
    Compose(shown, things);
    Bitmap picture = Whole(shown);
    Rasterizer rasterizer;
    ChangedAreas changed;
    int drawnInPart = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // This reference holds only because no case uses it after an erase or insert.
        Thing& some = things[any(static_cast<int>(things.size()))];
        switch (any(6)) {
        case 0: some.position += Vec2{1, -1} * static_cast<float>(any(3) - 1); break;
        case 1: some.alpha = any(2) == 0 ? 0.5f : 1; break;
        case 2: some.degrees += 90; break;
        case 3:
            if (things.size() > 4)
                things.erase(things.begin() + any(static_cast<int>(things.size())));
            break;
        case 4:
            if (things.size() < 20)
                things.insert(things.begin() + any(static_cast<int>(things.size()) + 1),
                              {static_cast<Thing::Kind>(any(4)), anywhere()});
            break;
        case 5: std::swap(some, things[any(static_cast<int>(things.size()))]); break;
        }
        Compose(next, things);
        if (changed.Find(shown, next)) {
            ++drawnInPart;
            // The areas must be disjoint and few, whatever the change was; the address test skips
            // a box against itself.
            for (const PixelBox& box : changed.boxes())
                for (const PixelBox& other : changed.boxes())
                    EXPECT_TRUE(&box == &other || box.Intersection(other).empty());
            EXPECT_LE(std::ssize(changed.boxes()), ChangedAreas::MostAreas);
            // Pixels outside the boxes are left from earlier frames, so a change that Find missed
            // stays in the picture and fails the comparison.
            rasterizer.Draw(next, changed.boxes(), picture);
        } else {
            rasterizer.Draw(next, picture);
        }
        ASSERT_EQ(picture, Whole(next)) << "frame " << frame;
        std::swap(shown, next);
    }
    // Most steps change a small part of the screen.
    EXPECT_GT(drawnInPart, 300);
}

TEST_F(Redrawing, OnlyWhereSomethingMovedIsDrawnAgain) {
    // The glass pane lies over nearly everything but does not change, so it must not widen the
    // area.
    std::vector<Thing> things{{.kind = Thing::Kind::Glass, .position = {24, 16}, .size = {44, 28}},
                              {Thing::Kind::Sprite, {10, 10}}};
    for (int i = 0; i < 30; ++i)
        things.push_back({Thing::Kind::Sprite, {40, 2 + static_cast<float>(i)}});
    DrawList shown;
    DrawList next;
    Compose(shown, things);
    things[1].position.x += 1;
    Compose(next, things);
    ChangedAreas changed;
    ASSERT_TRUE(changed.Find(shown, next));
    // The sprite is 6 by 4 around {10, 10}, so it covers 7 to 13 across and 8 to 12 up; moved one
    // pixel to the right, both places together end at 14.
    EXPECT_EQ(changed.boxes(), (std::vector<PixelBox>{{7, 8, 14, 12}}));

    // A new background, or a new size, calls for the whole screen.
    Compose(next, things, Red);
    EXPECT_FALSE(changed.Find(shown, next));
    EXPECT_TRUE(changed.boxes().empty());
    next.Reset({48, 33}, Blue);
    EXPECT_FALSE(changed.Find(shown, next));
    // So does a change that covers most of it.
    things[0].position.y += 1;
    // The background is blue and the size 48 by 32 again, so only the extent of the change can
    // make Find refuse: the moved pane alone touches 44 * 29 of 48 * 32 pixels.
    Compose(next, things);
    EXPECT_FALSE(changed.Find(shown, next));
}

TEST_F(Redrawing, ManyThingsMovingAtOnceAreStillDrawnInPart) {
    std::vector<Thing> things;
    for (int i = 0; i < 80; ++i)
        things.push_back({.kind = Thing::Kind::Glass,
                          .position = Vec2i{4 * (i % 10) + 2, 4 * (i / 10) + 2}.ToVec2(),
                          .size = {1, 1}});
    DrawList shown;
    DrawList next;
    Compose(shown, things);
    Bitmap picture = Whole(shown);
    // Too many changes for the search: each moves, one is gone and one is new, as with falling snow.
    for (Thing& thing : things)
        thing.position.x += 1;
    // Removing one at 40 and adding one at 10 keeps the count at 80 but shifts the things between
    // by one place.
    things.erase(things.begin() + 40);
    things.insert(things.begin() + 10, {.kind = Thing::Kind::Sprite, .position = {20, 16}});
    Compose(next, things);
    ChangedAreas changed;
    ASSERT_TRUE(changed.Find(shown, next));
    std::int64_t area = 0;
    for (const PixelBox& box : changed.boxes())
        area += static_cast<std::int64_t>(box.width()) * (box.top - box.bottom);
    EXPECT_LT(area, Screen.x * Screen.y / 4);
    Rasterizer().Draw(next, changed.boxes(), picture);
    EXPECT_EQ(picture, Whole(next));
}

TEST_F(Redrawing, ALongListWithARunOfNewThingsIsStillSearched) {
    // More quads than the search may edit, but a dozen edits: ten new things come first, and the last moves.
    const auto dot = [](int x, int y) {
        return Thing{.kind = Thing::Kind::Glass, .position = Vec2i{x, y}.ToVec2(), .size = {1, 1}};
    };
    std::vector<Thing> things;
    for (int i = 0; i < 140; ++i)
        things.push_back(dot(3 * (i % 14) + 2, 3 * (i / 14) + 2));
    DrawList shown;
    DrawList next;
    Compose(shown, things);
    Bitmap picture = Whole(shown);
    // The mover is last while the new things come first, so the lists agree neither at their start
    // nor at their end.
    things.back().position.x += 1;
    for (int i = 0; i < 10; ++i)
        things.insert(things.begin(), dot(44 + i % 2, 2 + 3 * (i / 2)));
    Compose(next, things);
    ChangedAreas changed;
    ASSERT_TRUE(changed.Find(shown, next));
    // Twelve edits of four pixels each are allowed below: ten new dots, and the moved dot taken
    // away and put back.
    std::int64_t area = 0;
    for (const PixelBox& box : changed.boxes())
        area += static_cast<std::int64_t>(box.width()) * (box.top - box.bottom);
    // Taking the first quads of both lists as changed would redraw every dot.
    EXPECT_LE(area, 12 * 4);
    Rasterizer().Draw(next, changed.boxes(), picture);
    EXPECT_EQ(picture, Whole(next));
}

TEST_F(Redrawing, AFadingVeilOverMovingThingsGivesTheWholePicture) {
    std::mt19937 random(7);
    const auto any = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const Thing veil{.kind = Thing::Kind::Glass, .position = {24, 16}, .size = {48, 32}};
    std::vector<Thing> things;
    for (int i = 0; i < 16; ++i)
        things.push_back({static_cast<Thing::Kind>(i % 4), Vec2i{3 * i, 2 * i}.ToVec2(), 90.0f * (i % 4)});
    // Two veils, with a flake beneath, one between them and one above.
    things.insert(things.begin() + 12, 2, veil);
    // This pushes the second veil to index 14, which fade and the erase in the loop rely on.
    // Nothing in the loop may add things to this vector or remove them.
    things.insert(things.begin() + 13, {Thing::Kind::Sprite, {20, 20}});
    const auto fade = [&](float alpha) {
        things[12].alpha = alpha;
        // Squaring makes the two veils fade at different speeds: at 0.5 the upper one is at 0.25.
        things[14].alpha = alpha * alpha;
    };

    Repainter repainter;
    DrawList next;
    for (int frame = 0; frame < 200; ++frame) {
        // The first 40 of every 50 frames fade from 1 to 0.025, and the last 10 hold that value,
        // so changing and steady veils both occur.
        if (frame % 50 < 40)
            fade(1 - static_cast<float>(frame % 50) / 40);
        // Now and then something moves in any layer, or nothing does.
        for (int moved = any(4); moved > 0; --moved) {
            Thing& some = things[any(static_cast<int>(things.size()))];
            if (some.size != veil.size)
                some.position += Vec2{1, -1} * static_cast<float>(any(3) - 1);
        }
        // A veil that goes away is a change like any other.
        const bool veiled = frame % 50 != 45;
        // The veil is taken from a copy, so it is back on the next frame and the indices still
        // hold.
        std::vector<Thing> shown = things;
        if (!veiled)
            shown.erase(shown.begin() + 14);
        Compose(next, shown);
        const Bitmap whole = Whole(next);
        repainter.Show(next);
        ASSERT_EQ(*repainter.picture(), whole) << "frame " << frame;
    }
}

TEST_F(Redrawing, AVeilIsLaidOverThePictureBeneathAsAWholeDrawingGivesIt) {
    std::vector<Thing> things;
    for (int i = 0; i < 8; ++i)
        things.push_back({static_cast<Thing::Kind>(i % 4), Vec2i{5 * i, 3 * i}.ToVec2(), 90.0f * (i % 4)});
    DrawList list;
    Compose(list, things);
    // Counts quads, not things, because one thing may add several.
    const std::size_t beneath = list.quads().size();
    DrawList lower;
    lower.CopyFirst(list, beneath);
    const Bitmap picture = Whole(lower);
    // Veils of art with clear texels at the ends of some rows, or at the start of every row, of one colour,
    // and turned.
    const Rect screen{0, 0, Screen.x, Screen.y};
    const std::vector<std::function<void()>> veils = {
        [&] {
            list.AddTiled(flag, screen, Affine::From({}, 0, {1, 1}));
        },
        [&] {
            // The window starts at column 2 of the three in the art, which is clear in both rows.
            list.AddWindow(flag, {2, 0, 48, 32}, screen, Affine::From({}, 0, {1, 1}));
        },
        [&] {
            list.AddFill(screen, Affine::From({}, 0, {1, 1}), Red.WithAlpha(0.4f));
        },
        [&] {
            // A square of side 80 reaches at least 40 from its centre at any angle, and the
            // screen's corners are under 29 away.
            list.AddFill(Rect::Around({}, {80, 80}), Affine::From({24, 16}, 30, {1, 1}), Red.WithAlpha(0.4f));
        },
    };
    for (std::size_t i = 0; i < veils.size(); ++i) {
        // Starting over from the same things makes the first quads equal to those already in
        // picture.
        Compose(list, things);
        veils[i]();
        list.AddSprite(flag, Rect::Around({}, {6, 4}), Affine::From({30, 9}, 0, {1, 1}));
        Bitmap over;
        // Only the veil and the sprite above it are handed over; all beneath comes from picture.
        Rasterizer().DrawOver(list.quads().subspan(beneath), picture, over);
        EXPECT_EQ(over, Whole(list)) << "veil " << i;
    }
}

} // namespace
} // namespace quillrun
