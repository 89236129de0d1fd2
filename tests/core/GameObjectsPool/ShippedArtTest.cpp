/*
 * Checks the atlas against what the code asks of it: that pictures exist, have the expected number
 * of frames and are inked or clear in the right places. One test builds and plays many kinds of
 * object so that a lookup that fails is logged, while the others read sprites and tuning directly.
 * `InkCount` is the shared measure; it counts the pixels of a window that are not clear. The
 * effects at the end are run for a while to see that they do not finish by themselves.
 */
#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Hazards/BulletController.h"
#include "core/GameObjects/Hazards/SpikesMController.h"
#include "core/GameObjects/Mechanisms/LightBallController.h"
#include "core/GameObjects/Mechanisms/LightBallTriggerController.h"
#include "core/GameObjects/Mechanisms/RotorController.h"
#include "core/GameObjects/Mechanisms/TimerWallController.h"
#include "core/GameObjects/WallSnakes/SnakeController.h"
#include "core/GameObjects/WallSnakes/SnakePartController.h"
#include "core/GameObjects/Walls/WallController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/GameObjectsPool/GameObjectsPoolSettings.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Storage/Json.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

/// A picture or clip that a template or the code asks for and the atlas lacks logs an error, which fails
/// these tests. The counts are those that the code relies on.
class ShippedArt : public EngineTest {
protected:
    RunHarness harness{GameplayType::Story, "#####\n#S..#\n#####"};
    Node& stage = harness.run().node();
};

// Counts within a window given from the lower left, or over the whole sprite when no size is
// given. A window has to lie inside the sprite, because the pixels are read without a bounds
// check.
int InkCount(const Sprite& sprite, Vec2i from = {}, Vec2i size = {-1, -1}) {
    if (size.x < 0)
        size = {sprite.width(), sprite.height()};
    int count = 0;
    for (int y = from.y; y < from.y + size.y; ++y) {
        // Rows are as far apart as the art is wide, not the sprite, since a sprite may be a part
        // of a larger picture.
        for (int x = from.x; x < from.x + size.x; ++x)
            count += sprite.pixels()[y * sprite.art()->size.x + x] != Ink::Clear;
    }
    return count;
}

TEST_F(ShippedArt, EveryKindOfObjectBuildsAndPlaysWithItsPicturesAndSounds) {
    // These kinds are named by hand and are joined below by those of the three stocks.
    std::vector<const PrefabBase*> kinds = {&BulletPrefab,           &SpikesMPrefab,        &LightBallPrefab,
                                            &LightBallTriggerPrefab, &RotorPrefab,          &TimerWallPrefab,
                                            &BonusWheelsPrefab,      &Effects::CreateBrick, &Effects::Destroy,
                                            &Effects::TileScratch};
    for (const auto& stock : {GameObjectsPoolSettings::MazeStock(), GameObjectsPoolSettings::ObstacleStock(),
                              GameObjectsPoolSettings::ModeStock()}) {
        for (const GameObjectsPoolSettings::Stock& kind : stock) {
            // Prefabs are compared by address, as each kind is one object.
            if (&kind.prefab != &SnakePrefab)
                kinds.push_back(&kind.prefab);
        }
    }
    for (const PrefabBase* kind : kinds) {
        SCOPED_TRACE(kind->name());
        GameSuperObject& object = GameObjectsPool::Instance().GetGameObjectFromPool(*kind);
        // The object joins the run before `Reset`, so whatever it looks up or starts there finds
        // the run's node above it.
        object.node().SetParent(stage, Keep::LocalPlacement);
        object.Reset();
        harness.RunFrames(30);
        // Some kinds may end by themselves within the 30 frames. The others are removed with their
        // effect, so that its pictures are asked for too, and the two frames after that let it
        // play.
        if (!object.removed())
            object.RemoveWithEffect(true);
        harness.RunFrames(2);
    }
}

