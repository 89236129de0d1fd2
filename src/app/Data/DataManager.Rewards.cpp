/*
 * Turns what the player has earned into changes of the saved progress: idle income, the piggy
 * bank, booster packs, prizes and the perks of offers. Idle income is worked out from a stored
 * start time and paid in one go, which starts the clock again. Piggy coins gather towards a tuned
 * threshold, and a claim empties the bank. Booster packs wait in a queue in the progress:
 * GenerateBoosterPack makes the cards for the front one without touching the save, and
 * RedeemBoosterPack then books them.
 */
#include "app/Data/DataManager.h"

#include "app/Data/BoosterDraw.h"
#include "app/Data/DataAccess.h"
#include "app/Data/Timers.h"
#include "app/Missions/MissionsManager.h"
#include "app/Offers/OfferData.h"
#include "core/Masks/MasksSettings.h"
#include "core/Powerups/PowerupsSettings.h"

namespace quillrun {

using namespace data_access;

namespace {

// The pool a drawn pack picks from. Nothing is filtered by what the player owns, and the list is
// rebuilt at each call, so it follows the settings as they stand.
std::vector<BoosterPackCards> AllCardKinds() {
    std::vector<BoosterPackCards> kinds;
    for (const PowerupInfo& powerup : PowerupsSettings::powerups())
        kinds.push_back({BoosterCardType::Powerup, static_cast<int>(powerup.type)});
    for (const MaskData* mask : MasksSettings::masksList())
        kinds.push_back({BoosterCardType::Mask, mask->id});
    return kinds;
}

/// Just enough for the first upgrade of the shield.
BoosterPack WelcomePack() {
    // The count comes from the size table, so a change of the default pack's size changes this
    // gift too.
    const int cards = BoosterPackSize::Of(BoosterPackType::Default).cards;
    return {BoosterPackType::Default,
            {{BoosterCardType::Powerup, static_cast<int>(PowerupType::Shield), cards}}};
}

} // namespace

int DataManager::idleIncomeRate() const {
    return Tuning().idle_income_rate;
}

int DataManager::idleIncomeTimeMin() const {
    return Tuning().idle_income_time_min;
}

int DataManager::idleIncomeTimeMax() const {
    return Tuning().idle_income_time_max;
}

int DataManager::idleTime() const {
    // Capped, so income stops growing after the maximum: with a cap of 7200, three hours away
    // still count as 7200 seconds.
    return std::min(SecondsSince(Progress().idleIncome.ts, Now()), idleIncomeTimeMax());
}

int DataManager::idleCoinsValue() const {
    // The product is taken in 64 bits and only the quotient is brought back to int. Multiplying
    // before dividing keeps the part of an hour: at a rate of 100, an hour and a half gives 150,
    // while dividing first would give 100.
    return hasIdleRewards() ? Saturated(std::int64_t{idleIncomeRate()} * idleTime() / QvTimeManager::OneHour)
                            : 0;
}

int DataManager::idleRewardsCount() const {
    return static_cast<int>(Progress().idleIncome.rewards.size());
}

IdleReward DataManager::GetIdleRewardWithIndex(int index) const {
    // Checked access: an index outside 0 to idleRewardsCount() - 1 throws instead of reading past
    // the end.
    return Progress().idleIncome.rewards.at(index);
}

bool DataManager::idleRewardsDoubled() const {
    return Progress().idleIncome.doubled;
}

// A step of zero or less skips the item rewards and the division with them, yet listeners are
// still told. With a step of 1800, an idle time of 5400 passes 5400 / 1800 - 1 = 2, and anything
// under 1800 passes -1.
void DataManager::UpdateIdleIncomeState() {
    // The first step earns only coins.
    if (const int step = Tuning().idle_income_reward_step; step > 0)
        Progress().idleIncome.UpdateState(idleTime() / step - 1);
    OnIdleIncomeStateChanged.Raise();
}

void DataManager::DoubleIdleIncome() {
    // Just a flag, applied when the income is paid, so setting it twice doesn't double twice.
    Progress().idleIncome.doubled = true;
}

void DataManager::RedeemIdleIncome() {
    // A copy, so the doubling and the list of rewards stay fixed while the calls below change the
    // progress.
    const IdleIncomeState income = Progress().idleIncome;
    const auto paid = [&](int value) { return income.doubled ? SaturatingAdd(value, value) : value; };

    RedeemVisitedShopItem(CellShopType::IdleIncome);
    // The coins are computed from the stored start time, so they must be paid before ResetState
    // gets the new one at the end.
    ChangeCoinsCountBy(paid(idleCoinsValue()), "reward", "idle_income", true);
    bool cardsAdded = false;
    // The meaning of reward.id depends on the type: a mask's id for mask cards, a PowerupType for
    // powerup cards.
    for (const IdleReward& reward : income.rewards) {
        if (reward.type == IdleRewardType::Shield) {
            ChangeShieldsCountBy(paid(reward.value), "idle_income", true);
        } else if (reward.type == IdleRewardType::MaskCard) {
            RedeemVisitedMask(reward.id);
            Progress().AddCardsForMask(reward.id, paid(reward.value));
            cardsAdded = true;
        } else if (reward.type == IdleRewardType::PowerupCard) {
            RedeemVisitedPowerup(static_cast<PowerupType>(reward.id));
            Progress().AddCardsForPowerup(static_cast<PowerupType>(reward.id), paid(reward.value));
            cardsAdded = true;
        }
    }
    // Raised once after the loop, however many card rewards there were.
    if (cardsAdded)
        OnUpgradeCardsChanged.Raise();
    Progress().idleIncome.ResetState(Now());
    OnIdleIncomeStateChanged.Raise();
}

int DataManager::piggyCoins() const {
    return Progress().piggyCoinsTarget;
}

// The count that has already been shown. It lags behind piggyCoins() until
// setAnimatePiggyBank(false) brings it level.
int DataManager::piggyCoinsPrev() const {
    return Progress().piggyCoins;
}

int DataManager::piggyCoinsMax() const {
    return Tuning().piggy_bank_coins_to_open;
}

void DataManager::setAnimatePiggyBank(bool animate) {
    if (!animate)
        Progress().piggyCoins = piggyCoins();
}

void DataManager::IncrementPiggyCoins(int value) {
    // A negative value counts as zero, so the bank never shrinks here.
    Add(Progress().piggyCoinsTarget, std::max(value, 0));
    // Compares the shown count with the new total to catch the moment of filling. With a threshold
    // of 1000 and 900 shown, adding 150 gives 1050 and raises the offer. Once the shown count has
    // caught up, later coins no longer do.
    if (piggyCoinsPrev() < piggyCoinsMax() && piggyCoins() >= piggyCoinsMax()) {
        showPiggyBankOffer = true;
        RedeemVisitedShopItem(CellShopType::PiggyBank);
    }
}

void DataManager::ClaimPiggyBank(Label category, Label itemId) {
    // Pays the threshold, not the gathered total: 1050 coins against a threshold of 1000 pay 1000,
    // and both counters then return to zero.
    ChangeCoinsCountBy(piggyCoinsMax(), category, itemId, true);
    Progress().piggyCoins = Progress().piggyCoinsTarget = 0;
    OnPiggyBankCollected.Raise();
}

void DataManager::AddBoosterPack(BoosterPackType type, int count, Label) {
    Progress().AddBoostersPacks(type, count);
}

// Answers what was really given, which may differ from what was asked for, so callers should go by
// the result. A value of zero or less gives nothing and comes back as None.
Reward DataManager::GrantReward(const Reward& reward, const MaskData* mask, Label eventName) {
    if (reward.value <= 0)
        return {RewardType::None, 0};
    const std::string reason = fmt::format("{}_reward", eventName);
    const std::string screen = fmt::format("{}_screen", eventName);
    const int value = reward.value;
    // A mask reward without a mask becomes an epic chest, which also keeps mask->id below from
    // reading through null.
    const RewardType type = reward.type == RewardType::Mask && !mask ? RewardType::ChestEpic : reward.type;
    switch (type) {
    case RewardType::Shield: ChangeShieldsCountBy(value, reason, true); break;
    case RewardType::Mask: PurchaseMask(mask->id, reason); break;
    case RewardType::Chest: IncrementChestsCount(value, screen, reason); break;
    case RewardType::Energy: ChangeEnergyCountBy(value, reason, true); break;
    case RewardType::Skipits: ChangeSkipitsCountBy(value, reason, false); break;
    case RewardType::BoosterDefault: AddBoosterPack(BoosterPackType::Default, value, screen); break;
    case RewardType::BoosterRare: AddBoosterPack(BoosterPackType::Rare, value, screen); break;
    case RewardType::BoosterEpic: AddBoosterPack(BoosterPackType::Epic, value, screen); break;
    case RewardType::BoosterLegendary: AddBoosterPack(BoosterPackType::Legendary, value, screen); break;
    // Nothing is credited for this kind here; it reaches the caller through the returned type.
    case RewardType::ChestEpic: break;
    // Any other kind is paid in coins.
    default: ChangeCoinsCountBy(value, "reward", reason, false); break;
    }
    return {type, value};
}

int DataManager::boosterPacksToOpen() const {
    return static_cast<int>(Progress().boosterPacks.size());
}

// The pack stays at the front of the queue, so a second call before RedeemBoosterPack works on the
// same one. Empty when no pack waits.
std::optional<BoosterPack> DataManager::GenerateBoosterPack() const {
    if (!hasBoosterPackToOpen())
        return std::nullopt;
    const BoosterPackType type = Progress().boosterPacks.front();
    // Only a default pack opened before any other gets the fixed cards; if a rare one is opened
    // first, later default packs are drawn.
    if (type == BoosterPackType::Default && Progress().openedBoostersCount == 0)
        return WelcomePack();
    return DrawBoosterPack(type, AllCardKinds());
}

// Expects the very pack that was shown to the player, since generating again may give other cards.
// The lists of things to visit are refreshed after the cards are booked and before listeners hear
// of it.
void DataManager::RedeemBoosterPack(const BoosterPack& pack) {
    MissionsManager::Instance().IncrementMissionProgress(MissionType::OpenBoosterPacks, 1);
    Progress().RedeemBoosterPack(pack);
    UpdatePowerupsToVisit();
    UpdateMasksToVisit();
    OnUpgradeCardsChanged.Raise();
}

int DataManager::BoosterPackCardsCount(BoosterPackType type) {
    return BoosterPackSize::Of(type).cards;
}

int DataManager::BoosterPackMinCardsCount(BoosterPackType type) {
    return BoosterPackSize::Of(type).smallestStack;
}

void DataManager::ProcessOfferPerks(Label itemId, const std::vector<OfferPerk>& perks) {
    constexpr Label Reason = "offer_perk";
    for (const OfferPerk& perk : perks) {
        switch (perk.type) {
        // Coins are booked under the offer's own item id, the other perks under the common reason.
        case OfferPerkType::Coins: ChangeCoinsCountBy(perk.value, "inapp", itemId, true); break;
        case OfferPerkType::Skipits: ChangeSkipitsCountBy(perk.value, Reason, true); break;
        case OfferPerkType::BoosterRare: AddBoosterPack(BoosterPackType::Rare, perk.value, Reason); break;
        case OfferPerkType::BoosterEpic: AddBoosterPack(BoosterPackType::Epic, perk.value, Reason); break;
        case OfferPerkType::BoosterLegendary:
            AddBoosterPack(BoosterPackType::Legendary, perk.value, Reason);
            break;
        // Kinds of perk not listed above are passed over, and the rest of the list is still paid.
        default: break;
        }
    }
}

} // namespace quillrun
