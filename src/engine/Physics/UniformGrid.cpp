#include "engine/Physics/UniformGrid.h"

#include <cmath>
#include <utility>

namespace quillrun {
namespace {

/// In world units: most boxes lie in one to four cells.
constexpr float CellSize = 0.2f;
/// Keeps the cell numbers of an endless ray within an int.
constexpr float FarthestCell = 1e8f;

int CellAt(float coordinate) {
    return static_cast<int>(
        std::fmin(std::fmax(std::floor(coordinate / CellSize), -FarthestCell), FarthestCell));
}

} // namespace

UniformGrid::Cells UniformGrid::CellsUnder(const Rect& area) {
    const Vec2i min{CellAt(area.x), CellAt(area.y)};
    // Beyond one lap of the table the same buckets would come round again.
    return {min,
            {std::min(CellAt(area.max().x), min.x + Columns - 1),
             std::min(CellAt(area.max().y), min.y + Rows - 1)}};
}

void UniformGrid::Insert(BoxCollider& collider, const Cells& cells) {
    ForEachBucket(cells, [&](std::size_t bucket) {
        if (_firstFree == None) {
            _firstFree = static_cast<int>(_links.size());
            _links.push_back({nullptr, None});
        }
        const int link = std::exchange(_firstFree, _links[_firstFree].next);
        _links[link] = {&collider, std::exchange(_heads[bucket], link)};
    });
}

void UniformGrid::Remove(const BoxCollider& collider, const Cells& cells) {
    ForEachBucket(cells, [&](std::size_t bucket) {
        int* place = &_heads[bucket];
        while (_links[*place].collider != &collider)
            place = &_links[*place].next;
        const int link = std::exchange(*place, _links[*place].next);
        _links[link].next = std::exchange(_firstFree, link);
    });
}

} // namespace quillrun
