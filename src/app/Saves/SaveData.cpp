#include "app/Saves/SaveData.h"

#include "app/Data/MaskOwnership.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {
namespace {

bool IsOpen(const MaskOnSale& sale) {
    return sale.timestamp >= QvTimeManager::UnixUtcNow() && !MaskOwnership::IsMaskPurchased(sale.maskId);
}

void StartNewDay(SaveData& save) {
    save.dailyVideoCoins = save.dailyVideoBooster = save.dailyVideoShield = 0;
    save.daystamp = QvTimeManager::Days();
}

} // namespace

void SaveData::Validate() {
    ValidateMasksOnSale();
    if (!gameProgress.tutorialComplete) {
        ResetGameProgress();
        return;
    }
    gameProgress.Validate();
    analyticsData.Validate();
    ResetStaleDailyCounters();
}

void SaveData::ResetGameProgress() {
    gameProgress = GameProgressData();
    gameProgress.Validate();
    gameplayData = {};
    StartNewDay(*this);
}

void SaveData::ResetStaleDailyCounters() {
    if (daystamp < QvTimeManager::Days())
        StartNewDay(*this);
}

void SaveData::ValidateMasksOnSale() {
    if (!masksOnSale.empty() && QvTimeManager::Instance().IsReady())
        std::erase_if(masksOnSale, std::not_fn(IsOpen));
}

void SaveData::AddMaskOnSale(int maskId, int timestamp) {
    const auto sale = std::ranges::find(masksOnSale, maskId, &MaskOnSale::maskId);
    if (sale == masksOnSale.end())
        masksOnSale.push_back({maskId, timestamp});
    else
        sale->timestamp = std::max(sale->timestamp, timestamp);
}

bool SaveData::HasMasksOnSale() const {
    return std::ranges::any_of(masksOnSale, IsOpen);
}

bool SaveData::IsMaskOnSale(int maskId) const {
    return std::ranges::any_of(masksOnSale,
                               [&](const MaskOnSale& sale) { return sale.maskId == maskId && IsOpen(sale); });
}

} // namespace quillrun
