#include "app/Saves/SaveData.h"

#include "app/Data/MaskOwnership.h"
#include "app/Saves/SaveHolds.h"
#include "helpers/TimeManager/QvTimeManager.h"

#include <unordered_map>

namespace quillrun {
namespace {

bool IsOpen(const MaskOnSale& sale) {
    return sale.timestamp >= QvTimeManager::UnixUtcNow() && !MaskOwnership::IsMaskPurchased(sale.maskId);
}

/// One sale for each mask, as AddMaskOnSale keeps them, and the longest of them; linear in the sales.
void MergeSales(std::vector<MaskOnSale>& sales) {
    std::unordered_map<int, std::size_t> places;
    std::vector<MaskOnSale> merged;
    for (const MaskOnSale& sale : sales) {
        const auto [place, added] = places.try_emplace(sale.maskId, merged.size());
        if (added)
            merged.push_back(sale);
        else
            merged[place->second].timestamp = std::max(merged[place->second].timestamp, sale.timestamp);
    }
    sales = std::move(merged);
}

/// Sets every whole number of a record that is below 0 to 0.
struct RaiseToZero {
    template <class... Fields>
    void Visit(std::string_view, Fields&... fields) {
        (Raise(fields), ...);
    }
    static void Raise(int& field) { field = std::max(field, 0); }
    template <class Field>
    static void Raise(Field&) {}
};

/// A run that the app left open is credited at the next start, so its counters are held to what a run
/// gathers: none below 0, three stars at most, and no more dots than the longest run would need to fill the
/// arcade's bar a few times over.
void HoldRun(GameplayData& run) {
    RaiseToZero raise;
    FieldAccess::Visit(run, raise);
    run.stars = std::min(run.stars, GameProgressData::MostStars);
    run.dots = std::min(run.dots, GameProgressData::MostArcadeDots);
}

void StartNewDay(SaveData& save) {
    save.dailyVideoCoins = save.dailyVideoBooster = save.dailyVideoShield = 0;
    save.daystamp = QvTimeManager::Days();
}

} // namespace

void SaveData::Validate() {
    MergeSales(masksOnSale);
    ValidateMasksOnSale();
    HoldAboveZero({&dailyVideoCoins, &dailyVideoBooster, &dailyVideoShield});
    if (!gameProgress.tutorialComplete) {
        ResetGameProgress();
        return;
    }
    gameProgress.Validate();
    HoldRun(gameplayData);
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
