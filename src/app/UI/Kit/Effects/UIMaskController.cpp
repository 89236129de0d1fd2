/*
 * Keeps a hero's image in step with its id, its lock and its animation. Sprites are set through
 * Show alone, which keeps the frame index in range, and the colour through setLocked.
 */
#include "app/UI/Kit/Effects/UIMaskController.h"

#include "core/Masks/MasksSettings.h"

namespace quillrun {

void UIMaskController::setMaskId(int maskId) {
    _settings.maskId = maskId;
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    _sprites = mask ? mask->spritesIdle : SpriteFrames();
    Show(lastFrame());
    // The colour depends on the mask as well as the lock, so a new id has to work it out again.
    setLocked(_locked);
}

void UIMaskController::setLocked(bool locked) {
    _locked = locked;
    const MaskData* mask = MasksSettings::FindMaskData(_settings.maskId);
    // An id without mask data is black too.
    image().setColor(locked || !mask ? Color::Black() : mask->mainColor());
}

void UIMaskController::AnimateMask(bool animate) {
    _animate = animate;
    if (!animate)
        Show(lastFrame());
}

void UIMaskController::AnimateMaskFrom(int frame) {
    const int count = lastFrame() + 1;
    // With 8 frames, 19 starts at 3. With none the modulo would divide by 0.
    _settings.startFrame = count > 0 ? frame % count : 0;
    // Kept in the settings so that WhenStarted, if it is still to come, shows this frame and not
    // the resting pose.
    _settings.animateOnStart = true;
    _animate = true;
    Show(_settings.startFrame);
}

void UIMaskController::WhenStarted() {
    _animate = _animate || _settings.animateOnStart;
    Show(_settings.animateOnStart ? _settings.startFrame : lastFrame());
}

void UIMaskController::EveryFrame() {
    if (_animate && _timer.Tick())
        Show(_frameIndex < lastFrame() ? _frameIndex + 1 : 0);
}

void UIMaskController::Show(int index) {
    // Without sprites lastFrame() is -1, and this order of min and max still ends at 0.
    _frameIndex = std::max(std::min(index, lastFrame()), 0);
    image().setSprite(_sprites.empty() ? Sprite() : _sprites[static_cast<std::size_t>(_frameIndex)]);
}

} // namespace quillrun
