/*
 * Sorts a tile into the family of hazards or mechanisms that it belongs to, and names the families
 * for print. Rooms build their feature sets by passing their tiles through FeatureOf, so a tile
 * that gets nothing here leaves no trace in them.
 */
#include "tools/generator/Feature.h"

#include "tools/prover/TileKinds.h"

namespace quillrun {

std::optional<Feature> FeatureOf(LevelTileType tile) {
    using enum LevelTileType;
    using namespace TileKinds;
    // The first test that holds decides. Both codes of a two-sided mechanism give one feature, so
    // mirroring teeth keeps a room's features.
    const std::pair<bool, Feature> tests[] = {
        {BatFacing(tile).has_value(), Feature::Bats},
        {PortalPair(tile).has_value(), Feature::Portals},
        {tile == Fish, Feature::Fish},
        {PlatformFacing(tile).has_value(), Feature::Platforms},
        {tile == MSpikes, Feature::PopOuts},
        {tile == WallSwitcher, Feature::Levers},
        {CannonFacing(tile).has_value(), Feature::Cannons},
        {TrampolineFacing(tile).has_value(), Feature::Trampolines},
        {GroupOf(tile, SnakeEnter1).has_value(), Feature::Snakes},
        {tile == TimerWall, Feature::TimerWalls},
        {tile == BonusTeethLeft || tile == BonusTeethRight, Feature::Teeth},
        {tile == RotationCW || tile == RotationCCW, Feature::Rotors},
        {GroupOf(tile, LightBall1).has_value(), Feature::LightBalls},
        {tile == Ice, Feature::Ice},
        {IsMonkeysTrigger(tile), Feature::Monkeys},
        {tile == CloseBrick, Feature::CloseBricks},
        {tile == Spikes || tile == BonusWall, Feature::Spikes},
    };
    for (const auto& [holds, feature] : tests)
        if (holds)
            return feature;
    return std::nullopt;
}

std::string_view ToString(Feature feature) {
    // Indexed by the enum's value, so the order must match: Fish is 2 and gives "fish". A name too
    // few would still compile and leave the last one empty.
    constexpr std::array<std::string_view, FeaturesCount> Names = {
        "bats",        "portals",     "fish",    "platforms",    "pop-outs", "levers",
        "cannons",     "trampolines", "snakes",  "timer walls",  "teeth",    "rotors",
        "light balls", "ice",         "monkeys", "close bricks", "spikes"};
    return Names[static_cast<std::size_t>(feature)];
}

} // namespace quillrun
