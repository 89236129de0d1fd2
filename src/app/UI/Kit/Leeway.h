#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Node.h"

#include <cstdint>

namespace quillrun {

/// Marks a node that breaks a rule of the layout on purpose, so that the lint passes over it there. Each use
/// says why, where the layout is built; a node may carry several.
class Leeway final : public Component {
public:
    enum Kind : std::uint8_t {
        /// Reaches past the row or card that holds it, such as a badge over a corner.
        Overhang = 1,
        /// Lies over its neighbours in a row or column, such as a pinned stack that the list slides under.
        Overlap = 2,
        /// Its texts keep their own size beside others of their style.
        OwnSize = 4
    };

    explicit Leeway(Kind kind) : _kinds(kind) {}

    /// Adds the kind to the node's leeway, or gives it one.
    static void Grant(Node& node, Kind kind);
    /// Whether the node, or one above it up to the canvas, allows this.
    static bool Allows(const Node& node, Kind kind);
    /// Whether the node itself allows it.
    bool allows(Kind kind) const { return (_kinds & kind) != 0; }

private:
    std::uint8_t _kinds;
};

} // namespace quillrun
