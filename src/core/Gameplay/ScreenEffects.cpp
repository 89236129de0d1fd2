/*
 * Animates the background colour and the roll of the camera with routines that ease a little
 * further each frame. Attach must come before a blink or a shake, because these use the camera
 * without checking for it; Stop copes without one. Blinks pass through ApplyBackgroundColor, which
 * keeps _shown, the camera and the listeners of the colour event in step. Shakes pass through
 * Roll, and the long and infinite ones are chains of RollTo swings.
 */
#include "core/Gameplay/ScreenEffects.h"

#include "core/Gameplay/GameplayController.h"
#include "engine/Core/Random.h"
#include "engine/Math/Scalar.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

/// Near enough: in degrees for a roll, and summed over the channels for a colour.
constexpr float RollTolerance = 0.1f;
constexpr float ColorTolerance = 0.1f;
constexpr float ShortSwingSecondsPerDegree = 0.03f;
constexpr float LongSwingRate = 10;
constexpr float InfiniteSwingRate = 40;
constexpr int InfiniteSwings = 100;

// Alpha is left out, so two colours that differ only in alpha count as equal.
float Difference(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace

void ScreenEffects::Attach(Camera& camera, Color background) {
    _camera = camera;
    _background = background;
    ApplyBackgroundColor(background);
}

void ScreenEffects::Stop() {
    // Routines end first, so that none can recolour or roll the camera after the reset below.
    StopRoutines();
    if (!_camera)
        return;
    // Black goes straight to the camera: _shown keeps its last colour and no event is raised.
    _camera->setBackgroundColor(Color::Black());
    Roll(0);
}

void ScreenEffects::BlinkGameShort(Color color) {
    Run(Blink(color, 1, 5));
}

void ScreenEffects::BlinkGameLong(Color color) {
    Run(Blink(color, 3, 3));
}

void ScreenEffects::BlinkGameLongLong(Color color) {
    Run(Blink(color, 7, 3));
}

// Since the rate is multiplied by the flashes left, the first flash fades fastest: 3 flashes at
// rate 3 fade at 9, 6 and then 3. A colour already within tolerance of the background skips the
// wait.
Routine ScreenEffects::Blink(Color color, int flashes, float fadeRate) {
    for (; flashes > 0; --flashes) {
        ApplyBackgroundColor(color);
        while (Difference(_shown, _background) > ColorTolerance) {
            co_await EndOfFrame();
            ApplyBackgroundColor(
                LerpClamped(_shown, _background, Time::delta() * fadeRate * static_cast<float>(flashes)));
        }
    }
    // The fade stops within the tolerance, so the exact background is set at the end.
    ApplyBackgroundColor(_background);
}

void ScreenEffects::ApplyBackgroundColor(Color color) {
    _shown = color;
    _camera->setBackgroundColor(color);
    GameplayController::OnBackgroundColorChanged.Raise(color);
}

void ScreenEffects::ShakeGame(float amplitude, ShakeType type) {
    // Drawn once per shake; it only decides which side the first swing goes to.
    const float direction = Random::Range(0, 2) == 1 ? 1 : -1;
    switch (type) {
    case ShakeType::Short: Run(ShakeShort(amplitude, direction)); break;
    case ShakeType::Long: Run(ShakeLong(amplitude, direction)); break;
    case ShakeType::Infinite: Run(ShakeInfinite(amplitude, direction)); break;
    }
}

// Snaps to one side, then to the other, then level. The hold grows with the amplitude: 5 degrees
// give 0.15 seconds on each side.
Routine ScreenEffects::ShakeShort(float amplitude, float direction) {
    Roll(amplitude * direction);
    co_await Seconds(amplitude * ShortSwingSecondsPerDegree);
    Roll(-amplitude * direction);
    co_await Seconds(amplitude * ShortSwingSecondsPerDegree);
    Roll(0);
}

// Starts from the camera's present roll, so there is no jump at the start. Each swing is one
// degree smaller and slower than the last: amplitude 3 goes to 3, -2, 1 and then 0 degrees, at
// rates 30, 20, 10 and 10.
Routine ScreenEffects::ShakeLong(float amplitude, float direction) {
    float roll = _camera->node().localRotation();
    for (; amplitude > 0; amplitude -= 1, direction = -direction) {
        co_await RollTo(roll, amplitude * direction, amplitude * LongSwingRate);
        roll = amplitude * direction;
    }
    co_await RollTo(roll, 0, LongSwingRate);
    Roll(0);
}

// Despite its name it ends by itself after InfiniteSwings swings of equal size. It takes the
// camera to be level at the start.
Routine ScreenEffects::ShakeInfinite(float amplitude, float direction) {
    float roll = 0;
    for (int swing = 0; swing < InfiniteSwings; ++swing, direction = -direction) {
        co_await RollTo(roll, amplitude * direction, amplitude * InfiniteSwingRate);
        roll = amplitude * direction;
    }
    Roll(0);
}

// Covers a share of the remaining gap each frame: at rate 30 and 60 frames a second, half of it.
// Such steps shrink without arriving, hence the tolerance; callers that need an exact angle set it
// afterwards with Roll.
Routine ScreenEffects::RollTo(float from, float to, float rate) {
    while (std::abs(to - from) > RollTolerance) {
        from = LerpClamped(from, to, Time::delta() * rate);
        Roll(from);
        co_await NextFrame();
    }
}

void ScreenEffects::Roll(float degrees) {
    _camera->node().setLocalRotation(degrees);
}

} // namespace quillrun
