#include "tools/generator/StagePlan.h"

#include "tools/prover/StoryProof.h"

namespace quillrun {

namespace {

/// Every so many stages one is shorter and gentler; and before the tower, one has lava.
constexpr int RestPeriod = 5;
constexpr int LavaPeriod = 8;

/// The last stages drawn by hand take about this many swipes. The composed ones climb from there to their
/// usual length over the first stages, rather than doubling at once.
constexpr float FirstSwipes = 36;
constexpr int RampStages = 30;

float UsualSwipes(float progress) {
    return std::lerp(62.0f, 112.0f, progress);
}

/// How wide the floors of a climb are, in turn.
constexpr std::array SweepWidths = {30, 38, 26, 42, 34};

constexpr Vec2 North{0, 1};
constexpr Vec2 East{1, 0};
constexpr Vec2 NorthEast{0.7f, 0.7f};
constexpr Vec2 NorthWest{-0.7f, 0.7f};
constexpr Vec2 SouthEast{0.7f, -0.7f};

std::vector<Vec2> CourseOf(int index) {
    const std::vector<std::vector<Vec2>> rambles = {{North, North, East, -North, -North},
                                                    {East, North, -East, North, East},
                                                    {East, -North, -East, -North},
                                                    {NorthEast, SouthEast, NorthEast},
                                                    {East, North, North, -East, -East, -North},
                                                    {North, NorthEast, NorthWest},
                                                    {SouthEast, East, North, North},
                                                    {East, East, North, -East, -East},
                                                    {North, East, North}};
    std::vector<Vec2> course = rambles[index % rambles.size()];
    if (index / rambles.size() % 2 == 1)
        for (Vec2& heading : course)
            heading.x = -heading.x;
    return course;
}

} // namespace

StagePlan StagePlan::For(int index) {
    const int count = index - FirstIndex;
    const float progress = static_cast<float>(count) / (StagesCount - 1 - FirstIndex);
    const bool rest = index % RestPeriod == 0;
    const bool lava = index >= StoryProof::FirstTowerIndex || index % LavaPeriod == LavaPeriod - 1;
    // Each round through the themes pairs them anew.
    const int pairing = 3 + count / FeaturesCount;
    const float rampEnd = static_cast<float>(RampStages) / (StagesCount - 1 - FirstIndex);
    const float swipes = count < RampStages ? std::lerp(FirstSwipes, UsualSwipes(rampEnd),
                                                        static_cast<float>(count) / RampStages)
                                            : UsualSwipes(progress);
    return {.index = index,
            .theme = static_cast<Feature>(count % FeaturesCount),
            .sideTheme = static_cast<Feature>((count + pairing) % FeaturesCount),
            .difficulty = std::lerp(1.4f, 2.8f, progress) - (rest ? 0.7f : 0),
            .roomsBetweenRests = rest ? 2 : (progress < 0.5f ? 3 : 4),
            .swipesCount = static_cast<int>(swipes * (rest ? 0.8f : 1)),
            .lavaSpeed =
                static_cast<std::uint8_t>(lava ? std::lerp(8.0f, 18.0f, progress) - (rest ? 2 : 0) : 0),
            .course = lava ? std::vector<Vec2>() : CourseOf(index),
            .sweepWidth = lava ? SweepWidths[static_cast<std::size_t>(index) % SweepWidths.size()] : 0};
}

} // namespace quillrun
