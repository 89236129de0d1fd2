#pragma once

#include "app/Data/GameState.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Shell/TouchLock.h"

namespace quillrun {

class ButtonExt;
class Countdown;
class TextLocalizable;

/// The base of the events' full screens. While the occurrence runs, the footer button plays and the close
/// button leads to the main menu. Once it is finished, because its time is over or the player has won it, it
/// can only be completed: the close button hides, the back button is refused, and the footer button turns
/// into Complete. Nobody leaves a finished occurrence without its reward.
///
/// A derived screen reads the result before it completes the event, since completing may begin the next
/// occurrence at once, and then hands the popup of its reward to `GrantAndClose`.
class EventScreen : public GameScreen {
public:
    enum class CloseAction { MainMenu, PlayEvent };

    /// The parts that every event screen has.
    struct Frame {
        Ref<ButtonExt> close;
        /// "Time left", "Time is up", or what was won.
        Ref<TextLocalizable> timeHeader;
        Ref<Countdown> timeLeft;
        /// Stands in the place of the countdown once the occurrence is won; may be null.
        Ref<TextLocalizable> prize;
        Ref<ButtonExt> footer;
    };

    bool canBeClosed() const override { return _canBeClosed && !_closed && !busy(); }
    void ProcessScreenAfterShow(const std::string& openReason) override;
    void ProcessScreenBeforeClose() override;

    bool eventFinished() const { return _eventFinished; }
    bool closing() const { return _closed; }

protected:
    /// `runState` is what Play leads to; `popupId` names the screen to analytics.
    EventScreen(Frame frame, GameState eventId, GameState runState, std::string popupId);

    // What the event answers.

    /// The occurrence is over without a win: its time has run out.
    virtual bool timeIsOver() const = 0;
    /// The player has reached the occurrence's goal, and it waits only to be completed.
    virtual bool won() const { return false; }
    /// The player is out of the occurrence before its time is over, and can only complete it.
    virtual bool lost() const { return false; }
    /// The screen is showing what the last move did: neither button works, and the screen stays open.
    virtual bool busy() const { return false; }
    /// What the time line says of a lost occurrence.
    virtual std::string_view lostKey() const { return "str.defeat"; }
    virtual int timeLeft() const = 0;
    /// Whether Play can be pressed now; it is disabled otherwise.
    virtual bool canPlay() const { return true; }
    /// The caption of the footer while the occurrence runs.
    virtual std::string_view playKey() const { return "str.play"; }
    /// The caption of the footer once the occurrence is finished.
    virtual std::string_view completeKey() const { return "str.complete"; }
    /// The header of an occurrence that is over and not won.
    virtual std::string_view overKey() const { return "str.timeIsOver"; }
    /// Whether the end of the time is told in place of a result that came before it. Most screens tell the
    /// result first.
    virtual bool timeOverComesFirst() const { return false; }
    /// Whether the screen keeps the face that it opened with when the occurrence's time runs out while it is
    /// shown: the time line tells that the time is over, and the finished face waits until the screen is
    /// opened again. Most screens turn to it at once.
    virtual bool keepsFaceWhenTimeRunsOut() const { return false; }
    /// Whether the screen waits a frame between the moment it begins to close and leaving.
    virtual bool closesAFrameLater() const { return false; }

    // What the screen does.

    /// Fills the screen once, when it starts, and again whenever the event has changed under it.
    virtual void UpdateContent() {}
    /// Every physics step while the occurrence runs.
    virtual void UpdateTimers() {}
    /// Sets the prize line of a won occurrence.
    virtual void ShowPrize(TextLocalizable& /*prize*/) {}
    /// The footer was pressed while the occurrence runs and `canPlay` holds. Starting the run is the
    /// screen's; `PlayEvent` then leaves for it.
    virtual void Play() { PlayEvent(); }
    /// The footer was pressed once the occurrence is finished. Reads the result, completes the event and
    /// grants the reward, and then closes by `GrantAndClose` or `CloseToMainMenu`.
    virtual void Complete() = 0;

    /// Called once the screen has begun to close, before the state changes; answers how many seconds the
    /// screen's own way out takes first.
    virtual float BeginLeaving() { return 0; }

    /// Looks at the event again: the finished state, the buttons and the time line.
    void Refresh();
    void UpdateButtons();
    void UpdateTimeLine();

    void PlayEvent();
    void CloseToMainMenu();
    /// Blocks touches, waits until the popup of the reward is gone, and closes to the main menu. A null
    /// popup, as when nothing was given, closes at once.
    void GrantAndClose(Ref<Node> popup);

    void WhenCreated() override;
    void WhenStarted() override;
    void EveryStep() override;

    Frame _frame;

private:
    /// A finished occurrence that the clock, set back, has put back into its time.
    bool runsAgain() const;
    void BtnFooterPressed();
    void BtnClosePressed() { CloseToMainMenu(); }
    void Close(CloseAction action);
    Routine WaitAndClose(Ref<Node> popup);
    Routine LeaveNextFrame(CloseAction action);
    void Leave(CloseAction action);

    GameState _eventId;
    GameState _runState;
    std::string _popupId;
    bool _eventFinished = false;
    bool _canBeClosed = true;
    bool _closed = false;
    /// Touches wait from the close until the next screen has taken this one's place.
    TouchLock _leaving;
    /// From the press of Complete: it grants once.
    bool _completing = false;
};

} // namespace quillrun