TEST_F(ShippedArt, EveryWallSetHasAllTwelvePiecesAsQuartersWithVariants) {
    const std::string pieces[] = {"corner-ul", "corner-ur", "corner-dl", "corner-dr", "inner-ul", "inner-ur",
                                  "inner-dl",  "inner-dr",  "edge-u",    "edge-d",    "edge-l",   "edge-r"};
    // The flag marks the sets that serve as wall motifs; they need several variants of each edge,
    // and their number has to equal `WallSetCount`.
    const std::pair<std::string, bool> sets[] = {
        {"masonry", true}, {"roots", true},  {"script", true},  {"crystal", true},  {"bone", true},
        {"pipes", true},   {"bonus", false}, {"spikes", false}, {"pop-out", false}, {"saw", false}};
    std::vector<Sprite> motifs;
    for (const auto& [set, motif] : sets) {
        for (const std::string& piece : pieces) {
            SCOPED_TRACE(set + "/" + piece);
            const std::vector<Sprite>& variants = Sprite::Frames("run/walls/" + set + "/" + piece);
            for (const Sprite& variant : variants) {
                EXPECT_EQ(variant.size(), Vec2(6, 6));
                EXPECT_GT(InkCount(variant), 0);
            }
            // Only edges repeat along a straight wall, so corners may do with a single variant.
            if (motif && piece.starts_with("edge")) {
                EXPECT_GE(variants.size(), 3u) << "a long wall shows no repeat";
            }
        }
        if (motif)
            motifs.push_back(Sprite::Frames("run/walls/" + set + "/edge-u").front());
    }
    ASSERT_EQ(std::ssize(motifs), WallSetCount);
    // Each pair is compared once, 15 pairs for six motifs, so that no two sets share their upper
    // edge.
    for (std::size_t a = 0; a < motifs.size(); ++a) {
        for (std::size_t b = a + 1; b < motifs.size(); ++b)
            EXPECT_NE(motifs[a].art(), motifs[b].art());
    }
}

TEST_F(ShippedArt, TheWallPaletteCoversTheSetsAndKeepsClearOfThePickupsAndTheDanger) {
    const GameplayConstants& tuning = GameplayConstants::Instance();
    EXPECT_EQ(tuning.wallTypesCount, WallSetCount);
    // There must be at least seven colour pairs, and no fewer than there are wall sets.
    EXPECT_GE(tuning.wallColorsCount(), std::max(WallSetCount, 7));
    // This is the straight-line distance in red, green and blue. Colours 0.3 apart in two channels
    // are about 0.42 apart and pass; 0.2 apart in all three gives about 0.35 and fails.
    const auto distance = [](Color a, Color b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); };
    for (const ColorPair& pair : tuning.wallColors) {
        for (const Color wall : {pair.first, pair.second}) {
            EXPECT_GT(distance(wall, tuning.yellowColor), 0.4f) << ToJson(pair);
            EXPECT_GT(distance(wall, tuning.greenColor), 0.4f) << ToJson(pair);
        }
    }
}

