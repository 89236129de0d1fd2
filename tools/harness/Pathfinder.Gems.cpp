// A gems board, which the player solves by a search of its slides.

#include "tools/harness/Pathfinder.h"

#include "core/GameObjects/Pickups/GemController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "tools/harness/PathfinderModels.h"

#include <functional>
#include <set>
#include <utility>

namespace quillrun {

using namespace pathfinding;

namespace {

/// A Gems board: the hero stands still and every swipe slides all gems until a wall or another gem stops
/// them. A good gem that meets the hero is gathered, a bad one kills.
class GemsBoard {
public:
    struct Gem {
        Vec2i cell;
        bool good;
        auto operator<=>(const Gem&) const = default;
    };
    using Gems = std::vector<Gem>;

    /// The cells are counted from the hero, who stands at `origin`.
    GemsBoard(Vec2 origin, Gems gems) : _origin(origin), _gems(std::move(gems)) { std::ranges::sort(_gems); }

    /// The first swipe of the fewest that gather every good gem, or of those that gather the most.
    Gesture Solve() {
        struct Position {
            Gems gems;
            Gesture first;
        };
        std::vector<Position> queue{{_gems, Gesture::None}};
        std::set<Gems> seen{_gems};
        Gesture best = Gesture::None;
        std::size_t fewestGood = GoodCount(_gems);
        for (std::size_t next = 0; next < queue.size() && queue.size() < MostLandings; ++next) {
            for (const Gesture swipe : Swipes) {
                std::optional<Gems> after = Slide(queue[next].gems, DirectionOf(swipe));
                if (!after || !seen.insert(*after).second)
                    continue;
                const Gesture first = queue[next].first == Gesture::None ? swipe : queue[next].first;
                if (const std::size_t good = GoodCount(*after); good < fewestGood) {
                    fewestGood = good;
                    best = first;
                    if (good == 0)
                        return best;
                }
                queue.push_back({std::move(*after), first});
            }
        }
        return best;
    }

private:
    static std::size_t GoodCount(const Gems& gems) {
        return static_cast<std::size_t>(std::ranges::count_if(gems, &Gem::good));
    }

    bool IsWall(Vec2i cell) {
        const auto [known, added] = _walls.try_emplace(cell, false);
        if (added)
            known->second =
                Physics::OverlapPoint(_origin + cell.ToVec2() * TileSize, Layers(PhysicsLayer::Walls));
        return known->second;
    }

    /// Nothing when a bad gem meets the hero, or nothing moves.
    std::optional<Gems> Slide(Gems gems, Vec2 direction) {
        const Vec2i step{RoundToInt(direction.x), RoundToInt(direction.y)};
        // The gem in front moves first, so that those behind stop against it.
        std::ranges::sort(gems, std::greater<>(),
                          [&](const Gem& gem) { return gem.cell.x * step.x + gem.cell.y * step.y; });
        Gems after;
        bool moved = false;
        for (Gem gem : gems) {
            const auto taken = [&](Vec2i cell) {
                return IsWall(cell) ||
                       std::ranges::any_of(after, [&](const Gem& other) { return other.cell == cell; });
            };
            bool gathered = false;
            for (int steps = 0; steps < LongestDash && !taken(gem.cell + step); ++steps) {
                gem.cell += step;
                moved = true;
                if (gem.cell == Vec2i{}) {
                    if (!gem.good)
                        return std::nullopt;
                    gathered = true;
                    break;
                }
            }
            if (!gathered)
                after.push_back(gem);
        }
        if (!moved)
            return std::nullopt;
        std::ranges::sort(after);
        return after;
    }

    Vec2 _origin;
    Gems _gems;
    std::map<Vec2i, bool> _walls;
};

GemsBoard BoardOf(const PlayerController& hero) {
    GemsBoard::Gems gems;
    for (const GemController* gem : Scene::FindAll<GemController>())
        gems.push_back({CellOf(gem->node().position() - hero.position()), gem->isGood()});
    return {hero.position(), std::move(gems)};
}

} // namespace

namespace pathfinding {

Gesture SolveGems(const PlayerController& hero) {
    return BoardOf(hero).Solve();
}

} // namespace pathfinding

} // namespace quillrun
