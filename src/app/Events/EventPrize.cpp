/*
 * Builds the epic chest prize and draws its mask; an empty pool still gives the chest, with
 * `NoMask` in it.
 */
#include "app/Events/EventPrize.h"

#include "app/Data/DataManager.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {

EventPrize EventPrize::EpicChest() {
    return {NoPlace, {RewardType::ChestEpic, 1}, DrawMask()};
}

int EventPrize::DrawMask() {
    const std::vector<int> masks = DataManager::Instance().rewardMasksList();
    return masks.empty() ? NoMask : QvListExtension::Any(masks);
}

} // namespace quillrun
