/*
 * Runs the life of an event's full screen: it shows the occurrence, turns to the finished face,
 * completes it once and leaves. While the occurrence runs, EveryStep calls Refresh, which derives
 * the finished state from timeIsOver, won and lost, refills the content when that state changes,
 * and then sets the buttons and the time line. The ways out meet in Close, which lets one call
 * through and goes on to Leave, where the game state changes. _completing and _closed are set and
 * not cleared again.
 */
#include "app/UI/Events/EventScreen.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Core/Console.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

#include <fmt/format.h>

namespace quillrun {

EventScreen::EventScreen(Frame frame, GameState eventId, GameState runState, std::string popupId)
    : _frame(std::move(frame)), _eventId(eventId), _runState(runState), _popupId(std::move(popupId)) {}

void EventScreen::WhenCreated() {
    _frame.close->OnClick(*this, &EventScreen::BtnClosePressed);
    _frame.footer->OnClick(*this, &EventScreen::BtnFooterPressed);
}

/// The content is filled once for the state in which the screen opens.
void EventScreen::WhenStarted() {
    DataManager::Instance().VisitEvent(_eventId);
    // Stored before the first fill, so that an UpdateContent that asks eventFinished() gets the
    // right answer. It also lets a screen that keeps its face open as finished when the time is
    // already over, since Refresh would hold that change back.
    _eventFinished = timeIsOver() || won();
    UpdateContent();
    Refresh();
}

/// A finished occurrence stands still until it is completed, unless the clock is set back into its time: then
/// it runs again, and the player is not held before a Complete that has nothing to complete.
void EventScreen::EveryStep() {
    if (_closed)
        return;
    if (_eventFinished && !runsAgain())
        return;
    UpdateTimers();
    Refresh();
}

// Each way of being finished must be gone, the press of Complete included. A lost occurrence with
// time left stays finished.
bool EventScreen::runsAgain() const {
    return _eventFinished && !_completing && !timeIsOver() && !won() && !lost() && timeLeft() > 0;
}

/// The content follows the finished state both ways; once Complete is pressed the screen keeps the face of
/// the result it grants, whatever the event has begun since.
void EventScreen::Refresh() {
    const bool finished = _completing || timeIsOver() || won() || lost();
    // Holds only when the time alone ended the occurrence; a win or a loss still changes the face.
    // While it holds, _eventFinished stays false and the steps go on, so the time line can say
    // that the time is over above a footer that still offers Play.
    const bool keepsFace = finished && keepsFaceWhenTimeRunsOut() && !won() && !lost();
    if (finished != _eventFinished && !keepsFace) {
        _eventFinished = finished;
        UpdateContent();
    }
    UpdateButtons();
    UpdateTimeLine();
}

/// The gamepad's focus is sought again only when a button has come or gone.
void EventScreen::UpdateButtons() {
    _canBeClosed = !_eventFinished;
    const bool closable = _canBeClosed && !busy();
    const bool enabled = !_completing && !busy() && (_eventFinished || canPlay());
    // Compared before the setters below overwrite the old state. The footer's half is true on a
    // mismatch: disabled now and to be enabled gives true == true, enabled now and to be disabled
    // gives false == false.
    const bool changed = _frame.close->node().activeSelf() != closable ||
                         (_frame.footer->state() == ButtonExtState::Disabled) == enabled;
    _frame.close->node().SetActive(closable);
    _frame.footer->setAvailable(enabled);
    _frame.footer->setCaptionLocalizableKey(_eventFinished ? completeKey() : playKey());
    if (GameStateController* shell = GameStateController::InstanceOrNull();
        changed && shell && shell->activeScreen() == this && !shell->topPopup())
        shell->UpdateActiveButton(false);
}

void EventScreen::UpdateTimeLine() {
    const bool over = timeIsOver();
    // With timeOverComesFirst, an occurrence both won and over shows neither win nor prize, only
    // overKey(). Before the time is over the result is told either way, and a win goes before a
    // loss.
    const bool resultShown = !(over && timeOverComesFirst());
    const bool hasWon = resultShown && won();
    const bool hasLost = resultShown && !hasWon && lost();
    const bool prizeShown = hasWon && _frame.prize;
    if (prizeShown)
        ShowPrize(*_frame.prize);
    if (_frame.prize)
        _frame.prize->node().SetActive(prizeShown);
    _frame.timeLeft->node().SetActive(!hasWon && !hasLost && !over);
    if (hasWon)
        _frame.timeHeader->setLocalizableKey("str.youWon");
    else if (hasLost)
        _frame.timeHeader->setLocalizableKey(lostKey());
    else if (over)
        _frame.timeHeader->setLocalizableKey(overKey());
    else {
        _frame.timeHeader->setLocalizableKey("str.timeRemaining");
        _frame.timeLeft->Show(timeLeft());
    }
}

void EventScreen::BtnFooterPressed() {
    if (_closed || _completing || busy())
        return;
    Console::Info(fmt::format("[{}] BtnFooterPressed, eventFinished: {}", _popupId, _eventFinished));
    if (_eventFinished) {
        // Set before Complete, which may begin the next occurrence at once: won() could then turn
        // false, and this flag is what keeps Refresh on the finished face. It also refuses a
        // second press and lets CloseToMainMenu through.
        _completing = true;
        UpdateButtons();
        Complete();
    } else if (canPlay()) {
        Play();
    }
}

void EventScreen::PlayEvent() {
    _canBeClosed = true;
    Close(CloseAction::PlayEvent);
}

void EventScreen::CloseToMainMenu() {
    // The back way is shut for a finished occurrence until Complete has been pressed. Past this
    // check _canBeClosed must be set by hand, because UpdateButtons leaves it false while the
    // event is finished.
    if ((!_completing && _eventFinished) || busy())
        return;
    _canBeClosed = true;
    Close(CloseAction::MainMenu);
}

void EventScreen::GrantAndClose(Ref<Node> popup) {
    // The reward's popup holds the touches while it moves.
    Run(WaitAndClose(std::move(popup)));
}

Routine EventScreen::WaitAndClose(Ref<Node> popup) {
    co_await WhileExists(popup);
    CloseToMainMenu();
}

void EventScreen::Close(CloseAction action) {
    if (_closed || !_canBeClosed)
        return;
    // Set before the leaving starts, so a second close returns above and EveryStep no longer
    // touches the screen during its way out.
    _closed = true;
    _leaving = GameStateController::Instance().LockTouches();
    if (closesAFrameLater())
        Run(LeaveNextFrame(action));
    else
        Leave(action);
}

Routine EventScreen::LeaveNextFrame(CloseAction action) {
    co_await NextFrame();
    Leave(action);
}

void EventScreen::Leave(CloseAction action) {
    // Takes the action by value, as it may run seconds after Leave has returned.
    const auto leave = [this, action] {
        GameStateController::Instance().ChangeGameState(
            action == CloseAction::PlayEvent ? _runState : GameState::MainMenu,
            action == CloseAction::PlayEvent ? "event_play" : "event_close");
    };
    if (const float seconds = BeginLeaving(); seconds > 0)
        After(seconds, leave);
    else
        leave();
}

void EventScreen::ProcessScreenAfterShow(const std::string& openReason) {
    GameScreen::ProcessScreenAfterShow(openReason);
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::pop_up,
                                             {{FirebaseParameters::pop_up_id, _popupId},
                                              {FirebaseParameters::show_reason, openReason},
                                              {FirebaseParameters::result, "show"}});
}

void EventScreen::ProcessScreenBeforeClose() {
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::pop_up,
                                             {{FirebaseParameters::pop_up_id, _popupId},
                                              {FirebaseParameters::show_reason, _openReason},
                                              {FirebaseParameters::result, "close"}});
}

} // namespace quillrun
