#pragma once

namespace quillrun {

/// How a mask is unlocked.
enum class MaskType {
    Default,
    UnlockWithLevel,
    UnlockWithChest,
    Subscription,
    Purchasable,
    UnlockWithVideo,
    UnlockWithCoins,
    NewYearSpecial = 80,
    Undefined = 100
};

} // namespace quillrun
