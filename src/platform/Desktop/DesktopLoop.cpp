/*
 * Drives the game frame by frame: wait for the frame's start, take the system's events, run the
 * engine, show the picture. Events are taken after the wait, so a frame works with the newest
 * input.
 */
#include "platform/Desktop/DesktopLoop.h"

#include "engine/Engine.h"
#include "engine/Render/Renderer.h"
#include "platform/Desktop/DesktopPlatform.h"
#include "platform/Desktop/FramePacer.h"

#include <thread>

namespace quillrun {
namespace {

constexpr std::chrono::milliseconds BackgroundNap{50};

} // namespace

void RunDesktopLoop(DesktopPlatform& platform, Engine& engine) {
    FramePacer pacer;
    bool firstFrame = true;
    while (!platform.quitRequested() && !engine.quitRequested()) {
        const FramePacer::Frame frame =
            pacer.Next(std::chrono::steady_clock::now(), platform.display().targetFrameRate());
        std::this_thread::sleep_until(frame.start);
        platform.Pump();

        // A window that opens without focus still gets a first picture.
        engine.SetFocus(platform.focused() || firstFrame);
        if (!engine.focused()) {
            std::this_thread::sleep_for(BackgroundNap);
            // The time napped belongs to no frame, so pacing starts afresh.
            pacer.Reset();
            continue;
        }

        engine.RunFrame(static_cast<float>(frame.seconds));
        Renderer::current().Present();
        // True once only. Starting the gamepads after the first picture means that it does not
        // have to wait for them.
        if (std::exchange(firstFrame, false))
            platform.input().gamepads().Start();
    }
    engine.SetFocus(false);
}

} // namespace quillrun
