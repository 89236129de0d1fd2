#pragma once

#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class Camera;

enum class ShakeType { Short, Long, Infinite };

/// The flashes of the background and the rolls of the camera. They go on while the run is paused.
class ScreenEffects final : public Component {
public:
    void Attach(Camera& camera, Color background);
    /// Ends every effect and leaves the camera as it was found.
    void Stop();
    /// As it is at this moment of a blink.
    Color backgroundColor() const { return _shown; }

    void BlinkGameShort(Color color);
    void BlinkGameLong(Color color);
    void BlinkGameLongLong(Color color);
    /// The amplitude is in degrees.
    void ShakeGame(float amplitude, ShakeType type);

private:
    /// Each flash fades at `fadeRate` times the number of flashes left.
    Routine Blink(Color color, int flashes, float fadeRate);
    Routine ShakeShort(float amplitude, float direction);
    Routine ShakeLong(float amplitude, float direction);
    Routine ShakeInfinite(float amplitude, float direction);
    Routine RollTo(float from, float to, float rate);
    void ApplyBackgroundColor(Color color);
    void Roll(float degrees);

    Ref<Camera> _camera;
    Color _background = Color::Black();
    Color _shown = Color::Black();
};

} // namespace quillrun
