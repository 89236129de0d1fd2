#pragma once

#include "core/StagesGenerator/StageInfo.h"
#include "tools/prover/Carrier.h"
#include "tools/prover/TileKinds.h"

#include <set>

namespace quillrun {

/// The first layer of a grid as the prover sees it: the tiles that stay where they are, the carriers that
/// move among them, and the cells that some hazard reaches now and then.
class Maze {
public:
    /// One bit for each close brick and timer wall.
    using Gates = std::uint64_t;

    /// Throws a StageError for a grid with more gates than there are bits.
    explicit Maze(StageInfo stage);

    const StageInfo& stage() const { return _stage; }
    bool Contains(Vec2i cell) const;
    /// As drawn; a wall outside the grid.
    LevelTileType DrawnAt(Vec2i cell) const;
    /// Without the parts of carriers.
    LevelTileType FixedAt(Vec2i cell) const;
    /// The cells whose drawn tile passes the test, row by row from the bottom.
    std::vector<Vec2i> Find(const std::function<bool(LevelTileType)>& test) const;
    std::vector<Vec2i> Find(LevelTileType tile) const;

    const std::vector<Carrier>& carriers() const { return _carriers; }
    /// The carrier that covers the cell in one of its poses.
    std::optional<int> CarrierSweeping(Vec2i cell) const;
    std::optional<Vec2i> PairedPortal(Vec2i portal) const;
    Gates GateAt(Vec2i cell) const { return _gates.at(cell); }
    /// In the lane of a bat, a cannon or a wall snake, or within reach of a fish or of pop-out spikes.
    bool Threatened(Vec2i cell) const { return _threatened.contains(cell); }

private:
    /// Takes what is joined to the carrier's origin out of the fixed tiles.
    void Gather(Carrier& carrier, Vec2i cell, const std::function<bool(LevelTileType)>& joins);
    void AddRotor(Vec2i hub);
    void AddPlatform(Vec2i brick);
    void MarkThreats(Vec2i cell);
    void MarkLane(Vec2i from, Vec2i step);

    StageInfo _stage;
    std::vector<LevelTileType> _fixed;
    std::vector<Carrier> _carriers;
    std::map<Vec2i, int> _swept;
    std::map<Vec2i, Gates> _gates;
    std::set<Vec2i> _threatened;
};

} // namespace quillrun
