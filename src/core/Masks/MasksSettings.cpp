/*
 * Answers questions about the mask catalogue, filtering it through IsAvailable on every call
 * except newYearMaskId. The results are pointers into masksDataList, so they hold only while that
 * vector is not changed.
 */
#include "core/Masks/MasksSettings.h"

#include "engine/Device/Clock.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {
namespace {

constexpr int December = 12;

/// Decided once, so that no mask comes or goes under an open screen.
struct LaunchSeason {
    bool isNewYear = MasksSettings::isNewYearSeason();
};

// Reads the season kept in LaunchSeason and not the clock, so a month that turns during play
// changes no answer.
bool IsAvailable(const MaskData& mask) {
    const bool inSeason = Engine::Local<LaunchSeason>().isNewYear;
    return !mask.disabled && (mask.type != MaskType::NewYearSpecial || inSeason);
}

// Catalogue order settles ties. An unavailable mask that passes the test is skipped and the search
// goes on, so a later entry with the same id can still be found.
template <class Test>
const MaskData* FirstAvailable(Test test) {
    for (const MaskData& mask : MasksSettings::Instance().masksDataList) {
        if (test(mask) && IsAvailable(mask))
            return &mask;
    }
    return nullptr;
}

} // namespace

QUILLRUN_SETTINGS_ASSET(MasksSettings);

MasksSettings::List MasksSettings::masksList() {
    List masks;
    for (const MaskData& mask : Instance().masksDataList) {
        if (IsAvailable(mask))
            masks.push_back(&mask);
    }
    return masks;
}

// The order is that of the catalogue, not of the types asked for; no types give an empty list.
MasksSettings::List MasksSettings::AllMasksWithTypes(const std::vector<MaskType>& types) {
    List masks = masksList();
    std::erase_if(masks, [&](const MaskData* mask) { return std::ranges::count(types, mask->type) == 0; });
    return masks;
}

const MaskData* MasksSettings::FindMaskData(int maskId) {
    return FirstAvailable([&](const MaskData& mask) { return mask.id == maskId; });
}

const MaskData* MasksSettings::FindMaskData(std::string_view productId) {
    return FirstAvailable(
        [&](const MaskData& mask) { return std::ranges::count(mask.productIds, productId) > 0; });
}

// Only levelToUnlock is compared, not the type, so level 0 matches a mask that leaves the field at
// its default.
const MaskData* MasksSettings::MaskUnlockedAtLevel(int level) {
    return FirstAvailable([&](const MaskData& mask) { return mask.levelToUnlock == level; });
}

// Counts available masks only: with ids 0, 5 and 7 and mask 5 disabled, mask 7 is at 1. An answer
// of 0 may also mean the first mask.
int MasksSettings::MaskIndexInShop(int maskId) {
    const List masks = masksList();
    const auto mask = std::ranges::find(masks, maskId, &MaskData::id);
    return mask != masks.end() ? static_cast<int>(mask - masks.begin()) : 0;
}

// Searches the raw catalogue, so FindMaskData may still answer null for the id returned here.
int MasksSettings::newYearMaskId() {
    const std::vector<MaskData>& masks = Instance().masksDataList;
    const auto mask = std::ranges::find(masks, MaskType::NewYearSpecial, &MaskData::type);
    return mask != masks.end() ? mask->id : -1;
}

// Asks the clock anew on each call, so after a change of month it can differ from what IsAvailable
// uses.
bool MasksSettings::isNewYearSeason() {
    return Engine::current().platform().clock().localDate().month == December;
}

} // namespace quillrun
