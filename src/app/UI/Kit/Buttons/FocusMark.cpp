/*
 * Works out the marker's alpha afresh in each frame from the unscaled clock, so the pulse needs no
 * phase of its own.
 */
#include "app/UI/Kit/Buttons/FocusMark.h"

#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/UI/Image.h"

namespace quillrun {
namespace {

constexpr double PulseSeconds = 0.8;
constexpr float LowAlpha = 0.6f;

} // namespace

FocusMark::FocusMark(Image& marker) : _marker(marker) {
    marker.setAlpha(0);
}

void FocusMark::EveryFrame() {
    if (!_marker->enabled())
        return;
    // The clock's remainder runs from 0 to 0.8: below 0.4 is bright, the rest dim.
    const bool bright = std::fmod(Time::unscaledNow(), PulseSeconds) < PulseSeconds / 2;
    _marker->setAlpha(!Engine::Local<Input>().usingPad() ? 0 : bright ? 1 : LowAlpha);
}

} // namespace quillrun
