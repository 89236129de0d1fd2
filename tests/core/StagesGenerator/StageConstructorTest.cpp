/*
 * Builds small grids through the stage constructor and looks up what stands at given points by
 * physics overlap. Each test starts from a small Story stage; those about endless sections first
 * switch its constructor to Arcade. Sections are then either built at once or queued, and queued
 * ones need frames to run before their objects can be found.
 */
#include "core/StagesGenerator/Construction/StageConstructor.h"

#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Walls/WallController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/StagesGenerator/StageText.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

using testing::ElementsAre;

class StageConstructorTest : public EngineTest {
protected:
    /// Makes the constructor of the present run an endless one.
    StageConstructor& Endless() {
        // Only the constructor is switched; the run around it remains the Story run that the
        // harness began.
        harness.run().constructor().Initialize(GameplayType::Arcade);
        return harness.run().constructor();
    }

    static SectionSettings Section(std::string_view grid) {
        const StageInfo stage = StageText::ParseGrid(grid);
        return {.tiles = stage.tiles, .width = stage.width, .height = stage.height};
    }

    static Node* At(Vec2 position) { return Physics::OverlapPoint(position, AllLayers); }
    static std::string TagAt(Vec2 position) { return At(position) ? At(position)->tag() : ""; }

    /// The pieces that a wall shows, without their folder and variant.
    static std::vector<std::string> PiecesAt(Vec2 position) {
        // A wall's picture is made of quarters, of which only the live ones count. A name such as
        // "walls/edge-u#2" is cut to "edge-u". There must be an object at the position, as it is
        // not checked.
        std::vector<std::string> pieces;
        for (const SpriteRenderer* quarter : At(position)->GetAllInChildren<SpriteRenderer>())
            if (const std::string name = quarter->sprite().name(); quarter->live())
                pieces.push_back(name.substr(0, name.find('#')).substr(name.rfind('/') + 1));
        return pieces;
    }

    RunHarness harness{GameplayType::Story, "#######\n#---###\n#-#-###\n#S--###\n#######"};
};

TEST_F(StageConstructorTest, WallsTakeTheirPiecesFromTheirNeighbours) {
    // The start S is the origin, so this is the lone brick up and to the right of it, open on all
    // sides. The next wall lies right under S, and the third touches open space only at its upper
    // right corner.
    EXPECT_THAT(PiecesAt({TileSize, TileSize}),
                ElementsAre("corner-ul", "corner-ur", "corner-dl", "corner-dr"));
    EXPECT_THAT(PiecesAt({0, -TileSize}), ElementsAre("edge-u", "edge-u"));
    EXPECT_THAT(PiecesAt({-TileSize, -TileSize}), ElementsAre("inner-ur"));
    EXPECT_EQ(At({4 * TileSize, TileSize}), nullptr) << "a wall inside the rock needs no object";
}

TEST_F(StageConstructorTest, SectionsStackAndAreMirroredAndDisarmed) {
    StageConstructor& constructor = Endless();
    SectionSettings section = Section("x*-\n---");
    constructor.AddTiles(section, true);
    section.inverted = section.removeEnemies = true;
    constructor.AddTiles(section, true);
    // Tiles are 0.12 wide. The first section has its rows at -2.88 and -2.76, the second at -2.64
    // and -2.52. Mirroring moves the x from the first column, -0.72, to the third, -0.48, and
    // disarming turns its spikes into wall.
    EXPECT_EQ(TagAt({-0.72f, -2.76f}), "spikes");
    EXPECT_EQ(TagAt({-0.48f, -2.52f}), "wall");
}

TEST_F(StageConstructorTest, EachQueuedSectionKeepsItsOwnOffset) {
    StageConstructor& constructor = Endless();
    constructor.setSectionOffset({0, 5});
    constructor.AddTiles(Section("*"), false);
    constructor.AddTiles(Section("i"), false);
    // The first two sections are still waiting when the offset changes. They must keep the old
    // one, with the ice stacked one row of 0.12 above the star.
    constructor.setSectionOffset({15, 5});
    constructor.AddTiles(Section("x-"), false);
    EXPECT_EQ(TagAt({0, 5}), "") << "a section far ahead is spread over frames";
    harness.Play("0.5");
    EXPECT_EQ(TagAt({0, 5}), "star");
    EXPECT_EQ(TagAt({0, 5.12f}), "ice");
    EXPECT_EQ(TagAt({15, 5}), "spikes");
}

TEST_F(StageConstructorTest, TheQueueCatchesUpWithAHeroWhoComesNear) {
    StageConstructor& constructor = Endless();
    constructor.setSectionOffset({1, 5});
    constructor.AddTiles(Section("*"), false);
    constructor.AddTiles(Section("x-"), false);
    // With the hero close by, a single call to RunFrames must build the whole queue; the section
    // looked for is the last in it.
    harness.hero().node().setPosition({0, 4});
    harness.RunFrames();
    EXPECT_EQ(TagAt({1, 5.12f}), "spikes");
}

TEST_F(StageConstructorTest, APowerupWaitsForASectionWithACoinCell) {
    StageConstructor& constructor = Endless();
    constructor.setAddPowerup(PowerupType::Magnet);
    // The first grid has no coin cell, so the powerup goes to the second, one row up at -2.76. The
    // third could take one too, but the request has been used up.
    for (const char* grid : {",,,", "...", "..."})
        constructor.AddTiles(Section(grid), true);
    const auto powerups = GameObjectsPool::Instance().FindWithTag(Tags::Powerup);
    ASSERT_EQ(powerups.size(), 1u);
    EXPECT_NEAR(powerups[0]->node().position().y, -2.76f, 1e-4f);
}

TEST_F(StageConstructorTest, ExtraBricksAreSolidAtOnceAndShowFromTheMiddle) {
    harness.run().constructor().AddExtraBricks({0, 2}, 3, 0);
    EXPECT_EQ(TagAt({0, 2}), "wall");
    // The upper left quarter stands for the whole brick. The lookup works while the picture is
    // hidden, because the brick is already solid.
    const auto shows = [](float x) { return At({x, 2})->Find("ul")->active(); };
    harness.RunFrames(2);
    EXPECT_TRUE(shows(TileSize));
    EXPECT_FALSE(shows(0));
    harness.RunFrames(2);
    EXPECT_TRUE(shows(0) && shows(2 * TileSize));
}

} // namespace

} // namespace quillrun
