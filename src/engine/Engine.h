#pragma once

#include "engine/Core/LocalStore.h"

namespace quillrun {

class Platform;

/// Owns all the state of one game, from the scene down to the class-level events, and runs its frames. A
/// thread has at most one engine at a time; when it is destroyed, another can be started with nothing left
/// over.
class Engine {
public:
    /// The platform must outlive the engine.
    explicit Engine(Platform& platform);
    /// Quits: tells the components, disables all of them, then destroys them.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool running();

    /// The running engine's one T, made on first use.
    template <class T>
    static T& Local() {
        static const std::size_t slot = LocalStore::NewSlot();
        return LocalStore::At<T>(slot);
    }

    Platform& platform() const { return _platform; }

    /// Advances the game by one frame that took this many real seconds. Drawing is up to the caller.
    void RunFrame(float seconds);

    /// Tells the components that the game went to the background or came back: focus first, then pause.
    void SetFocus(bool focused);
    bool focused() const { return _focused; }

    /// Asks whoever runs the frames to stop.
    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

private:
    /// A dialog of the notification service takes the focus too, although frames go on under it.
    void RefreshFocus();

    LocalStore _locals;
    Platform& _platform;
    bool _focused = true;
    bool _announcedFocus = true;
    bool _quitRequested = false;
};

} // namespace quillrun
