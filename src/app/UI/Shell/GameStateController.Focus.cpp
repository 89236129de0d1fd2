/*
 * Keeps one button focused for gamepad play and moves that focus by position. UpdateActiveButton
 * gathers the candidates into _buttons from the topmost layer alone, the tutorial overlay, else
 * the top popup, else the screen with its sub-screen, and focuses the one of highest priority.
 * ProcessNavigationAction then either presses that button or lets ActivateNextButton look for a
 * neighbour among the same candidates. The list is not refreshed by moving, so UpdateActiveButton
 * has to run whenever the top layer changes.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Shell/TutorialOverlayController.h"
#include "helpers/Gamepad/GamepadInput.h"

namespace quillrun {
namespace {

/// Buttons whose heights differ by less, in UI units, are in one row.
constexpr float RowTolerance = 1;

bool CanHoldFocus(const Ref<ButtonExt>& button) {
    return button && button->node().active() && button->state() != ButtonExtState::Disabled;
}

bool SameRow(Vec2 a, Vec2 b) {
    return std::abs(a.y - b.y) < RowTolerance;
}

/// Places are counted from the focused button.
bool LiesToward(UINavigationAction direction, Vec2 place) {
    // The focused button itself lies at (0, 0) and fails all four tests, so it is never its own
    // neighbour. Left and Right stay in the row, while Up and Down accept any column.
    switch (direction) {
    case UINavigationAction::Left: return SameRow(place, {}) && place.x < 0;
    case UINavigationAction::Right: return SameRow(place, {}) && place.x > 0;
    case UINavigationAction::Up: return place.y >= RowTolerance;
    case UINavigationAction::Down: return place.y <= -RowTolerance;
    default: return false;
    }
}

/// The nearer row wins, and within a row the nearer column.
bool IsNearer(Vec2 place, Vec2 best) {
    // Two buttons at heights 0.7 and -0.7 differ by 1.4 yet both share the focused button's row,
    // so the column must decide. Going up, (300, 100) beats (0, 200) because its row is nearer.
    const bool oneRow = SameRow(place, best) || (SameRow(place, {}) && SameRow(best, {}));
    return oneRow ? std::abs(place.x) < std::abs(best.x) : std::abs(place.y) < std::abs(best.y);
}

} // namespace

void GameStateController::UpdateActiveButton(bool notify) {
    _activeButton = nullptr;
    for (const Ref<ButtonExt>& button : std::exchange(_buttons, {})) {
        if (button)
            button->SetActive(false, false);
    }
    // Without a gamepad the work ends here, with the old focus cleared and no candidates left.
    if (!GamepadInput::Instance().connected())
        return;

    if (_tutorialOverlay) {
        FindButtonsOnTransform(_tutorialOverlay->node());
    } else if (const Node* popup = topPopup()) {
        FindButtonsOnTransform(*popup);
    } else if (_activeScreen) {
        FindButtonsOnTransform(_activeScreen->node());
        if (_subScreen)
            FindButtonsOnTransform(*_subScreen);
    }

    // Only the winner is announced: a listener that answered every button on the way would move the
    // priorities that the search still reads.
    ButtonExt* best = nullptr;
    for (const Ref<ButtonExt>& button : _buttons) {
        // The comparison is strict, so of priorities 1, 5 and 5 the first 5 found wins.
        if (CanHoldFocus(button) && (!best || button->priority() > best->priority()))
            best = button.get();
    }
    if (best)
        Focus(*best, notify);
    // The member is read again instead of best, because a listener called by Focus may have moved
    // the focus.
    if (_activeButton)
        _activeButton->SetActive(true, false);
}

void GameStateController::FindButtonsOnTransform(const Node& root) {
    // Inactive buttons are gathered too, since CanHoldFocus is asked at each move and they may
    // have appeared by then. A negative priority keeps a button out of gamepad reach.
    for (ButtonExt* button : root.GetAllInChildren<ButtonExt>(Search::IncludeInactive)) {
        if (button->priority() >= 0)
            _buttons.emplace_back(button);
    }
}

void GameStateController::ProcessNavigationAction(UINavigationAction nAction) {
    if (nAction != UINavigationAction::Activate)
        ActivateNextButton(nAction);
    else if (CanHoldFocus(_activeButton))
        _activeButton->Activate();
}

void GameStateController::ActivateNextButton(UINavigationAction nAction) {
    if (!_activeButton)
        return;
    _activeButton->SetActive(false, false);
    const Vec2 origin = _activeButton->node().position();

    ButtonExt* best = nullptr;
    for (const Ref<ButtonExt>& button : _buttons) {
        if (!CanHoldFocus(button))
            continue;
        const Vec2 place = button->node().position() - origin;
        if (LiesToward(nAction, place) && (!best || IsNearer(place, best->node().position() - origin)))
            best = button.get();
    }
    if (best)
        Focus(*best, true);
    // With no neighbour that way, the same button is lit again after being switched off above.
    if (_activeButton)
        _activeButton->SetActive(true, true);
}

void GameStateController::Focus(ButtonExt& button, bool notify) {
    _activeButton = button;
    if (notify)
        OnActiveButtonChanged.Raise(button);
}

} // namespace quillrun
