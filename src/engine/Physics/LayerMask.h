#pragma once

#include <cstdint>

namespace quillrun {

/// A set of physics layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// The mask of these layers: `Layers(9, 13, 14)`.
template <class... Layer>
constexpr LayerMask Layers(Layer... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

} // namespace quillrun
