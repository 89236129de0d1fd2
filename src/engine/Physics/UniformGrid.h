#pragma once

#include "engine/Math/Rect.h"

#include <vector>

namespace quillrun {

class BoxCollider;

/// Finds the colliders near a place. The plane is cut into cells that wrap round a fixed table, so an endless
/// run needs no more memory than a short one; a far collider that shares a cell only costs one more test.
class UniformGrid {
public:
    /// The cells under a rectangle, both corners included. The default covers none.
    struct Cells {
        Vec2i min;
        Vec2i max{-1, -1};

        bool operator==(const Cells&) const = default;
    };

    static Cells CellsUnder(const Rect& area);

    void Insert(BoxCollider& collider, const Cells& cells);
    void Remove(const BoxCollider& collider, const Cells& cells);

    /// A collider is visited once for each of these cells that it lies in.
    template <class Visit>
    void ForEachIn(const Cells& cells, Visit visit) const {
        ForEachBucket(cells, [&](std::size_t bucket) {
            for (int link = _heads[bucket]; link != None; link = _links[link].next)
                visit(*_links[link].collider);
        });
    }

private:
    /// 12.8 by 51.2 world units: boxes of one shaft share a bucket only when they lie 400 tiles apart.
    static constexpr int Columns = 64;
    static constexpr int Rows = 256;
    static constexpr int None = -1;

    struct Link {
        BoxCollider* collider;
        int next;
    };

    template <class Visit>
    static void ForEachBucket(const Cells& cells, Visit visit) {
        for (int y = cells.min.y; y <= cells.max.y; ++y)
            for (int x = cells.min.x; x <= cells.max.x; ++x)
                visit(static_cast<std::size_t>((y & (Rows - 1)) * Columns + (x & (Columns - 1))));
    }

    std::vector<int> _heads = std::vector<int>(Columns * Rows, None);
    std::vector<Link> _links;
    int _firstFree = None;
};

} // namespace quillrun
