/*
 * Passes `next` to the overlay's fade as its callback, or calls it directly when the shell reports
 * no fade.
 */
#include "app/UI/Popups/TutorialFade.h"

#include "app/UI/Shell/GameStateController.h"

namespace quillrun {

void AfterTutorialOverlay(Component& owner, const Action& next) {
    const bool fading = GameStateController::Instance().HideTutorialOverlay([owner = Ref(owner), next] {
        if (owner)
            next();
    });
    if (!fading)
        next();
}

} // namespace quillrun
