#pragma once

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace quillrun {

/// A layer that dims or covers what lies beneath: a black image, and a group of further images that fade
/// along with it.
class ScreenMaskController final : public Component {
public:
    static constexpr float FadeInSeconds = 0.2f;
    static constexpr float FadeOutSeconds = 0.3f;

    ScreenMaskController(Image& bgImage, CanvasGroup& maskImages)
        : _bgImage(bgImage), _maskImages(maskImages) {}

    float opacity() const { return bgOpacity(); }
    /// Of the image and the group at once.
    void setOpacity(float opacity);
    float bgOpacity() const { return _bgImage->alpha(); }
    void setBgOpacity(float opacity) { _bgImage->setAlpha(opacity); }

    /// Activates the mask and takes its image to this opacity.
    void FadeIn(float bgOpacity, Action callback = {}) {
        FadeIn(bgOpacity, FadeInSeconds, std::move(callback));
    }
    void FadeIn(float value, float time, Action callback = {});
    /// An inactive mask does nothing, and does not call back.
    void FadeOut(Action callback = {}) { FadeOutAndDisable(FadeOutSeconds, 0, std::move(callback)); }
    /// The group holds out for `delay` before it follows the image.
    void FadeOutAndDisable(float time, float delay, Action callback = {});
    void KillAllAnimations();
    /// Goes on with a fade that was paused with all tweens.
    void Resume() const { _animationSequence.Play(); }

private:
    Ref<Image> _bgImage;
    Ref<CanvasGroup> _maskImages;
    Tween _animationSequence;
};

} // namespace quillrun
