/*
 * Steps an image through a list of sprites on a countdown timer: `Reset` shows the first frame and
 * refills the timer, and `EveryFrame` advances once `Animate` has been called.
 */
#include "app/UI/Subscription/SubscriptionAnimation.h"

#include "engine/Time/Time.h"
#include "engine/UI/Image.h"

namespace quillrun {
namespace {

constexpr float FallbackFrameSeconds = 0.1f;

} // namespace

void SubscriptionAnimation::Reset(std::vector<Sprite> sprites) {
    if (!sprites.empty())
        _sprites = std::move(sprites);
    // A rate of 0 also keeps `EveryFrame` from taking a remainder by zero.
    if (_sprites.empty())
        _animationRate = 0;
    _animated = false;
    Show(0);
    _updateSpriteTimeout = _animationRate > 0 ? 1 / _animationRate : FallbackFrameSeconds;
    _updateSpriteTimer = _updateSpriteTimeout;
}

void SubscriptionAnimation::EveryFrame() {
    if (!_animated || _animationRate <= 0)
        return;
    _updateSpriteTimer -= Time::delta();
    if (_updateSpriteTimer > 0)
        return;
    Show((_frameIndex + 1) % static_cast<int>(_sprites.size()));
    // Adding rather than assigning carries the overshoot into the next frame's wait.
    _updateSpriteTimer += _updateSpriteTimeout;
}

void SubscriptionAnimation::Show(int index) {
    _frameIndex = index;
    Image* image = node().Get<Image>();
    if (!image || _sprites.empty())
        return;
    image->setSprite(_sprites[static_cast<std::size_t>(index)]);
    if (_setNativeSize)
        image->SetNativeSize();
}

} // namespace quillrun
