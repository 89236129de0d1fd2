/*
 * Counts the player's chests, runs the prize wheel and times the free gifts. Opening a chest takes
 * three steps: RouletteContent builds the wheel, SpinChest picks a sector and counts the opening,
 * and PayChestSector turns that sector into a prize and grants it. The last two need the same
 * wheel, since a sector is just an index into it.
 */
#include "app/Data/DataManager.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataAccess.h"
#include "app/Data/Timers.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Missions/MissionsManager.h"
#include "core/Masks/MaskData.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Core/Random.h"
#include "engine/Storage/Preferences.h"
#include "helpers/RemoteConfig/TuningJson.h"

namespace quillrun {

using namespace data_access;

namespace {

// Indexes from 0 into the wheel, so they must stay below ChestRewards::SectorsCount.
constexpr int MaskSector = 7;
constexpr int DiceSectors[] = {2, 6};

constexpr std::string_view LastGiftKey = "zemra.kslrd";
constexpr int MaxGiftDays = 30;

} // namespace

int DataManager::chestsCount() const {
    return Progress().chestsCount;
}

void DataManager::IncrementChestsCount(int value, Label, Label) {
    // A negative value counts as 0, so this cannot take chests away.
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
    // Set before the event, so that a listener who asks for the time left gets the new wait.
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
    // A counter of its own: this one limits the free gift chests, while openedChests steers the
    // wheel.
    return Progress().chestsOpened;
}

void DataManager::setFreeChestsOpened(int count) {
    Progress().chestsOpened = count;
}

bool DataManager::giftChestIsFree() const {
    // With a limit of 3, the chest is free after the tutorial at counts 0, 1 and 2.
    return !tutorialComplete() || freeChestsOpened() < Tuning().stage_result_free_chests_count;
}

void DataManager::ClaimChestForStage(int stageIndex) {
    Progress().OpenStageChest(stageIndex);
}

ChestRewards DataManager::RouletteContent(bool epic, const MaskData* mask, bool dices) const {
    const TuningKey key =
        epic ? &QvRemoteConfigValues::chest_rewards_epic : &QvRemoteConfigValues::chest_rewards;
    ChestRewards wheel = ParseTuning<ChestRewards>(key).value_or(ChestRewards());
    // Catches a tuning value that did not parse, which leaves an empty wheel, as well as one of
    // the wrong length. From here on the wheel has eight sectors, which the replacements below
    // rely on.
    if (wheel.rewards.size() != ChestRewards::SectorsCount)
        wheel = ChestRewards(epic);

    // Applied after the fallback, so they reach a tuned and a built-in wheel alike. The replaced
    // sector is as likely as before.
    if (epic && mask)
        wheel.UpdateRewards(MaskSector, RouletteContentType::Mask, mask->id);
    if (!epic && dices) {
        for (const int sector : DiceSectors)
            wheel.UpdateRewards(sector, RouletteContentType::Dice, 1);
    }
    return wheel;
}

// Steers the first two openings to a set type; Undefined leaves the later ones to the weights.
RouletteContentType DataManager::rouletteWinChance() const {
    switch (openedChests()) {
    case 0: return RouletteContentType::Coins;
    case 1: return RouletteContentType::BoosterFree;
    default: return RouletteContentType::Undefined;
    }
}

int DataManager::ChooseChestSector(const ChestRewards& wheel, RouletteContentType winType) {
    const auto count = static_cast<int>(wheel.rewards.size());
    // Takes the sector of the wanted type with the highest value, and the first among equals. On
    // the built-in ordinary wheel, Coins leads to sector 5, which holds 10.
    if (winType != RouletteContentType::Undefined) {
        int best = -1;
        for (int i = 0; i < count; ++i) {
            const RouletteSectorInfo& sector = wheel.rewards[static_cast<std::size_t>(i)];
            if (sector.type == winType &&
                (best < 0 || sector.value > wheel.rewards[static_cast<std::size_t>(best)].value))
                best = i;
        }
        // If the wheel lacks the wanted type, all sectors are equally likely, whatever their
        // weights.
        return best >= 0 ? best : Random::Range(0, count);
    }
    int total = 0;
    // Negative weights count as 0 here and in the walk below; the two must agree, or the draw
    // could run past the last sector.
    for (const RouletteSectorInfo& sector : wheel.rewards)
        total += std::max(sector.weight, 0);
    if (total <= 0)
        return Random::Range(0, count);
    // With weights 1, 3 and 2, a draw of 0 picks sector 0, draws 1 to 3 pick sector 1, and 4 and 5
    // pick sector 2.
    int draw = Random::Range(0, total);
    for (int i = 0; i < count; ++i) {
        draw -= std::max(wheel.rewards[static_cast<std::size_t>(i)].weight, 0);
        if (draw < 0)
            return i;
    }
    return count - 1;
}

int DataManager::SpinChest(const ChestRewards& wheel) {
    // Missions and achievements count the spin itself, before any prize is paid.
    MissionsManager::Instance().IncrementMissionProgress(MissionType::OpenChests, 1);
    AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::OpenChests, 1);
    EventSeason::IncrementMissionValue(EventSeason::MissionId::OpenChests, 1);
    // Steered by the chests opened before this one.
    const int sector = ChooseChestSector(wheel, rouletteWinChance());
    setOpenedChests(openedChests() + 1);
    return sector;
}

