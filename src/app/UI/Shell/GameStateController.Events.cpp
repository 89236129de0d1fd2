#include "app/UI/Shell/GameStateController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventRegistry.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "helpers/AlertMessenger/AlertMessenger.h"

namespace quillrun {
namespace {

/// Answers the state to show in place of the main menu when the event wants attention: its screen, or the
/// main menu after all when it has ended with nothing of the player's in it.
template <class Event>
std::optional<GameState> Settle(GameState screen, bool available, bool hasNews = false) {
    if (!available || !(Event::canBeCompleted() || hasNews))
        return std::nullopt;
    if (!Event::canBeCompleted() || !Event::completesSilently())
        return screen;
    Event::Complete();
    return GameState::MainMenu;
}

/// One event for each visit to the main menu, in the registry's turns. Some also call the player back after a
/// run from their screen.
std::optional<GameState> SettleFirstEvent(GameState runOrigin) {
    const DataManager& data = DataManager::Instance();
    std::optional<GameState> settled;
    EventRegistry::ForEachInMenuTurn([&]<class Entry>(const Entry& entry) {
        using Event = typename Entry::Event;
        // Only an event with a screen to finish it on takes a turn.
        if constexpr (requires { Event::completesSilently(); }) {
            if (!settled)
                settled = Settle<Event>(entry.screen, (data.*entry.unlocked)(),
                                        runOrigin == entry.screen && Event::hasNewsAfterRun());
        }
    });
    return settled;
}

template <class Event>
bool HasLifeLeft() {
    Event::UpdateAttempts();
    return Event::hasAttemptsLeft();
}

} // namespace

void GameStateController::ProcessEvents() {
    _gameState = SettleFirstEvent(_returnGameState).value_or(_gameState);
}

void GameStateController::ShowEvent(GameState eventId) {
    const EventStatus status = EventRegistry::StatusOf(eventId);
    if (DataManager::Instance().blockEvents())
        AlertMessenger::DisplayNoInternetMessage();
    else if (status == EventStatus::NotAvailable)
        AlertMessenger::DisplayUndefinedMessage();
    else if (status == EventStatus::Undefined)
        ShowEventSoonPopup(eventId);
    else
        ChangeGameState(eventId);
}

void GameStateController::RestartGameState(ChangeScreenAnimation animationType) {
    if (_gameState == GameState::Color)
        EventColor::StartActiveStage(false);
    else if (_gameState == GameState::Snake)
        EventSnake::StartGame(false);
    else if (_gameState == GameState::Gems)
        EventGems::StartActiveStage(false);
    else if (_gameState == GameState::Boss)
        EventBoss::StartGame(false);
    ChangeGameState(_gameState, animationType);
}

bool GameStateController::isBtnReplayEnabledPausePopup() const {
    const bool offersReplay =
        _gameState == GameState::Story || _gameState == GameState::Arcade || _gameState == GameState::Gems;
    return offersReplay && isBtnReplayEnabledSavePopup();
}

bool GameStateController::isBtnReplayEnabledSavePopup() const {
    switch (_gameState) {
    case GameState::Story: return DataManager::Instance().tutorialComplete();
    case GameState::Arcade: return true;
    case GameState::Color: return HasLifeLeft<EventColor>();
    case GameState::Snake: return HasLifeLeft<EventSnake>();
    case GameState::Gems: return HasLifeLeft<EventGems>();
    case GameState::Boss: return HasLifeLeft<EventBoss>();
    default: return false;
    }
}

} // namespace quillrun
