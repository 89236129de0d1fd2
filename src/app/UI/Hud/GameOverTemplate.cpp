/*
 * Builds the game over popup, a header above a skull, and adds its controller.
 */
#include "app/UI/Hud/GameOverController.h"
#include "app/UI/Kit/Kit.h"
#include "engine/UI/AnimationTriggers.h"

namespace quillrun {

GameOverController& GameOverTemplate(Node& root, Action closeAction) {
    constexpr std::string_view Skull = "hud/popups/skull";
    const PopupFrame frame = AddPopupFrame(root, "GameOver");
    AddHeader(frame.panel, "str.gameOver");
    const auto skull = AddPicture(AddShowcase(frame.panel, 64), Skull);
    // The trigger's name must match the one set in GameOverController::Hide. The frames share the
    // still picture's sprite name.
    auto& laugh =
        skull.node().Add<AnimationTriggers>().Define("animate", *skull, Sprite::Frames(Skull), 14, 4);
    return root.Add<GameOverController>(frame, laugh, std::move(closeAction));
}

} // namespace quillrun
