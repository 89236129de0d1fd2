#pragma once

#include "engine/Physics/Box.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Physics/UniformGrid.h"
#include "engine/Scene/Component.h"

namespace quillrun {

/// Gives a node a box that rays and point tests can find on the node's layer. The box follows the node's
/// whole placement. Most boxes are passive: a contact needs one side that senses the other's layer, and then
/// the components of both nodes are told.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(Vec2 size, Vec2 offset = {}, LayerMask senses = 0)
        : _size(size), _offset(offset), _senses(senses) {}

    Vec2 size() const { return _size; }
    void setSize(Vec2 size);
    /// Where the box's centre lies in the node's frame.
    Vec2 offset() const { return _offset; }
    void setOffset(Vec2 offset);

    /// The upright rectangle around the box, in the world.
    Rect bounds() const { return node().toWorld().Bounds(Rect::Around(_offset, _size)); }

private:
    friend class PhysicsWorld;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void NoticeMoved() override;

    bool IsOn(LayerMask layers) const { return (Layers(node().layer()) & layers) != 0; }

    Vec2 _size;
    Vec2 _offset;
    const LayerMask _senses;

    /// Lasts from enabling to disabling, and the box's contacts with it.
    LifetimeScope _presence;
    /// Counts the enablings of all boxes. It settles ties, so results do not depend on the grid's inner
    /// order.
    std::uint64_t _serial = 0;
    std::uint64_t _lastQuery = 0;
    Box _box;
    UniformGrid::Cells _cells;
    bool _stale = false;
};

} // namespace quillrun
