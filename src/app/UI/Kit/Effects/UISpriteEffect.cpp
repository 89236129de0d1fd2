/*
 * Plays sprites as a flip-book in an image. Animate sets it going, the timer says when a frame is
 * due, and Advance then picks the next frame, a new cycle, a halt or the node's destruction.
 */
#include "app/UI/Kit/Effects/UISpriteEffect.h"

#include "engine/Core/Random.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {

// Goes on from the frame that is showing. After a run that was not looped, ResetAnimation has to
// come first, since it clears `_animationDone`.
void UISpriteEffect::Animate(Action onComplete) {
    _animate = true;
    _onComplete = std::move(onComplete);
    _timer.Restart();
    if (_settings.audioClip)
        SoundController::Instance().PlayAudioClip(_settings.audioClip, _settings.audioClipGain);
}

void UISpriteEffect::ResetAnimation() {
    _animate = _animationDone = false;
    Show(0);
}

void UISpriteEffect::SetSprites(std::vector<Sprite> sprites, int startFrom) {
    _sprites = std::move(sprites);
    Show(startFrom);
}

void UISpriteEffect::WhenCreated() {
    Show(_settings.randomize ? Random::Range(0, frameCount()) : 0);
}

void UISpriteEffect::WhenStarted() {
    // An Animate call made before the start stands; a second one would drop its callback and
    // repeat the sound.
    if (_settings.animateAtStart && !_animate)
        Animate();
}

void UISpriteEffect::EveryFrame() {
    if (_animate && !_animationDone && _timer.Tick())
        Advance();
}

void UISpriteEffect::Advance() {
    // Of 4 frames, number 3 is the last. The callback runs when it appears, and the cycle ends one
    // tick later, when its time is up.
    const bool pastTheEnd = _frameIndex + 1 >= frameCount();
    if (pastTheEnd && _settings.destroyAtEnd)
        return node().Destroy();
    if (pastTheEnd) {
        _animationDone = !_settings.looped;
        WhenCycleEnds();
    }
    // A finished run rests on its last frame. A single frame goes on instead, as it is never
    // advanced to and its callback would otherwise not run.
    if (_animationDone && frameCount() > 1)
        return;
    Show(pastTheEnd ? 0 : _frameIndex + 1);
    // A copy, since the callback may start the next animation.
    if (_frameIndex + 1 >= frameCount() && _onComplete)
        Action{_onComplete}();
}

void UISpriteEffect::Show(int index) {
    if (_sprites.empty())
        return;
    _frameIndex = std::clamp(index, 0, frameCount() - 1);
    image().setSprite(_sprites[static_cast<std::size_t>(_frameIndex)]);
}

} // namespace quillrun
