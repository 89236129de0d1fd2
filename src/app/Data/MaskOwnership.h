#pragma once

#include "engine/Core/EngineLocal.h"

namespace quillrun {

/// Which masks the player may wear. Every mask of the catalogue is open, the new year's only in its season.
class MaskOwnership {
public:
    static bool IsMaskPurchased(int maskId);

    /// Lets a test run the present engine with masks that have to be won.
    static void Override(std::function<bool(int maskId)> rule) { *_override = std::move(rule); }

private:
    static inline const EngineLocal<std::function<bool(int)>> _override;
};

} // namespace quillrun