ChestPrize DataManager::PayChestSector(const ChestRewards& wheel, int sector, bool dices) {
    // An index outside the wheel pays nothing and gives a prize of type Undefined.
    if (sector < 0 || sector >= static_cast<int>(wheel.rewards.size()))
        return {};
    const RouletteSectorInfo& info = wheel.rewards[static_cast<std::size_t>(sector)];
    // For a mystery box the sector type stays Prize, while the reward type and value are replaced
    // by what was drawn.
    ChestPrize prize{info.type, info.type, info.value};
    if (info.type == RouletteContentType::Prize) {
        const ChestPrize box = DrawMysteryBox(dices);
        prize.rewardType = box.rewardType;
        prize.value = box.value;
    }
    GrantChestPrize(prize.rewardType, prize.value);
    return prize;
}

/// One entry drawn from a list that holds each kind as often as its weight.
ChestPrize DataManager::DrawMysteryBox(bool dices) const {
    struct Entry {
        RouletteContentType type;
        int count;
    };
    // The counts act as weights: with Mask at 2 and Coins at 3, draws 0 and 1 give a mask and 2 to
    // 4 give coins. Without dices their count is 0, so they cannot come up.
    const Entry entries[] = {
        {RouletteContentType::Mask, rouletteBoxChanceMask()},
        {RouletteContentType::Coins, rouletteBoxChanceCoins()},
        {RouletteContentType::Shield, rouletteBoxChanceShields()},
        {RouletteContentType::Energy, rouletteBoxChanceEnergy()},
        {RouletteContentType::Skipit, rouletteBoxChanceSkipit()},
        {RouletteContentType::Dice, dices ? rouletteBoxChanceDice() : 0},
        {RouletteContentType::BoosterFree, rouletteBoxChanceBoosterFree()},
        {RouletteContentType::BoosterRare, rouletteBoxChanceBoosterRare()},
    };
    int total = 0;
    for (const Entry& entry : entries)
        total += entry.count;
    int draw = Random::Range(0, total);
    // Stays the result if no entry takes the draw, as when all counts are 0.
    RouletteContentType type = RouletteContentType::Coins;
    for (const Entry& entry : entries) {
        if (draw < entry.count) {
            type = entry.type;
            break;
        }
        draw -= entry.count;
    }

    int value = 0;
    switch (type) {
    case RouletteContentType::Mask:
        value = maskChestLockedAny();
        // A negative id means that there is no mask to give, so the box holds one epic pack
        // instead.
        if (value < 0) {
            type = RouletteContentType::BoosterEpic;
            value = 1;
        }
        break;
    case RouletteContentType::Coins:
        // The added 1 lets the maximum itself be drawn.
        value = Random::Range(rouletteMoneyBoxMin(), rouletteMoneyBoxMax() + 1);
        break;
    case RouletteContentType::Energy:
    // One or two; dice below give one to three.
    case RouletteContentType::Skipit: value = Random::Range(1, 3); break;
    case RouletteContentType::Dice: value = Random::Range(1, 4); break;
    case RouletteContentType::BoosterRare: value = 1; break;
    // Shields and ordinary packs.
    default: value = 2; break;
    }
    return {RouletteContentType::Prize, type, value};
}

