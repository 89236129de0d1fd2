#include "tools/generator/Passage.h"

#include "engine/Core/Random.h"
#include "tools/prover/TileKinds.h"

namespace quillrun {

namespace {

using enum LevelTileType;

/// The turns of each shape, to one side or the other.
constexpr std::array<std::string_view, 10> Shapes = {"a",  "a",   "a",   "ab",   "ab",
                                                     "aa", "aab", "aba", "abab", "abba"};
constexpr int LongestLeg = 4;

constexpr float ThemeChance = 0.55f;
constexpr float StrayChance = 0.06f;
/// For each step of the stage's difficulty.
constexpr float BarbChance = 0.06f;

LevelTileType TrampolineOpenTo(Vec2i facing) {
    constexpr std::array Trampolines = {TramplinDR, TramplinDL, TramplinUR, TramplinUL};
    return *std::ranges::find(Trampolines, facing, TileKinds::TrampolineFacing);
}

} // namespace

std::optional<Passage> Passage::Dig(const Sketch& carved, Door from, const StagePlan& plan,
                                    RandomStream& random) {
    const auto dressedWith = [&](Feature feature) {
        return random.Value() < (plan.Features(feature) ? ThemeChance : StrayChance);
    };
    const std::string_view turns = Shapes[random.Range(0, static_cast<int>(Shapes.size()))];
    const int side = random.Range(0, 2) * 2 - 1;
    const bool icy = dressedWith(Feature::Ice);
    const bool springy = dressedWith(Feature::Trampolines);

    Passage passage{.sketch = {}, .end = from};
    auto& [cell, heading] = passage.end;
    std::array joints = {cell, cell};
    std::vector<Vec2i> barbs;
    for (std::size_t leg = 0; leg <= turns.size(); ++leg) {
        const bool inner = leg > 0 && leg < turns.size();
        for (int left = inner ? random.Range(2, LongestLeg + 1) : random.Range(1, LongestLeg); left > 0;
             --left) {
            cell += heading;
            if (!carved.HasRoomFor(cell, joints) || !passage.sketch.HasRoomFor(cell, joints))
                return std::nullopt;
            passage.sketch.Set(cell, icy && left > 1 ? Ice : Coin);
            joints = {joints[1], cell};
        }
        if (leg == turns.size())
            break;
        const Vec2i next = Vec2i{heading.y, -heading.x} * (turns[leg] == 'a' ? side : -side);
        if (springy && leg + 1 < turns.size()) {
            passage.sketch.Set(cell, TrampolineOpenTo(next - heading));
        } else {
            ++passage.swipesCount;
            // Spikes for whoever takes the corner the wrong way. The last corner stays a safe way back.
            if (leg + 1 < turns.size() &&
                random.Value() <
                    BarbChance * plan.difficulty + (plan.Features(Feature::Spikes) ? ThemeChance : 0))
                barbs.push_back(cell - next);
        }
        heading = next;
    }
    for (const Vec2i barb : barbs)
        if (carved.HasRoomFor(barb, {}))
            passage.sketch.Set(barb, Spikes);
    return passage;
}

} // namespace quillrun
