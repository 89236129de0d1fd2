/*
 * Ties a star emitter to a popup's visible life: it starts after the base class's Show and stops
 * before the base class's Hide.
 */
#include "app/UI/Popups/SparklingPopupController.h"

#include "app/UI/Kit/Frames.h"
#include "app/UI/Kit/Pictures.h"
#include "helpers/Settings/Palette.h"

namespace quillrun {

void SparklingPopupController::Show() {
    DefaultPopupController::Show();
    _starsEffect->ActivateEmitter();
}

void SparklingPopupController::Hide() {
    _starsEffect->StopEmitter();
    DefaultPopupController::Hide();
}

Ref<StarsEffectController> AddPopupSparkles(const PopupFrame& frame) {
    const auto sparkles =
        AddSparkles(frame.content,
                    {.activateEmitterOnStart = false, .starsColor = Palette::Yellow, .generationRate = 24});
    // As the first sibling, the effect is drawn behind the panel already in the content.
    sparkles.node().SetAsFirstSibling();
    return sparkles;
}

} // namespace quillrun