void DataManager::GrantChestPrize(RouletteContentType type, int value) {
    switch (type) {
    case RouletteContentType::Mask:
        // The id can come from the tuning, so one that no mask has grants nothing.
        if (MasksSettings::FindMaskData(value))
            PurchaseMask(value, "chest");
        break;
    case RouletteContentType::Coins:
        // With a base of 50, a value of 3 pays 150 coins.
        ChangeCoinsCountBy(value * Tuning().roulette_coins_base, "reward", "chest.open", false);
        break;
    case RouletteContentType::Shield: ChangeShieldsCountBy(value, "chest_open", true); break;
    case RouletteContentType::Energy: ChangeEnergyCountBy(value, "chest_open", true); break;
    case RouletteContentType::Skipit: ChangeSkipitsCountBy(value, "chest_open", false); break;
    case RouletteContentType::BoosterFree:
    case RouletteContentType::BoosterRare:
    case RouletteContentType::BoosterEpic:
    case RouletteContentType::BoosterLegendary:
        // Needs the four booster entries of RouletteContentType to follow each other in the order
        // of BoosterPackType: BoosterFree gives Default, and BoosterLegendary, three further on,
        // gives Legendary.
        AddBoosterPack(static_cast<BoosterPackType>(static_cast<int>(type) -
                                                    static_cast<int>(RouletteContentType::BoosterFree)),
                       value, "chest_open");
        break;
    case RouletteContentType::Dice: EventRoad::IncrementDices(value); break;
    // A mystery box must be resolved by DrawMysteryBox first; Prize itself grants nothing.
    default: break;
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

// Counts the whole days since the stored time, up to 30. It also writes that time, on the first
// call and when too many days have piled up.
int DataManager::subscriptionRewardCount() {
    Preferences& preferences = Preferences::current();
    // Dated a day back, so that the first call already finds one reward due.
    if (!preferences.HasKey(LastGiftKey))
        preferences.SetInt(LastGiftKey, Now() - QvTimeManager::OneDay);
    const int days = SecondsSince(preferences.GetInt(LastGiftKey), Now()) / QvTimeManager::OneDay;
    // Days beyond the limit are forfeited: after 45 days away, 30 are due, and claiming them
    // leaves nothing over. Without this, 15 more would be due right after the claim.
    if (days > MaxGiftDays)
        preferences.SetInt(LastGiftKey, Now() - MaxGiftDays * QvTimeManager::OneDay);
    return std::min(days, MaxGiftDays);
}

void DataManager::ClaimSubscriptionReward(int count) {
    Preferences& preferences = Preferences::current();
    // Moves on by the days claimed instead of jumping to now, so a day that has begun still
    // counts: claiming 2 after two and a half days leaves the half. The sum is made in 64 bits and
    // then limited to the range of an int.
    preferences.SetInt(LastGiftKey, Saturated(preferences.GetInt(LastGiftKey) +
                                              std::int64_t{count} * QvTimeManager::OneDay));
}

int DataManager::dailySubscriptionCoins() const {
    return Tuning().daily_coins_reward_for_subscription;
}

} // namespace quillrun
