// The tuning copy is kept in the preferences, where a fetch or a hand may have left anything. It is read as
// the game reads it at a start, and each of its JSON tables goes through the reader that the game hands it
// to.

#include "app/Data/ChestRewards.h"
#include "app/Events/EventInfo.h"
#include "app/Events/EventMask/EventHolidayInfo.h"
#include "app/Events/EventMask/EventNewMasksInfo.h"
#include "app/Events/EventRegistry.h"
#include "app/Offers/OfferSettings.h"
#include "core/Masks/MaskUpgradeData.h"
#include "core/Powerups/PowerupUpgradeData.h"
#include "helpers/RemoteConfig/TuningJson.h"
#include "tests/fuzz/FuzzInput.h"

using namespace quillrun;

namespace {

using Keys = QvRemoteConfigValues;

constexpr TuningKey Offers[] = {&Keys::offer_remove_ads_settings, &Keys::offer_unlock_masks_settings,
                                &Keys::offer_unlock_stages_settings, &Keys::offer_boosters_packs_settings};

/// Every level that a player can be at, and one past the last.
void PriceEveryLevel(const UpgradeFormulas& table) {
    for (int level = 0; level <= table.maxLevel + 1; ++level) {
        static_cast<void>(table.CardsTarget(level));
        static_cast<void>(table.UpgradeCost(level));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SharedEngine();
    fuzz::Silence();
    std::optional<QvRemoteConfigValues> stored = FromJson<QvRemoteConfigValues>(fuzz::Text(data, size));
    if (!stored)
        return 0;
    Engine::Local<QvRemoteConfigValues>() = std::move(*stored);

    PriceEveryLevel(MaskUpgradeData(TuningText<UpgradeSettings>(&Keys::upgrade_cost_masks)));
    PriceEveryLevel(PowerupUpgradeData(TuningText<UpgradeSettings>(&Keys::upgrade_cost_powerups)));

    for (const TuningKey key : {&Keys::chest_rewards, &Keys::chest_rewards_epic}) {
        ChestRewards wheel = ParseTuning<ChestRewards>(key).value_or(ChestRewards());
        if (wheel.rewards.size() == ChestRewards::SectorsCount)
            wheel.UpdateRewards(0, RouletteContentType::Dice, 1);
    }

    EventRegistry::ForEach([](const auto& event) {
        if (const std::optional<EventInfo> calendar = ParseTuning<EventInfo>(event.calendar)) {
            for (const bool localize : {false, true}) {
                static_cast<void>(calendar->CalculateStartTimestamp(localize));
                static_cast<void>(calendar->CalculateNextTimestamp(localize));
                static_cast<void>(calendar->CalculateEventIndex(localize));
            }
            static_cast<void>(calendar->duration());
            static_cast<void>(calendar->period());
            static_cast<void>(calendar->discountPeriod());
        }
    });

    static_cast<void>(ParseTuning<EventHolidayInfo>(&Keys::event_holiday_mask_settings));
    static_cast<void>(ParseTuning<EventNewMasksInfo>(&Keys::event_new_masks_settings));
    for (const TuningKey key : Offers)
        static_cast<void>(ParseTuning<OfferSettings>(key));
    return 0;
}