TEST_F(ShippedArt, AnimationsHaveTheFramesThatTheirObjectsStepThrough) {
    // Both bounds are inclusive. Equal ones, such as 3 and 3, fix the number of frames, while a
    // wide range such as 2 to 99 in effect sets a minimum.
    struct Count {
        std::string_view picture;
        std::size_t least;
        std::size_t most;
    };
    const Count counts[] = {
        {"run/hazards/popped-spikes", 3, 3},
        {"run/hazards/fish-attack", 4, 99},
        {"run/hazards/cannon", 2, 2},
        {"run/mechanisms/trampoline", 3, 3},
        {"bosses/ape/shot", 2, 2},
        {"run/pickups/letters", 26, 26},
        {"run/pickups/coin", 2, 99},
        {"run/pickups/coin-double", 2, 99},
        {"bosses/ape/attack", 6, 99},
        {"bosses/ape/head", 5, 99},
        {"run/mechanisms/switch-wall", 2, 99},
        {"run/mechanisms/lever", 2, 99},
        {"bosses/spider/shot", 1, 99},
        {"bosses/ape/bomb", 1, 99},
        {"bosses/spider/bomb", 1, 99},
    };
    for (const Count& count : counts) {
        EXPECT_THAT(Sprite::Frames(count.picture).size(),
                    testing::AllOf(testing::Ge(count.least), testing::Le(count.most)))
            << count.picture;
    }

    const std::vector<Sprite>& wall = Sprite::Frames("run/mechanisms/switch-wall");
    // Every frame must have strictly less ink than the one before it, so two equal neighbours fail
    // as well.
    for (std::size_t i = 1; i < wall.size(); ++i)
        EXPECT_LT(InkCount(wall[i]), InkCount(wall[i - 1]))
            << "frame 0 is the wall in place, and it goes from there";

    for (const std::string_view monkey : {"run/hazards/monkey", "run/hazards/monkey-attack"}) {
        // The first frame of each clip is the one measured, and its longer side counts.
        const Sprite frame = Sprite::Frames(monkey).front();
        EXPECT_LE(std::max(frame.width(), frame.height()), 32) << "a monkey keeps within its columns";
    }

    // The trampoline faces up and right: its foot fills the lower left corner and the upper right is open.
    for (const Sprite& frame : Sprite::Frames("run/mechanisms/trampoline")) {
        // Four inked pixels in a window of 2 by 2 mean that it is full, and none in the 3 by 3
        // window that it is empty.
        EXPECT_EQ(InkCount(frame, {0, 0}, {2, 2}), 4);
        EXPECT_EQ(InkCount(frame, {9, 9}, {3, 3}), 0);
    }
}

TEST_F(ShippedArt, SnakesHaveAPackOfEachKindPerStepOfTheHead) {
    for (const std::string snake : {"run/snakes/player", "run/snakes/chaser"}) {
        // The head's frame count sets the number of steps, and every pack must match it, so that
        // one step index fits the head and its body alike. The names are put together like
        // `run/snakes/player-corner-body`.
        const std::size_t steps = Sprite::Frames(snake + "-head").size();
        EXPECT_GE(steps, 2u) << snake;
        for (const std::string_view shape : {"-straight-", "-corner-"}) {
            for (const std::string_view pack : {"arriving", "body", "vanishing"}) {
                const std::string picture = snake + std::string(shape) + std::string(pack);
                EXPECT_EQ(Sprite::Frames(picture).size(), steps) << picture;
            }
        }
    }

    // Read through a window that slides left as the body comes on: the head leads at the right, and nothing
    // lies ahead of its nose.
    const Sprite strip = Sprite::Frames("run/snakes/wall-strip").front();
    EXPECT_GE(strip.width(), 300);
    // The height is asserted because the loop reads three rows of 12 pixels, which would leave a
    // lower strip.
    ASSERT_EQ(strip.height(), 36);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // The last 12 columns of each row are the gap ahead of the nose. The 12 before them hold
        // the head, which must ink more than 40 of their 144 pixels.
        EXPECT_EQ(InkCount(strip, {strip.width() - 12, row * 12}, {12, 12}), 0);
        EXPECT_GT(InkCount(strip, {strip.width() - 24, row * 12}, {12, 12}), 40);
    }
}

TEST_F(ShippedArt, EffectsThatTheirOwnersEndLastUntilThen) {
    std::vector<const SpriteEffect*> effects;
    for (const Prefab<SpriteEffect>* kind :
         {&Effects::Shield, &Effects::GemGlow, &Effects::Breach, &WallDamageEffect})
        effects.push_back(&kind->Spawn(stage));
    // Ten seconds go by without an owner to end these effects.
    harness.RunSeconds(10);
    for (const SpriteEffect* effect : effects) {
        EXPECT_FALSE(effect->removed());
        // An effect can stop being drawn before it is removed, so both are checked.
        EXPECT_TRUE(effect->sr().enabled());
    }
}

} // namespace

} // namespace quillrun
