/*
 * Moves coins, skipits, shields and energy in and out of the player's progress and reads the
 * tuning values that go with them. Coin and skipit changes go through a purse, which holds gains
 * in a buffer until a spend, the redeem flag or a redeem call moves them into the count. Shields,
 * energy and the coins collected in a run go to their counts directly. Signals are raised after
 * the stored number has changed, so a listener that reads the count gets the new one.
 */
#include "app/Data/DataManager.h"

#include "app/Data/DataAccess.h"
#include "app/Data/Timers.h"
#include "app/Missions/MissionsManager.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/MaxAnalytics/MaxAnalytics.h"

namespace quillrun {

using namespace data_access;

namespace {

/// A currency whose gains wait in a buffer.
struct Purse {
    // Bound to the fields of the progress record itself, so the const methods below still change
    // the stored numbers.
    int& count;
    // Gains that the count does not show yet, though Allows already treats them as money to spend.
    int& buffer;
    const ClassSignal<>& changed;

    // With a count of 10 and a buffer of 5, a change of -15 passes and -16 is refused. The sum is
    // taken in 64 bits, so a large count plus a large buffer cannot overflow and turn a good spend
    // into a refusal.
    bool Allows(int change) const { return change >= 0 || std::int64_t{count} + buffer + change >= 0; }

    // The exchange empties the buffer as it hands over the old value, so a second call adds
    // nothing. With notify the signal is raised even if the buffer was empty.
    void Redeem(bool notify) const {
        Add(count, std::exchange(buffer, 0));
        if (notify)
            changed.Raise();
    }

