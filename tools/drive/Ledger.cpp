/*
 * Searches the current progress for negative amounts and describes the first one found, looking at
 * balances, then masks, then powerups. It changes nothing, so it can be called at any point where
 * the saves and game data are loaded.
 */
#include "tools/drive/Ledger.h"

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Main/Collection/UpgradeBlock.h"

#include <fmt/format.h>

namespace quillrun {

std::optional<std::string> FindDebt() {
    const GameProgressData& progress = SavesManager::gameProgress();
    const std::pair<const char*, int> balances[] = {
        {"coins", progress.coinsCount},       {"coins to show", progress.coinsBuffer},
        {"skipits", progress.skipitsCount},   {"skipits to show", progress.skipitsBuffer},
        {"shields", progress.pwShieldsCount}, {"energy", progress.energyCount},
        {"chests", progress.chestsCount},     {"piggy bank", progress.piggyCoinsTarget}};
    // Zero is in order; only an amount such as -1 is reported.
    for (const auto& [name, amount] : balances) {
        if (amount < 0)
            return fmt::format("the {} went down to {}", name, amount);
    }
    const DataManager& data = DataManager::Instance();
    for (const MaskState& mask : progress.masks) {
        // The upgrade's numbers are worked out afresh from level, cards and the data table, so a
        // level that leads to a negative price is caught even when the card count is fine.
        const UpgradeNumbers upgrade = UpgradeNumbers::Of(mask.level, mask.cards, data.masksUpgradeData());
        if (mask.cards < 0 || upgrade.price < 0 || upgrade.cardsNeeded < 0)
            return fmt::format("mask {} holds {} cards, and its upgrade takes {} cards and {} coins", mask.id,
                               mask.cards, upgrade.cardsNeeded, upgrade.price);
    }
    for (const PowerupState& powerup : progress.powerups) {
        // Powerups have their own upgrade table.
        const UpgradeNumbers upgrade =
            UpgradeNumbers::Of(powerup.level, powerup.cards, data.powerupsUpgradeData());
        if (powerup.cards < 0 || upgrade.price < 0 || upgrade.cardsNeeded < 0)
            return fmt::format("the {} holds {} cards, and its upgrade takes {} cards and {} coins",
                               ToString(powerup.type), powerup.cards, upgrade.cardsNeeded, upgrade.price);
    }
    return std::nullopt;
}

} // namespace quillrun
