#pragma once

#include "engine/Render/Quad.h"

#include <vector>

namespace quillrun {

class DrawList;

/// Finds where the next frame can differ from the one on show, so that only those parts are drawn again.
/// Keeps its memory from frame to frame.
class ChangedAreas {
public:
    /// At most this many boxes come out; more are merged.
    static constexpr int MostAreas = 256;

    /// The boxes, none overlapping, outside which `next` gives the same pixels as `shown`. False, with no
    /// boxes, when the whole screen is to be drawn: the two differ in size or background, or so much has
    /// changed that looking closer would cost more than it saves.
    bool Find(const DrawList& shown, const DrawList& next);
    const std::vector<PixelBox>& boxes() const { return _boxes; }

private:
    int EditsAtLeast(std::span<const Quad> before, std::span<const Quad> after);
    bool Match(std::span<const Quad> before, std::span<const Quad> after);
    void Add(const PixelBox& box);

    /// For each diagonal of the edit graph, the farthest point reached in the step being taken; and the same
    /// for every step taken so far, to trace the way back.
    std::vector<int> _reach;
    std::vector<int> _trace;
    std::vector<PixelBox> _boxes;
    std::vector<std::uint64_t> _keysBefore;
    std::vector<std::uint64_t> _keysAfter;
};

} // namespace quillrun
