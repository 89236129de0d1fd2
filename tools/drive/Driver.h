#pragma once

#include "engine/Core/Ref.h"
#include "engine/Engine.h"
#include "platform/Headless/HeadlessPlatform.h"
#include "tools/drive/ErrorWatch.h"

#include <functional>
#include <optional>

namespace quillrun {

struct DriveOptions {
    HeadlessOptions device;
    std::uint64_t seed = 0;
    /// Copy the game's log to standard error.
    bool echoLog = false;
    /// Fills each new engine: `StartGame`, but for the driver's own tests.
    std::function<void()> start;
    /// Runs after each frame, where a window would draw it: a benchmark draws and times the frames so.
    std::function<void()> afterFrame;
};

/// The game on a headless device, and the hands that play it. The game is launched when it is first needed,
/// so its folders can be prepared until then. What fails throws DriveError.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Driver(DriveOptions options);

    /// A new one after each restart, like a new process.
    HeadlessPlatform& platform() { return *_platform; }
    ErrorWatch& errors() { return _errors; }

    /// The seed that the options named, for what a script draws besides the game.
    std::uint64_t seed() const { return _seed; }
    bool launched() const { return _engine.has_value(); }
    /// Launches the game and runs its first frame, unless that has happened.
    Engine& Launch();
    /// Quits as closing the window would. The folders and the wall clock stay for the next launch.
    void Quit();

    void RunFrames(std::int64_t count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds. `what` completes "gave up waiting for" when it takes too long.
    void RunUntil(std::string_view what, const std::function<bool()>& condition);
    /// The frames that have passed since the present run began.
    int runAge() const { return _runAge; }

    /// From UI units, counted from the screen's lower left corner, to pixels.
    Vec2 ToScreen(Vec2 units);

    /// Gestures take screen pixels, and run the frames that they last.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// The quickest flick from the middle of the screen; `direction` has length 1.
    void Swipe(Vec2 direction);
    void DoubleTap();
    /// A key also presses the gamepad button that it stands for, as it does in the window.
    void Press(Key key);
    void Press(PadButton button);

private:
    void PowerOn();
    void AgeRun();
    Vec2 screenCenter();

    DriveOptions _options;
    std::uint64_t _seed;
    TemporaryFolder _scratch;
    ErrorWatch _errors;
    std::optional<HeadlessPlatform> _platform;
    std::optional<Engine> _engine;
    Lifetime _run;
    int _runAge = 0;
};

} // namespace quillrun
