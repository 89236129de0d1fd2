/*
 * Keeps the stack of open popups in _popups, the newest last, and ties the gamepad focus to it.
 * Opening and closing both end in UpdateActiveButton, after the stack has changed, so the focus
 * lands on the popup now on top or on the screen.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Kit/Look.h"
#include "app/UI/Popups/IPopupController.h"
#include "engine/UI/Canvas.h"

namespace quillrun {

Ref<Node> GameStateController::InitializePopup(Node& popup, Reason openReason) {
    if (auto* controller = popup.Get<IPopupController>())
        controller->Initialize(openReason);
    return popup;
}

void GameStateController::ProcessOpenPopup(Node& popup) {
    // Dead entries go first, as the size sets the drawing order: with two popups open the third
    // gets Popup + 2, unless its canvas already asks for more.
    std::erase(_popups, nullptr);
    if (auto* canvas = popup.Get<Canvas>())
        canvas->setSortingOrder(
            std::max(canvas->sortingOrder(), SortingOrder::Popup + static_cast<int>(_popups.size())));
    _popups.emplace_back(popup);
    UpdateActiveButton();
}

void GameStateController::ProcessClosedPopup(Node& popup) {
    std::erase(_popups, &popup);
    UpdateActiveButton();
}

void GameStateController::CloseTopPopup() {
    Node* popup = topPopup();
    if (!popup)
        return;
    if (auto* controller = popup->Get<IPopupController>()) {
        // A popup with a controller handles the back button itself, so it is not taken off the
        // stack here.
        controller->ClosePopupWithBackButton();
    } else {
        popup->Destroy();
        ProcessClosedPopup(*popup);
    }
}

std::vector<Node*> GameStateController::popups() const {
    std::vector<Node*> open;
    for (const Ref<Node>& popup : _popups) {
        if (popup)
            open.push_back(popup.get());
    }
    return open;
}

Node* GameStateController::topPopup() const {
    const auto top = std::find_if(_popups.rbegin(), _popups.rend(),
                                  [](const Ref<Node>& popup) { return popup != nullptr; });
    return top == _popups.rend() ? nullptr : top->get();
}

void GameStateController::DestroyPopups() {
    // The loop walks the copy made by popups(), so changes to the stack meanwhile cannot upset it.
    for (Node* popup : popups())
        popup->Destroy();
    _popups.clear();
}

} // namespace quillrun
