#pragma once

#include "core/Masks/MaskData.h"
#include "core/Masks/MaskUpgradeData.h"
#include "helpers/Singleton/KxScriptableSingleton.h"

namespace quillrun {

/// The catalogue of masks. The operations see only the masks that are available: not those that are disabled,
/// nor the new year's one unless the game was started in its season. A search answers null when it fails.
struct MasksSettings : KxScriptableSingleton<MasksSettings> {
    using List = std::vector<const MaskData*>;

    MaskUpgradeData upgradeData;
    /// In the order in which they are shown.
    std::vector<MaskData> masksDataList;

    static const MaskUpgradeData& upgradeDataDefault() { return Instance().upgradeData; }

    static List masksList();
    static List masksListForShop() { return masksList(); }
    static int masksCount() { return static_cast<int>(masksList().size()); }
    static List AllMasksWithType(MaskType type) { return AllMasksWithTypes({type}); }
    static List AllMasksWithTypes(const std::vector<MaskType>& types);

    static const MaskData* FindMaskData(int maskId);
    static const MaskData* FindMaskData(std::string_view productId);
    static const MaskData* MaskUnlockedAtLevel(int level);
    /// Its place in `masksList`; 0 when it is not there.
    static int MaskIndexInShop(int maskId);

    /// In season or not; -1 when the catalogue has none.
    static int newYearMaskId();
    /// Whether it is December on this device right now.
    static bool isNewYearSeason();

    QUILLRUN_FIELDS(upgradeData, masksDataList)
};

} // namespace quillrun
