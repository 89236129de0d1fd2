/*
 * Joins the desktop's devices and services into one platform. Pump collects what came from
 * outside, namely window events, input and launches by other processes, while BeginFrame lets the
 * audio, the games service and the alerts act on what has happened since.
 */
#include "platform/Desktop/DesktopPlatform.h"

#include "platform/Desktop/InstanceLock.h"
#include "platform/Folders.h"

#include <SDL.h>

namespace quillrun {

// The initialisers read `_options`, because the parameter has been moved from.
DesktopPlatform::DesktopPlatform(DesktopOptions options, InstanceLock& lock)
    : _options(std::move(options)), _resourceFolder(InstalledResourceFolder()), _lock(lock), _input(_window),
      _alerts(_window, _input), _system(_input.gamepads(), _options.launchLink),
      _gamesService(*this, _options.playerId), _notifications(_alerts, _options.dataFolder) {}

void DesktopPlatform::BeginFrame(double seconds) {
    _audio.Update();
    _gamesService.BeginFrame(seconds);
    // Completions of alerts run here, not in the middle of event handling.
    _alerts.DeliverAnswer();
}

void DesktopPlatform::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            _quitRequested = true;
        else if (event.type == SDL_WINDOWEVENT)
            OnWindowEvent(event.window.event);
        else
            _input.Translate(event);
    }
    bool launched = false;
    // The limit keeps a flood of launches from holding up the frame.
    for (int taken = 0; taken < InstanceLock::MostLaunchesPerFrame; ++taken) {
        std::optional<std::string> link = _lock.TakeLaunch();
        if (!link)
            break;
        launched = true;
        // An empty link is a launch without one, which still brings the window to the front.
        if (!link->empty())
            _system.AddLink(std::move(*link));
    }
    if (launched)
        _window.Raise();
}

void DesktopPlatform::OnWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: _window.Refresh(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _focused = true;
        _audio.SetSuspended(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _focused = false;
        _audio.SetSuspended(true);
        // The release may happen where this window never hears of it, so touches end now.
        _input.CancelTouches();
        break;
    default: break;
    }
}

} // namespace quillrun
