/*
 * Runs the game frame by frame on a headless platform and turns gestures into input events with
 * the frames that they last. The engine is made on first need by Launch, which the frame runners
 * and gestures call themselves. Quit ends it and puts a new platform in place, carrying the
 * folders and the clock over in the options. Frames run by RunFrames also keep the age of the
 * present run.
 */
#include "tools/drive/Driver.h"

#include "core/Gameplay/GameplayController.h"
#include "engine/Core/Random.h"
#include "platform/KeyboardPad.h"
#include "tools/drive/Arguments.h"

#include <fmt/format.h>

#include <cmath>

namespace quillrun {
namespace {

constexpr float FrameSeconds = 1.0f / Driver::FramesPerSecond;
constexpr int PatienceSeconds = 60;
constexpr Vec2 ReferenceCanvas{162, 288};
/// In UI units; well beyond the swipe threshold on every screen.
constexpr float SwipeLength = 30;

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * Driver::FramesPerSecond);
}

} // namespace

Driver::Driver(DriveOptions options)
    : _options(std::move(options)), _seed(_options.seed), _errors(_options.echoLog) {
    // The chosen folders are written back into the options, so each later platform gets the same
    // ones and finds what was stored before.
    if (_options.device.dataFolder.empty())
        _options.device.dataFolder = _scratch.path() / "data";
    if (_options.device.platformFolder.empty())
        _options.device.platformFolder = _scratch.path() / "platform";
    PowerOn();
}

Engine& Driver::Launch() {
    if (!_engine) {
        _engine.emplace(*_platform);
        // Each launch takes the next seed, such as 7 and then 8, while _seed keeps the first.
        // Seeding comes before start, so that what start draws can be repeated.
        Random::Seed(_options.seed++);
        _options.start();
        _engine->RunFrame(FrameSeconds);
        if (_options.afterFrame)
            _options.afterFrame();
    }
    return *_engine;
}

void Driver::Quit() {
    if (!_engine)
        return;
    _engine->SetFocus(false);
    _run = {};
    // The engine was built on the platform that PowerOn replaces, so it must go first. The clock
    // is read before that too, or its time would be lost.
    _engine.reset();
    _options.device.utcNow = _platform->clock().utcNow();
    // Otherwise the next launch would be given the same link again.
    _options.device.launchLink.clear();
    PowerOn();
}

void Driver::RunFrames(std::int64_t count) {
    // If this launches the game, its first frame comes on top of the count, and a count of 0 does
    // nothing more.
    Engine& engine = Launch();
    for (std::int64_t frame = 0; frame < count; ++frame) {
        engine.RunFrame(FrameSeconds);
        if (_options.afterFrame)
            _options.afterFrame();
        AgeRun();
    }
}

void Driver::AgeRun() {
    const GameplayController* run = GameplayController::Instance();
    // _run still holds the run seen after the previous frame. A new run thus has age 0 in the
    // frame where it is first seen, and 1 in the next.
    _runAge = _run.alive() ? _runAge + 1 : 0;
    _run = run ? run->lifetime() : Lifetime();
}

void Driver::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

void Driver::RunUntil(std::string_view what, const std::function<bool()>& condition) {
    Launch();
    // The condition is tested before each frame, so one that already holds costs none; the limit
    // is 60 * 60 = 3600 frames.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == PatienceSeconds * FramesPerSecond)
            throw DriveError(fmt::format("gave up waiting for {} after {} s", what, PatienceSeconds));
        RunFrames();
    }
}

Vec2 Driver::ToScreen(Vec2 units) {
    const Vec2 screen = _platform->display().screenSize().ToVec2();
    // The tighter side sets the scale: 486 by 1000 pixels give min(3, 3.47) = 3, so a swipe of 30
    // units covers 90 pixels.
    return units * std::min(screen.x / ReferenceCanvas.x, screen.y / ReferenceCanvas.y);
}

void Driver::Tap(Vec2 point) {
    Launch();
    _platform->input().Tap(point);
    RunFrames(2);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // Launched before the touch is sent, or RunFrames would run the launch frame with the finger
    // already down.
    Launch();
    _platform->input().TouchDown(from);
    RunFrames();
    // At least one move, even for 0 seconds: down, move and up then take three frames, while half
    // a second takes 32.
    const std::int64_t moves = std::max<std::int64_t>(1, FramesIn(seconds));
    for (std::int64_t move = 1; move <= moves; ++move) {
        _platform->input().TouchMove(from +
                                     (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
        RunFrames();
    }
    _platform->input().TouchUp(to);
    RunFrames();
}

void Driver::Swipe(Vec2 direction) {
    Drag(screenCenter(), screenCenter() + ToScreen(direction * SwipeLength), 0);
}

void Driver::DoubleTap() {
    Tap(screenCenter());
    Tap(screenCenter());
}

void Driver::Press(Key key) {
    Launch();
    // Down and up get a frame each, and the key and its gamepad button change in the same one.
    for (const bool down : {true, false}) {
        _platform->input().Send(KeyEvent{key, down});
        if (const auto button = PadButtonOf(key))
            _platform->input().Send(PadButtonEvent{*button, down});
        RunFrames();
    }
}

void Driver::Press(PadButton button) {
    Launch();
    _platform->input().Tap(button);
    RunFrames(2);
}

void Driver::PowerOn() {
    _platform.emplace(_options.device);
    _platform->input().setJoystickNames({KeyboardPadName});
}

Vec2 Driver::screenCenter() {
    return _platform->display().screenSize().ToVec2() / 2;
}

} // namespace quillrun
