#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

enum class MaskFeatureType {
    None,
    MoreCoins,
    MoreAddicts,
    MoreFreezes,
    MoreMagnets,
    MoreBoosters,
    MoreBonusSections,
    NoSnakes,
    NoMonkeys,
    FanClub
};

/// One way in which a mask changes a run, and how strongly.
struct MaskFeature {
    MaskFeatureType type = MaskFeatureType::None;
    float value = 0;

    /// Whether the mask's level raises it.
    bool upgradable() const {
        return type >= MaskFeatureType::MoreCoins && type <= MaskFeatureType::MoreBonusSections;
    }

    QUILLRUN_FIELDS(type, value)
};

} // namespace quillrun
