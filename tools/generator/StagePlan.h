#pragma once

#include "engine/Math/Vec2.h"
#include "tools/generator/Feature.h"

#include <cstdint>
#include <vector>

namespace quillrun {

/// What a generated stage is to be like, which follows from its place in the story alone.
struct StagePlan {
    /// The stages before are drawn by hand.
    static constexpr int FirstIndex = 40;
    static constexpr int StagesCount = 200;

    int index = 0;
    Feature theme = {};
    Feature sideTheme = {};
    /// Of its middle rooms, on the scale of RoomKind: 1 is easy and 3 hard.
    float difficulty = 0;
    /// Hazardous rooms between two calm ones.
    int roomsBetweenRests = 0;
    int swipesCount = 0;
    std::uint8_t lavaSpeed = 0;
    /// Which way the maze grows, from its start to its finish.
    std::vector<Vec2> course = {};
    /// A stage with lava climbs instead in floors of about this width, sweeping to and fro across it.
    int sweepWidth = 0;

    static StagePlan For(int index);

    bool Features(Feature feature) const { return feature == theme || feature == sideTheme; }
};

} // namespace quillrun