    // Returns false only for a spend that the purse cannot cover. A zero change succeeds without
    // an analytics event or a signal.
    bool Change(int value, bool redeemBuffer) const {
        if (value == 0 || !Allows(value))
            return value == 0;
        // Widened before abs, because the lowest int has no positive counterpart in 32 bits.
        MaxAnalytics::LogEvent(MaxEvent::virtual_resource_transaction,
                               {{MaxParameters::transaction_amount, std::abs(std::int64_t{value})}});
        // A spend passes through the buffer too: with count 10 and buffer 5, spending 12 makes the
        // buffer -7, and the redeem that a spend forces brings the count to 3. Without that redeem
        // the buffer would stay negative and the count would still show 10.
        Add(buffer, value);
        if (value < 0 || redeemBuffer)
            Redeem(true);
        return true;
    }
};

Purse Coins() {
    return {Progress().coinsCount, Progress().coinsBuffer, DataManager::OnCoinsChanged};
}

Purse Skipits() {
    return {Progress().skipitsCount, Progress().skipitsBuffer, DataManager::OnSkipitsChanged};
}

} // namespace

int DataManager::coinsCount() const {
    return Progress().coinsCount;
}

bool DataManager::ChangeCoinsCountBy(int value, Label, Label, bool redeemBuffer) {
    return Coins().Change(value, redeemBuffer);
}

void DataManager::RedeemCoinsBuffer(bool notify) {
    Coins().Redeem(notify);
}

// Skips the buffer, so the coins show at once. The same amount goes to the piggy, the balance and
// the tally of the run: a value of 25 with a multiply of 2 adds 50 to each.
void DataManager::IncrementGameCollectedCoins(int value, int multiply) {
    if (value <= 0)
        return;
    // The product is formed in 64 bits, so it cannot overflow before it is brought back to an int.
    const int coins = Saturated(std::int64_t{value} * multiply);
    IncrementPiggyCoins(coins);
    Add(Progress().coinsCount, coins);
    Add(SavesManager::gameplayData().coins, coins);
    OnCoinsChanged.Raise();
}

int DataManager::skipitsCount() const {
    return Progress().skipitsCount;
}

// The purse is asked before the mission moves, so a refused spend leaves the mission alone. A
// spend of 3 counts as 3 videos, and the mission hears of it while the balance still has its old
// value.
bool DataManager::ChangeSkipitsCountBy(int value, Label, bool redeemBuffer) {
    // A skipit stands in for a video.
    if (value < 0 && Skipits().Allows(value))
        MissionsManager::Instance().IncrementMissionProgress(MissionType::WatchRewardedVideo,
                                                             Saturated(-std::int64_t{value}));
    return Skipits().Change(value, redeemBuffer);
}

void DataManager::RedeemSkipitsBuffer(bool notify) {
    Skipits().Redeem(notify);
}

int DataManager::shieldsCount() const {
    return Progress().pwShieldsCount;
}

// Shields have no buffer. With 2 shields a change of -2 is accepted and -3 is refused with nothing
// altered; a zero change is accepted and still notifies.
bool DataManager::ChangeShieldsCountBy(int value, Label, bool notify) {
    if (SaturatingAdd(shieldsCount(), value) < 0)
        return false;
    Add(Progress().pwShieldsCount, value);
    if (notify)
        OnShieldsChanged.Raise();
    return true;
}

int DataManager::pwShieldCost() const {
    return Tuning().powerup_shield_coins_cost;
}

// Packs run from 0 to 5. Any other index, a negative one included, makes at throw
// std::out_of_range.
int DataManager::rcPackOfCoinsValue(int pack) const {
    const QvRemoteConfigValues& tuning = Tuning();
    return std::array{tuning.pack_of_coins_value_0, tuning.pack_of_coins_value_1,
                      tuning.pack_of_coins_value_2, tuning.pack_of_coins_value_3,
                      tuning.pack_of_coins_value_4, tuning.pack_of_coins_value_5}
        .at(pack);
}

int DataManager::rcPackOfSkipitsValue(int pack) const {
    const QvRemoteConfigValues& tuning = Tuning();
    return std::array{tuning.pack_of_skipits_value_0, tuning.pack_of_skipits_value_1,
                      tuning.pack_of_skipits_value_2, tuning.pack_of_skipits_value_3}
        .at(pack);
}

int DataManager::energyCount() const {
    return Progress().energyCount;
}

int DataManager::energyMaxValue() const {
    return Tuning().max_energy_value;
}

int DataManager::energyCooldown() const {
    return HoursToSeconds(Tuning().hours_to_energy_restore);
}

// Counts from the stored timestamp, which UpdateEnergyCount moves on by whole cooldowns.
float DataManager::timeToNextEnergy() const {
    return static_cast<float>(SecondsLeft(Progress().energyTimestamp, energyCooldown(), Now()));
}

// Only adds: a negative value is ignored. The maximum is not applied here, so a caller can go
// above it; UpdateEnergyCount limits its own grant before it calls.
void DataManager::ChangeEnergyCountBy(int value, Label, bool notify) {
    if (value < 0)
        return;
    Progress().energyCount = std::max(0, SaturatingAdd(energyCount(), value));
    if (notify)
        OnEnergyChanged.Raise();
}

// Grants one energy for each full cooldown since the timestamp, up to the maximum. With a cooldown
// of 3600 and 9000 seconds gone there are 2 periods; if 1 energy is missing, 1 is granted.
int DataManager::UpdateEnergyCount() {
    Progress().energyUsed = false;
    const int missing = Saturated(std::int64_t{energyMaxValue()} - energyCount());
    const int cooldown = energyCooldown();
    // A cooldown of zero gives no periods instead of a division by zero.
    const int periods = cooldown > 0 ? SecondsSince(Progress().energyTimestamp, Now()) / cooldown : 0;
    if (missing > 0 && periods > 0) {
        // Moves on by the periods and not to the present, so the part of a cooldown already waited
        // still counts: of 9000 seconds, 1800 are left towards the next energy.
        Add(Progress().energyTimestamp, periods * cooldown);
        ChangeEnergyCountBy(std::min(periods, missing), "restored", true);
    }
    return energyCount();
}

// Shows the two largest units at most: 3725 seconds give 1 hour and 2 minutes with the 5 seconds
// dropped, 125 give 2 minutes and 5 seconds, and 45 give seconds alone.
std::string DataManager::TimeToString(int seconds) const {
    const int hours = seconds / QvTimeManager::OneHour;
    const int minutes = seconds % QvTimeManager::OneHour / QvTimeManager::OneMinute;
    const int rest = seconds % QvTimeManager::OneMinute;
    const LocalizationManager& texts = LocalizationManager::Instance();
    if (hours > 0)
        return texts.GetTextValue("str.time.hm", {hours, minutes});
    return minutes > 0 ? texts.GetTextValue("str.time.ms", {minutes, rest})
                       : texts.GetTextValue("str.time.s", {rest});
}

} // namespace quillrun
