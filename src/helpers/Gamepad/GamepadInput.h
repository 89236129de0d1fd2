#pragma once

#include "helpers/Gamepad/GamepadKey.h"
#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

/// The one place that knows how the first gamepad is wired. It also watches how many are connected. Until it
/// is initialized, no key is down and the sticks rest.
class GamepadInput final : public QvSingleton<GamepadInput> {
public:
    /// The number of controllers has changed.
    static inline const ClassSignal<> OnStateChanged;

    void Initialize();
    bool connected() const { return _initialized && _connectedCount > 0; }

    /// Pressed in this frame; held; released in this frame.
    static bool GetKeyDown(GamepadKey key);
    static bool GetKey(GamepadKey key);
    static bool GetKeyUp(GamepadKey key);

    /// A direction of length 1, however slight the push, or zero; y is up.
    static Vec2 StickAxesLeft();
    static Vec2 StickAxesRight();

private:
    static bool ready();

    /// Polls ever more rarely while nothing changes.
    Routine CheckForControllers();
    /// Answers whether their number has changed.
    bool CountControllers();

    /// Of the first controller; empty when there is none.
    static inline const EngineLocal<std::string> _gamepadName;
    bool _initialized = false;
    int _connectedCount = 0;
};

} // namespace quillrun
