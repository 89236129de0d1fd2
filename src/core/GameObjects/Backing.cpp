/*
 * Keeps a square in the background's colour behind a tile during Color runs, through a
 * subscription that lasts from one Reset to the next or until the component is disabled.
 */
#include "core/GameObjects/Backing.h"

#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/ScreenEffects.h"

namespace quillrun {

Backing& Backing::AddTo(Node& root) {
    Node& part = root.AddChild("backing");
    part.SetActive(false);
    auto& backing = part.Add<Backing>();
    backing._square = AddSprite(part, "run/pickups/tile", SortingLayer::Backing);
    return backing;
}

void Backing::Reset() {
    const GameplayController* run = GameplayController::Instance();
    // Ended before the check, so a reset outside a Color run leaves no old subscription behind.
    _following.End();
    node().SetActive(run && run->gameplayType() == GameplayType::Color);
    if (!node().activeSelf())
        return;
    // Set at once, so the square is right before any change is signalled.
    _square->setColor(run->screen().backgroundColor());
    GameplayController::OnBackgroundColorChanged.Subscribe(_following.Begin(),
                                                           [this](Color color) { _square->setColor(color); });
}

void Backing::WhenDisabled() {
    _following.End();
}

} // namespace quillrun
