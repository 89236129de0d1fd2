#pragma once

#include "engine/Device/InputEvent.h"

#include <string>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace quillrun {

/// Every connected gamepad, merged into one. Pads may come and go at any time; there may be none.
class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Starts looking for pads. Scanning the buses can be slow, so it is left until the first frame is up.
    void Start();
    /// Appends what a pad's event means to the game; passes over all other events.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);

    std::vector<std::string> names() const;
    void Rumble(float amplitude, float frequency, float seconds);

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int id = 0;
        bool leftTriggerDown = false;
        bool rightTriggerDown = false;
    };

    void Add(int deviceIndex);
    void Remove(int id);
    void MoveAxis(int id, int axis, float value, std::vector<InputEvent>& events);

    std::vector<Pad> _pads;
};

} // namespace quillrun
