#include "tools/generator/Passage.h"

#include "engine/Core/Random.h"
#include "tools/prover/TileKinds.h"

namespace quillrun {

namespace {

using enum LevelTileType;

/// The turns of each shape, to one side or the other.
constexpr std::array<std::string_view, 12> Shapes = {"a",   "a",   "ab",  "ab",   "ab",   "aa",
                                                     "aab", "aba", "abb", "abab", "abba", "aabb"};

/// How long the legs between two corners are. A passage keeps to one stride, so that one runs in short
/// steps and the next in long sweeps.
struct Stride {
    int shortest;
    int longest;
};
constexpr std::array<Stride, 4> Strides = {{{2, 3}, {2, 5}, {3, 6}, {4, 8}}};
constexpr int LongestEnd = 3;

constexpr float ThemeChance = 0.55f;
constexpr float StrayChance = 0.06f;
/// For each step of the stage's difficulty.
constexpr float BarbChance = 0.06f;
/// A blind alley off a corner, with a place for a star at its end.
constexpr float NookChance = 0.3f;
constexpr int ShortestNook = 2;
constexpr int LongestNook = 4;

/// Some passages open into a hall on the way: the hero crosses it to the far wall, darts to one corner for
/// what lies there and sweeps along the wall to the way out in the other corner.
constexpr float HallChance = 0.6f;
constexpr int NarrowestHall = 4;
constexpr int WidestHall = 11;
constexpr int ShallowestHall = 3;
constexpr int DeepestHall = 8;
/// A hall at least this deep has a pillar, well clear of the trail.
constexpr int PillaredHall = 5;

LevelTileType TrampolineOpenTo(Vec2i facing) {
    constexpr std::array Trampolines = {TramplinDR, TramplinDL, TramplinUR, TramplinUL};
    return *std::ranges::find(Trampolines, facing, TileKinds::TrampolineFacing);
}

/// A nook goes off the corner the other way from the next leg: the hero stops in the corner, darts in for
/// the star and dashes back out through the corner into the leg. Nothing when it would come too close to
/// what is carved.
std::optional<std::vector<Vec2i>> NookOff(const Sketch& carved, const Sketch& passage, Vec2i corner,
                                          Vec2i heading, Vec2i next, RandomStream& random) {
    std::vector<Vec2i> cells;
    Vec2i cell = corner;
    for (int left = random.Range(ShortestNook, LongestNook + 1); left > 0; --left) {
        const std::array joints = {corner, corner - heading, cell};
        cell = cell - next;
        if (!carved.HasRoomFor(cell, {}) || !passage.HasRoomFor(cell, joints))
            return std::nullopt;
        cells.push_back(cell);
    }
    return cells;
}

/// Lays the hall beyond the cell that the hero is in, and leaves that cell in the corner of its way out,
/// still heading the same way. False when it would come too close to what is carved.
bool DigHall(const Sketch& carved, Passage& passage, std::array<Vec2i, 2>& joints, RandomStream& random) {
    auto& [cell, heading] = passage.end;
    const Vec2i side = Vec2i{heading.y, -heading.x} * (random.Range(0, 2) * 2 - 1);
    const int breadth = random.Range(NarrowestHall, WidestHall + 1);
    const int depth = random.Range(ShallowestHall, DeepestHall + 1);
    const int entry = random.Range(1, breadth - 1);
    const Vec2i corner = cell + heading - side * entry;
    const auto at = [&](int row, int column) { return corner + heading * row + side * column; };
    std::optional<Vec2i> pillar;
    if (depth >= PillaredHall) {
        std::vector<int> columns;
        for (int column = 1; column + 1 < breadth; ++column)
            if (std::abs(column - entry) >= 2)
                columns.push_back(column);
        if (!columns.empty())
            pillar =
                Vec2i{columns[random.Range(0, static_cast<int>(columns.size()))], random.Range(1, depth - 2)};
    }
    for (int row = 0; row < depth; ++row) {
        for (int column = 0; column < breadth; ++column) {
            const Vec2i place = at(row, column);
            if (!carved.HasRoomFor(place, {}))
                return false;
            const bool trail = column == entry || row == depth - 1;
            if (pillar != Vec2i{column, row})
                passage.sketch.Set(place, !trail ? None : row == depth - 1 && column == 0 ? Star : Coin);
        }
    }
    passage.swipesCount += 4;
    passage.asideSwipesCount += 4;
    joints = {at(depth - 1, breadth - 2), at(depth - 1, breadth - 1)};
    cell = joints[1];
    return true;
}

} // namespace

std::optional<Passage> Passage::Dig(const Sketch& carved, Door from, const StagePlan& plan,
                                    RandomStream& random) {
    const auto dressedWith = [&](Feature feature) {
        return random.Value() < (plan.Features(feature) ? ThemeChance : StrayChance);
    };
    const std::string_view turns = Shapes[random.Range(0, static_cast<int>(Shapes.size()))];
    const Stride stride = Strides[random.Range(0, static_cast<int>(Strides.size()))];
    const int side = random.Range(0, 2) * 2 - 1;
    const bool icy = dressedWith(Feature::Ice);
    const bool springy = dressedWith(Feature::Trampolines);

    Passage passage{.sketch = {}, .end = from};
    auto& [cell, heading] = passage.end;
    std::array joints = {cell, cell};
    std::vector<Vec2i> barbs;
    if (random.Value() < HallChance) {
        // A step into the hall, so that its wall stands clear of the room behind.
        cell += heading;
        if (!carved.HasRoomFor(cell, joints))
            return std::nullopt;
        passage.sketch.Set(cell, Coin);
        if (!DigHall(carved, passage, joints, random))
            return std::nullopt;
    }
    for (std::size_t leg = 0; leg <= turns.size(); ++leg) {
        const bool inner = leg > 0 && leg < turns.size();
        for (int left = inner ? random.Range(stride.shortest, stride.longest + 1)
                              : random.Range(1, LongestEnd + 1);
             left > 0; --left) {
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
            const bool nooked = leg > 0 && random.Value() < NookChance;
            if (const auto nook =
                    nooked ? NookOff(carved, passage.sketch, cell, heading, next, random) : std::nullopt) {
                for (const Vec2i place : *nook)
                    passage.sketch.Set(place, place == nook->back() ? Star : Coin);
                passage.swipesCount += 2;
                passage.asideSwipesCount += 2;
            } else if (leg + 1 < turns.size() &&
                       random.Value() < BarbChance * plan.difficulty +
                                            (plan.Features(Feature::Spikes) ? ThemeChance : 0)) {
                // Spikes for whoever takes the corner the wrong way. The last corner stays a safe way back.
                barbs.push_back(cell - next);
            }
        }
        heading = next;
    }
    for (const Vec2i barb : barbs)
        if (carved.HasRoomFor(barb, {}) && passage.sketch.At(barb) == Wall)
            passage.sketch.Set(barb, Spikes);
    return passage;
}

} // namespace quillrun
