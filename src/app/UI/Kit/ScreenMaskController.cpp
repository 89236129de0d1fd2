/*
 * Fades a mask's background and the images over it together, as one sequence. Each fade first
 * kills the one before, so that two never pull at the same alpha and a replaced fade-out can't
 * switch the node off later.
 */
#include "app/UI/Kit/ScreenMaskController.h"

namespace quillrun {

void ScreenMaskController::setOpacity(float opacity) {
    _bgImage->setAlpha(opacity);
    _maskImages->setAlpha(opacity);
}

void ScreenMaskController::FadeIn(float value, float time, Action callback) {
    KillAllAnimations();
    node().SetActive(true);
    _animationSequence = Sequence()
                             .Append(Animate(_bgImage).Fade(value, time).Linear())
                             .Join(Animate(_maskImages).Fade(1, time).Eased(Ease::InQuad))
                             .OnComplete(std::move(callback));
}

void ScreenMaskController::FadeOutAndDisable(float time, float delay, Action callback) {
    // A mask that is already off is left alone, and the callback doesn't run.
    if (!node().activeSelf())
        return;
    KillAllAnimations();
    _animationSequence = Sequence()
                             .Append(Animate(_bgImage).Fade(0, time).Linear())
                             .Insert(delay, Animate(_maskImages).Fade(0, time - delay).Eased(Ease::InQuad))
                             .OnComplete([this, callback = std::move(callback)] {
                                 // Switched off before the callback, which may thus show the mask
                                 // again.
                                 node().SetActive(false);
                                 if (callback)
                                     callback();
                             });
}

void ScreenMaskController::KillAllAnimations() {
    _animationSequence.Kill();
    KillTweensOf(_bgImage);
    KillTweensOf(_maskImages);
}

} // namespace quillrun
