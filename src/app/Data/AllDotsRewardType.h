#pragma once

namespace quillrun {

/// What a story stage pays the first time that all its dots are collected. `Soft` is coins.
enum class AllDotsRewardType { Chest, Soft, Shield, Booster };

} // namespace quillrun
