/*
 * Starts the events and offers, decides which events are open to the player, credits them after a
 * run and works out which masks they put on trial or hold back. Availability has two layers: the
 * ev methods look only at the player's progress, while the ones built on them also ask whether the
 * event is running and, except for the word, whether events are blocked for lack of a connection.
 * The chances are zero while that second layer says no. Work common to the timed events goes
 * through EventRegistry, so starting, destroying and highlighting all follow one list.
 */
#include "app/Data/DataManager.h"

#include "app/Data/DataAccess.h"
#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/Events/EventMask/EventHolidayController.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventMask/EventNewMasksController.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRegistry.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/Events/EventWord/EventWord.h"
#include "app/Offers/OffersController.h"
#include "helpers/RemoteConfig/TuningJson.h"

namespace quillrun {

using namespace data_access;

namespace {

using Keys = QvRemoteConfigValues;

// The bound is inclusive: with a stage index of 5, the event opens as soon as stage 5 is the last
// one unlocked. An unfinished tutorial keeps it shut whatever the stage.
bool HasReached(int stageIndex) {
    return Progress().tutorialComplete && Progress().lastUnlockedStage() >= stageIndex;
}

} // namespace

// Listens before any controller starts, so an event that ends during its own initialisation still
// refreshes the mask discounts.
void DataManager::InitializeEventsAndOffers() {
    // The list holds pointers because an initializer list cannot hold references to the signals.
    for (const ClassSignal<>* ended :
         {&EventNewMasksController::OnFinished, &EventMaskController::OnFinished,
          &EventHolidayController::OnFinished, &EventSeason::OnCompleted, &EventSculls::OnCompleted,
          &EventSnake::OnCompleted, &EventColor::OnCompleted})
        Listen(*ended, &DataManager::UpdateMasksDiscounts);

    EventHolidayController::Instance().Initialize(
        ParseTuning<EventHolidayInfo>(&Keys::event_holiday_mask_settings));
    EventNewMasksController::Instance().Initialize(
        ParseTuning<EventNewMasksInfo>(&Keys::event_new_masks_settings));
    // The masquerade starts only when no new masks are being shown, so the new masks controller
    // has to be initialised before it is asked.
    if (!EventNewMasksController::Instance().isActive())
        EventMaskController::Instance().Initialize();
    InitializeTimedEvents();
    OffersController::Instance().Initialize();
    UpdateLocalOfferState();
}

// Registry entries differ in type, so the lambda is a template and takes the event class from the
// entry. Each entry also names the tuning value that holds its calendar. A restart calls this
// again after DestroyTimedEvents, without touching the mask controllers or the offers.
void DataManager::InitializeTimedEvents() {
    EventRegistry::ForEach([]<class Entry>(const Entry& event) {
        Entry::Event::Initialize(ParseTuning<EventInfo>(event.calendar));
    });
}

// The entry has no name here because only its type is needed.
void DataManager::DestroyTimedEvents() {
    EventRegistry::ForEach([]<class Entry>(const Entry&) { Entry::Event::DestroyInstance(); });
}

// Being offline blocks events only when the tuning asks for it.
bool DataManager::blockEvents() const {
    return Tuning().is_need_block_events_with_no_internet && !hasInternetConnection();
}

// Like the other ev methods, this speaks of progress alone: a true result does not mean that the
// event is running.
bool DataManager::evMaskAvailable() const {
    return HasReached(Tuning().stages_to_event_masquerade);
}

bool DataManager::evScullsAvailable() const {
    return HasReached(Tuning().stages_to_event_zemra_league);
}

bool DataManager::evSeasonAvailable() const {
    return HasReached(Tuning().stages_to_event_zemra_season);
}

bool DataManager::evColorAvailable() const {
    return HasReached(Tuning().stages_to_event_color_quest);
}

bool DataManager::evGemsAvailable() const {
    return HasReached(Tuning().stages_to_event_gems_seeker);
}

bool DataManager::evSnakeAvailable() const {
    return HasReached(Tuning().stages_to_event_snake);
}

bool DataManager::evBossAvailable() const {
    return HasReached(Tuning().stages_to_event_boss);
}

bool DataManager::evRaceAvailable() const {
    return HasReached(Tuning().stages_to_event_blast_off);
}

bool DataManager::evLavaAvailable() const {
    return HasReached(Tuning().stages_to_event_lava_quest);
}

bool DataManager::evWordAvailable() const {
    return HasReached(Tuning().stages_to_event_word_of_day);
}

bool DataManager::evRoadAvailable() const {
    return HasReached(Tuning().stages_to_event_fortune_maze);
}

// Three gates in turn: the player has come far enough, the connection does not block events, and
// the event is running now.
bool DataManager::scullsAvailable() const {
    return evScullsAvailable() && !blockEvents() && EventSculls::inProgress();
}

// A race in progress is not enough: it must also have been started, or no flags appear. The dices
// follow the same rule.
bool DataManager::flagsAvailable() const {
    return evRaceAvailable() && !blockEvents() && EventRace::inProgress() && EventRace::started();
}

bool DataManager::bossAvailable() const {
    return evBossAvailable() && !blockEvents() && EventBoss::inProgress();
}

bool DataManager::dicesAvailable() const {
    return evRoadAvailable() && !blockEvents() && EventRoad::inProgress() && EventRoad::started();
}

/// The word has no rivals, so it needs no connection.
bool DataManager::wordAvailable() const {
    return evWordAvailable() && EventWord::inProgress();
}

// Zero while the event is closed, so a caller can use the figure without a check of its own. The
// event's settings are consulted only when it is open.
float DataManager::scullsChance() const {
    return scullsAvailable() ? EventScullsSettings::Instance().scullsChance : 0;
}

float DataManager::flagChance() const {
    return flagsAvailable() ? EventRaceSettings::Instance().flagsChance : 0;
}

float DataManager::bombChance() const {
    return bossAvailable() ? EventBossSettings::Instance().bombsChance : 0;
}

float DataManager::diceChance() const {
    return dicesAvailable() ? EventRoadSettings::Instance().diceChance : 0;
}

float DataManager::letterChance() const {
    return wordAvailable() ? EventWordSettings::Instance().letterChance : 0;
}

// Story and arcade runs serve three events at once, whether won or lost. A run in an event's own
// mode goes to that event alone, and the other modes credit nothing here.
void DataManager::CreditEvents(const GameplayData& run) {
    const bool won = run.result == GameplayResult::Win;
    switch (run.gameplay) {
    case GameplayType::Story:
    case GameplayType::Arcade:
        EventSculls::FinishGame();
        EventRace::UpdateState();
        EventRoad::UpdateState();
        // Only events whose items were picked up are redeemed, and only after all three have
        // updated: a run with 3 sculls, no flags and 1 dice redeems the sculls and the road.
        if (run.sculls > 0)
            RedeemVisitedEvent(GameState::EventSculls);
        if (run.flags > 0)
            RedeemVisitedEvent(GameState::EventRace);
        if (run.dices > 0)
            RedeemVisitedEvent(GameState::EventRoad);
        break;
    case GameplayType::Color: EventColor::CompleteActiveStage(won); break;
    case GameplayType::Snake: EventSnake::FinishGame(); break;
    case GameplayType::Gems: EventGems::CompleteActiveStage(won); break;
    case GameplayType::Lava: EventLava::CompleteActiveStage(won); break;
    default: break;
    }
}

void DataManager::UpdateEventAttempts() {
    EventColor::UpdateAttempts();
    EventSnake::UpdateAttempts();
    EventGems::UpdateAttempts();
    EventBoss::UpdateAttempts();
}

/// In the order of their screens' states.
std::vector<GameState> DataManager::CalculateHighlightedEvents() const {
    std::vector<GameState> due;
    EventRegistry::ForEach([&]<class Entry>(const Entry& event) {
        // Events without an isHighlighted method drop out at compile time, so a new event can join
        // the registry without having one.
        if constexpr (requires { Entry::Event::isHighlighted(); }) {
            // The unlock check is a pointer to one of this class's methods, hence the call through
            // this. It comes before isHighlighted, so a locked event is never asked, and an event
            // without a screen is not listed.
            if (event.screen != GameState::Undefined && (this->*event.unlocked)() &&
                Entry::Event::isHighlighted())
                due.push_back(event.screen);
        }
    });
    // The registry has an order of its own, so the states are sorted by their enum values.
    std::ranges::sort(due);
    return due;
}

// The holiday mask is on trial for as long as its event is active, while the other two controllers
// must also report their mask as unlocked.
bool DataManager::IsMaskTrialActivated(int maskId) const {
    // Turns away an id that belongs to no mask before it is compared, so it cannot match a
    // controller that holds such an id itself.
    if (GetMaskType(maskId) == MaskType::Undefined)
        return false;
    const EventHolidayController& holiday = EventHolidayController::Instance();
    const EventMaskController& masquerade = EventMaskController::Instance();
    const EventNewMasksController& showcase = EventNewMasksController::Instance();
    return (maskId == holiday.eventMaskId() && holiday.isActive()) ||
           (maskId == masquerade.maskToTry() && masquerade.isMaskUnlocked()) ||
           (maskId == showcase.maskToTry() && showcase.isMaskUnlocked());
}

// Leaves out masks that a running event is promoting or giving as a prize. With 4, 7 and 9 locked,
// a holiday mask of 7 and a sculls prize of 9, only 4 remains.
std::vector<int> DataManager::rewardMasksList() const {
    std::vector<int> masks = masksChestLockedIndexes();
    if (const EventHolidayController& holiday = EventHolidayController::Instance(); holiday.isActive())
        std::erase(masks, holiday.eventMaskId());
    if (const EventMaskController& masquerade = EventMaskController::Instance(); masquerade.isActive())
        std::erase(masks, masquerade.maskToTry());
    if (const EventNewMasksController& showcase = EventNewMasksController::Instance(); showcase.isActive())
        std::erase(masks, showcase.maskToTry());
    if (EventSculls::inProgress())
        std::erase(masks, EventSculls::prizeMaskId());
    if (EventSnake::inProgress())
        std::erase(masks, EventSnake::prizeMaskId());
    // If the events claim every locked mask, the full list is read again, because the local copy
    // has been emptied. The result is therefore empty only when no chest mask is left to win.
    return masks.empty() ? masksChestLockedIndexes() : masks;
}

} // namespace quillrun
