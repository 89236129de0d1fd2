#pragma once

#include <cstdint>
#include <vector>

namespace quillrun {

class Camera;
class DrawList;
class WorldGraphic;

/// The live graphics of the world, kept in a flat list so that drawing never walks the scene.
class WorldGraphics {
public:
    void Add(WorldGraphic& graphic);
    void Remove(WorldGraphic& graphic);

    /// Adds what the camera sees to the list, back to front.
    void Draw(const Camera& camera, DrawList& list);

private:
    std::vector<WorldGraphic*> _live;
    std::vector<const WorldGraphic*> _seen;
    std::uint64_t _arrivals = 0;
};

} // namespace quillrun
