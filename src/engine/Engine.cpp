/*
 * Drives one game on the thread that constructed it. RunFrame reads input, lets the platform and
 * then the background tasks deliver, runs the steps, callbacks and tweens, and settles layouts
 * before destroyed objects are released. The destructor quits the scene first and clears the
 * engine's state last.
 */
#include "engine/Engine.h"

#include "engine/Core/Tasks.h"
#include "engine/Device/LocalNotifications.h"
#include "engine/Device/Platform.h"
#include "engine/Input/DeepLinks.h"
#include "engine/Input/Input.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/Scene.h"
#include "engine/Time/Scheduler.h"
#include "engine/Time/Time.h"
#include "engine/Time/Tweens.h"
#include "engine/UI/Canvases.h"
#include "engine/UI/Layouts.h"
#include "engine/UI/PointerRouter.h"

#include <stdexcept>

namespace quillrun {
namespace {

thread_local Engine* currentEngine = nullptr;

} // namespace

Engine::Engine(Platform& platform) : _platform(platform) {
    currentEngine = this;
}

Engine::~Engine() {
    Scene& scene = Scene::current();
    scene.Quit();
    Local<Scheduler>().Clear();
    Local<Tweens>().Clear();
    scene.ReleaseDestroyed();
    // The engine is still current here, so state being destroyed can reach Engine::current().
    _locals.Clear();
    currentEngine = nullptr;
}

// The pointer is per thread, so work that Tasks runs on its own thread gets the exception here.
Engine& Engine::current() {
    if (!currentEngine)
        throw std::logic_error("No engine runs on this thread");
    return *currentEngine;
}

bool Engine::running() {
    return currentEngine != nullptr;
}

void Engine::RunFrame(float seconds) {
    Scene& scene = Scene::current();
    Scheduler& scheduler = Local<Scheduler>();
    Time& time = Local<Time>();

    time.BeginFrame(seconds);
    Local<Input>().Update(_platform.input());
    Local<Canvases>().FitScreen();
    scene.StartComponents();
    _platform.BeginFrame(seconds);
    // The dialog's state is polled, so each frame looks again after the platform's turn.
    RefreshFocus();
    Local<Tasks>().Deliver();
    DeepLinks::Announce(_platform.system());
    Local<PointerRouter>().Route(Local<Input>());
    while (time.BeginStep()) {
        scene.RunStepCallbacks();
        Local<PhysicsWorld>().ReportContacts();
    }
    scene.RunFrameCallbacks();
    scheduler.Run(FramePhase::Update);
    Local<Tweens>().Advance(Time::delta());
    Layouts::Flush();
    scheduler.Run(FramePhase::EndOfFrame);
    scene.FinishFrame();
    // Settles layouts touched by the end-of-frame callbacks and FinishFrame, which come after the
    // first flush.
    Layouts::Flush();
    scheduler.DropEnded();
    scene.ReleaseDestroyed();
}

void Engine::SetFocus(bool focused) {
    _focused = focused;
    RefreshFocus();
}

void Engine::RefreshFocus() {
    const bool focused = _focused && !_platform.notifications().dialogOpen();
    // Stored before announcing, and announced only on a change: a dialog opened while focused
    // gives one false, and SetFocus(false) under it adds none.
    if (std::exchange(_announcedFocus, focused) != focused)
        Scene::current().AnnounceFocus(focused);
}

} // namespace quillrun
