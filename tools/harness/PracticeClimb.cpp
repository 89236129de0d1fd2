/*
 * Swaps the stage sections for small fixed mazes and takes a hero up through them by a simple
 * swipe rule. UseSections parses text grids and hands them to the shared loader, while Until and
 * ThroughDoorsUntil run one loop that swipes when the hero rests, and differ in whether a side
 * without a wall is taken. The rule reads walls and no hazards, and never swipes down, so the
 * grids themselves must offer a way that it can follow.
 */
#include "tools/harness/PracticeClimb.h"

#include "core/Constants/PhysicsLayer.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/StagesGenerator/StageText.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Physics/Physics.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

// Strings are built at start-up in the order of their definition, so these pieces must stay above
// the grids that join them.
const std::string Gate = "######-######\n";
const std::string Rock = "#############\n";
const std::string Lanes = "#####...#####\n";
const std::string Zigzag = Gate +
                           "######......#\n"
                           "#x#########.#\n"
                           "#-#####-###.#\n"
                           "######......#\n" +
                           Gate;
// From the lower opening the swipes go right three tiles, up through the gap between the X tiles,
// left three and up.
const std::string Sawmill = Gate +
                            "######....###\n"
                            "#######XX.X##\n"
                            "######....###\n" +
                            Gate;
// On the row with the D the hero goes left five tiles and climbs round, or right when doors are
// taken.
const std::string Door = Gate +
                         "#......######\n"
                         "#.###########\n"
                         "#...........D\n" +
                         Gate;
const std::string Entry = Gate + Gate +
                          "--z-n--######\n"
                          "##-##########\n"
                          "##y##########\n" +
                          Rock + Rock + Rock + Rock;
const std::string Exit = Gate + Gate + "######Z######\n" + Gate;
const std::string PipeEntry = Lanes + "--------#####\n" + Rock + Rock + Rock;
const std::string PipeExit = Gate +
                             "#####--######\n"
                             "#####-#######\n"
                             "#####---#####\n"
                             "#####ZZZ#####\n" +
                             Lanes;

std::string Repeat(const std::string& rows, int count) {
    std::string grid;
    while (count-- > 0)
        grid += rows;
    return grid;
}

/// In tiles; nothing where no wall is within a section's width.
std::optional<int> RoomFrom(Vec2 place, Vec2 direction) {
    const auto wall =
        Physics::Raycast(place, direction, SectionWidth * TileSize, Layers(PhysicsLayer::Walls));
    // From the middle of a tile, a wall right beside it is 0.5 tiles away, cut to 0, and one past
    // five open tiles is 5.5, cut to 5.
    return wall ? std::optional(static_cast<int>(wall->distance / TileSize)) : std::nullopt;
}

Gesture ChooseSwipe(Vec2 hero, bool takeDoors) {
    // An empty result also differs from 0, so a way up with no wall in reach counts as open.
    if (RoomFrom(hero, Direction::Up) != 0)
        return Gesture::SwipeUp;
    Gesture choice = Gesture::None;
    for (const Gesture swipe : {Gesture::SwipeLeft, Gesture::SwipeRight}) {
        const std::optional<int> room = RoomFrom(hero, DirectionOf(swipe));
        if (!room && takeDoors)
            return swipe;
        // A side serves if the way up is open where the dash would end; right is tried last, so it
        // wins over left.
        if (room &&
            RoomFrom(hero + DirectionOf(swipe) * (static_cast<float>(*room) * TileSize), Direction::Up) != 0)
            choice = swipe;
    }
    return choice;
}

bool Climb(RunHarness& harness, const std::function<bool()>& done, float seconds, bool takeDoors) {
    for (const float limit = harness.time() + seconds; !done() && harness.time() < limit; harness.RunFrames())
        if (harness.run().playerAlive() && harness.hero().Stopped() && !harness.hero().running())
            harness.run().ProcessGesture(ChooseSwipe(harness.hero().position(), takeDoors));
    // Asked afresh, so that a goal met on the frame that reaches the limit still counts.
    return done();
}

} // namespace

void PracticeClimb::UseSections() {
    SectionLists lists;
    const auto fill = [&lists](SectionType type, std::initializer_list<std::string> grids) {
        auto& list = lists[static_cast<std::size_t>(type)];
        list.clear();
        for (const std::string& grid : grids)
            list.push_back(StageText::ParseGrid(grid).tiles);
    };
    // The default for every type comes first, as each later fill clears its list and replaces it.
    for (std::size_t type = 0; type < SectionTypeCount; ++type)
        fill(static_cast<SectionType>(type), {Zigzag + Zigzag});
    fill(SectionType::Begin, {Repeat("#-----------#\n", 8), Exit, Zigzag});
    fill(SectionType::BonusEnter, {Door});
    fill(SectionType::Snake, {Gate + Repeat("#-----------#\n", 16) + Gate});
    fill(SectionType::BonusRun, {PipeEntry, PipeExit, Repeat(Lanes, 8), Repeat(Lanes, 12)});
    fill(SectionType::BonusPipes, {Entry, Exit, Sawmill + Sawmill});
    fill(SectionType::BonusSnakes, {Entry, Exit, Zigzag + Zigzag});
    StagesLoader::Instance().UseSections(std::move(lists));
}

bool PracticeClimb::Until(RunHarness& harness, const std::function<bool()>& done, float seconds) {
    return Climb(harness, done, seconds, false);
}

bool PracticeClimb::ThroughDoorsUntil(RunHarness& harness, const std::function<bool()>& done, float seconds) {
    return Climb(harness, done, seconds, true);
}

} // namespace quillrun
