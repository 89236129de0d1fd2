#include "app/Data/DataManager.h"

#include "app/Data/DataAccess.h"
#include "app/Data/Timers.h"
#include "core/Masks/MaskData.h"
#include "engine/Storage/Preferences.h"
#include "helpers/RemoteConfig/TuningJson.h"

namespace quillrun {

using namespace data_access;

namespace {

constexpr int MaskSector = 7;
constexpr int DiceSectors[] = {2, 6};

constexpr std::string_view LastGiftKey = "zemra.kslrd";
constexpr int MaxGiftDays = 30;

} // namespace

int DataManager::chestsCount() const {
    return Progress().chestsCount;
}

void DataManager::IncrementChestsCount(int value, Label, Label) {
    Add(Progress().chestsCount, std::max(value, 0));
}

void DataManager::RedeemChest() {
    if (hasChestsToOpen())
        --Progress().chestsCount;
}

int DataManager::freeChestCooldown() const {
    return HoursToSeconds(Tuning().hours_to_free_chest);
}

int DataManager::timeToNextFreeChest() const {
    return SecondsLeft(Progress().freeChestTimestamp, freeChestCooldown(), Now());
}

void DataManager::RedeemFreeChest() {
    Progress().freeChestTimestamp = Now();
    OnFreeChestChanged.Raise();
    IncrementChestsCount(1, "main_screen", "free");
}

int DataManager::openedChests() const {
    return Progress().openedChestsCount;
}

void DataManager::setOpenedChests(int count) {
    Progress().openedChestsCount = count;
}

int DataManager::freeChestsOpened() const {
    return Progress().chestsOpened;
}

void DataManager::setFreeChestsOpened(int count) {
    Progress().chestsOpened = count;
}

bool DataManager::giftChestIsFree() const {
    return !tutorialComplete() || freeChestsOpened() < Tuning().stage_result_free_chests_count;
}

void DataManager::ClaimChestForStage(int stageIndex) {
    Progress().OpenStageChest(stageIndex);
}

ChestRewards DataManager::RouletteContent(bool epic, const MaskData* mask, bool dices) const {
    const TuningKey key =
        epic ? &QvRemoteConfigValues::chest_rewards_epic : &QvRemoteConfigValues::chest_rewards;
    ChestRewards wheel = ParseTuning<ChestRewards>(key).value_or(ChestRewards());
    if (wheel.rewards.size() != ChestRewards::SectorsCount)
        wheel = ChestRewards(epic);

    if (epic && mask)
        wheel.UpdateRewards(MaskSector, RouletteContentType::Mask, mask->id);
    if (!epic && dices) {
        for (const int sector : DiceSectors)
            wheel.UpdateRewards(sector, RouletteContentType::Dice, 1);
    }
    return wheel;
}

RouletteContentType DataManager::rouletteWinChance() const {
    switch (openedChests()) {
    case 0: return RouletteContentType::Coins;
    case 1: return RouletteContentType::BoosterFree;
    default: return RouletteContentType::Undefined;
    }
}

int DataManager::timeToNextDailyVideoCoins() const {
    return _dailyCoins.SecondsToWait(Tuning().video_to_coins_cooldown);
}

int DataManager::timeToNextDailyVideoBooster() const {
    return _dailyBooster.SecondsToWait(Tuning().video_to_booster_cooldown);
}

int DataManager::timeToNextDailyVideoShield() const {
    return _dailyShield.SecondsToWait(Tuning().video_to_shield_cooldown);
}

void DataManager::DailyVideoCoinsIncrease() {
    _dailyCoins.Take();
    RedeemVisitedShopItem(CellShopType::FreeCoins);
}

void DataManager::DailyVideoBoosterIncrease() {
    _dailyBooster.Take();
    RedeemVisitedShopItem(CellShopType::FreeBooster);
}

void DataManager::DailyVideoShieldIncrease() {
    _dailyShield.Take();
    RedeemVisitedShopItem(CellShopType::FreeShield);
}

int DataManager::videoReward() const {
    return Tuning().video_to_coins_rate;
}

int DataManager::subscriptionRewardCount() {
    Preferences& preferences = Preferences::current();
    if (!preferences.HasKey(LastGiftKey))
        preferences.SetInt(LastGiftKey, Now() - QvTimeManager::OneDay);
    const int days = SecondsSince(preferences.GetInt(LastGiftKey), Now()) / QvTimeManager::OneDay;
    if (days > MaxGiftDays)
        preferences.SetInt(LastGiftKey, Now() - MaxGiftDays * QvTimeManager::OneDay);
    return std::min(days, MaxGiftDays);
}

void DataManager::ClaimSubscriptionReward(int count) {
    Preferences& preferences = Preferences::current();
    preferences.SetInt(LastGiftKey, Saturated(preferences.GetInt(LastGiftKey) +
                                              std::int64_t{count} * QvTimeManager::OneDay));
}

int DataManager::dailySubscriptionCoins() const {
    return Tuning().daily_coins_reward_for_subscription;
}

} // namespace quillrun
